/*
 * Guesses from a file's first bytes whether it plainly is not a page. Known image, PDF and ZIP
 * signatures are matched at the very start, and any zero byte marks binary data unless a UTF-16
 * byte order mark opens the file.
 */
#include "shell/file_kind.h"

#include <QCoreApplication>
#include <QFile>

namespace tolvane::ui {
namespace {

// At most this many bytes are read; a shorter file yields a shorter head.
constexpr qint64 kHeadSize = 4096;

// Uses the controller's translation context, the same one the QT_TRANSLATE_NOOP entries are marked
// with.
QString tr(const char* text) {
  return QCoreApplication::translate("tolvane::ui::DocumentController", text);
}

}  // namespace

QString nonPageKind(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray head = file.read(kHeadSize);
  struct Signature {
    const char* bytes;
    const char* kind;
  };
  static const Signature signatures[] = {
      {"\x89PNG\r\n\x1a\n", QT_TRANSLATE_NOOP("tolvane::ui::DocumentController", "a PNG image")},
      {"\xff\xd8\xff", QT_TRANSLATE_NOOP("tolvane::ui::DocumentController", "a JPEG image")},
      {"GIF8", QT_TRANSLATE_NOOP("tolvane::ui::DocumentController", "a GIF image")},
      {"%PDF-", QT_TRANSLATE_NOOP("tolvane::ui::DocumentController", "a PDF document")},
      {"PK\x03\x04",
       QT_TRANSLATE_NOOP("tolvane::ui::DocumentController", "a ZIP archive or an office document")},
  };
  for (const Signature& signature : signatures)
    if (head.startsWith(signature.bytes)) return tr(signature.kind);
  // A page in UTF-16 holds zero bytes too; it starts with its byte order mark.
  const bool utf16 = head.startsWith("\xff\xfe") || head.startsWith("\xfe\xff");
  if (!utf16 && head.contains('\0')) return tr("binary data");
  return {};
}

}  // namespace tolvane::ui
