/*
 * Words the take-over question, naming a row by its number and by a one-line label of at most 60
 * characters.
 */
#include "editing/ui/take_over_question.h"

#include <QCoreApplication>

#include "shell/user_messages.h"

namespace tolvane::ui {
namespace {

constexpr qsizetype kLongestRowText = 60;  // characters of a row's text named in a message

}  // namespace

QString rowLabel(const std::string& text) {
  QString label = QString::fromStdString(text).simplified();
  if (label.size() <= kLongestRowText) return label;
  // A longer label keeps 59 characters plus the ellipsis, 60 in all. When the 59th character is
  // the first half of a surrogate pair, it is dropped too, leaving 58 characters plus the
  // ellipsis.
  qsizetype cut = kLongestRowText - 1;
  if (label.at(cut - 1).isHighSurrogate()) --cut;  // never half a character
  return label.left(cut) + QChar(0x2026);
}

QMessageBox::StandardButton askTakeOver(QWidget* parent, size_t rowNumber, const std::string& rowText,
                                        QMessageBox::StandardButtons buttons) {
  const QString question =
      QCoreApplication::translate("tolvane::ui::TakeOverQuestion", "Take the changed text into row %1, '%2'?")
          .arg(static_cast<qulonglong>(rowNumber))
          .arg(rowLabel(rowText));
  return askQuestion(parent, question, buttons);
}

}  // namespace tolvane::ui
