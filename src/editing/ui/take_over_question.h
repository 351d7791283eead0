#pragma once

#include <QMessageBox>
#include <QString>
#include <string>

class QWidget;

namespace tolvane::ui {

// A row's text on one line, elided when it is long, as messages name a row.
QString rowLabel(const std::string& text);

// The one question about changed text that has not reached the page yet, whether the word
// processor or the integrated editor holds it: "Take the changed text into row N, '…'?". The row
// is named by its position in the list (from 1) and its text. Yes takes the text over, No drops
// it, Cancel (where buttons offers it) keeps it where it is.
QMessageBox::StandardButton askTakeOver(QWidget* parent, size_t rowNumber, const std::string& rowText,
                                        QMessageBox::StandardButtons buttons);

}  // namespace tolvane::ui
