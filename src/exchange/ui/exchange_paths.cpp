/*
 * Static checks for the import wizard's path fields. cleaned normalises pasted text. inputProblem
 * and outputProblem test a cleaned path with QFileInfo in a fixed order and return the first
 * translated reason that applies.
 */
#include "exchange/ui/exchange_paths.h"

#include <QFileInfo>
#include <QUrl>

namespace tolvane::ui {

QString ExchangePaths::cleaned(const QString& text) {
  QString path = text.trimmed();
  // Quotes are removed only when the same one stands at both ends: 'a' gives a, while 'a stays as
  // typed.
  if (path.size() >= 2 && (path.front() == '"' || path.front() == '\'') && path.back() == path.front())
    path = path.mid(1, path.size() - 2);
  if (path.startsWith(QStringLiteral("file://"))) path = QUrl(path).toLocalFile();
  return path;
}

QString ExchangePaths::inputProblem(const QString& path) {
  if (path.isEmpty()) return {};  // nothing typed yet is no mistake
  const QFileInfo file(path);
  if (file.isRelative()) return tr("Give the full path, starting with /");
  if (!file.exists()) return tr("There is no such file");
  if (file.isDir()) return tr("This is a folder, not a file");
  if (!file.isReadable()) return tr("This file cannot be read");
  return {};
}

QString ExchangePaths::outputProblem(const QString& path, const QString& templateFile,
                                     const QString& textFile) {
  if (path.isEmpty()) return {};
  const QFileInfo file(path);
  if (file.isRelative()) return tr("Give the full path, starting with /");
  if (file.isDir() || path.endsWith('/')) return tr("This is a folder; add the name of the page");
  // The field shows the whole path; the folder's own name is enough to point at the culprit.
  const QFileInfo folder(file.absolutePath());
  const QString name = folder.fileName().isEmpty() ? QStringLiteral("/") : folder.fileName();
  if (!folder.isDir()) return tr("The folder \"%1\" does not exist").arg(name);
  if (!folder.isWritable()) return tr("The folder \"%1\" cannot be written to").arg(name);
  // This test must come before the comparison: canonicalFilePath is empty for a missing file, so a
  // missing output would otherwise match an empty input field.
  if (!file.exists()) return {};
  for (const QString& input : {templateFile, textFile})
    if (QFileInfo(input).canonicalFilePath() == file.canonicalFilePath())
      return tr("This is one of the files to import; choose another name");
  return {};
}

}  // namespace tolvane::ui
