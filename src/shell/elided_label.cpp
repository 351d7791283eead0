/*
 * Draws a plain-text, single-line label whose text is cut at the right with an ellipsis to fit its
 * width; its minimum width is only what minimumWidth() sets.
 */
#include "shell/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace tolvane::ui {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(false);
}

QSize ElidedLabel::minimumSizeHint() const {
  return {minimumWidth(), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // QLabel's margin is not part of contentsRect, so it is taken off each side here.
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                        foregroundRole());
}

}  // namespace tolvane::ui
