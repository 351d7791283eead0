#pragma once

#include <QLabel>

namespace tolvane::ui {

// A one-line label whose text, however long, never widens its window: what does not fit is cut
// off with an ellipsis. text() is the whole text.
class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  // As narrow as minimumWidth() (0 unless set), as high as a line.
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tolvane::ui
