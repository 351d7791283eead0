#pragma once

#include <QCoreApplication>
#include <QString>

namespace tolvane::ui {

// The paths the import wizard's fields take, typed, pasted or picked, and what is wrong with them.
// Each check returns the reason in a few words for the user, or an empty text when the path will do.
class ExchangePaths {
  Q_DECLARE_TR_FUNCTIONS(tolvane::ui::ExchangePaths)
 public:
  // The path in text as a user pastes it: blanks around it, quotes around it, or a file:// URL.
  static QString cleaned(const QString& text);
  // A file the import reads: it exists, is a file and can be read.
  static QString inputProblem(const QString& path);
  // The page the import writes: a full path to a file in a folder that exists and can be written,
  // and neither of the two input files (which the import would replace before it had read them).
  static QString outputProblem(const QString& path, const QString& templateFile, const QString& textFile);
};

}  // namespace tolvane::ui
