#pragma once

#include <QIcon>
#include <QString>
#include <cstddef>

#include "blocks/text_block.h"

class QPainter;
class QRect;

namespace tolvane::ui {

inline constexpr size_t kBlockClassCount = 6;  // the classes BlockClass names

// The row icon of a block class: a coloured tile with the class's letter (T text, G image caption,
// C META content, V field value, S script string, A attribute text), drawn once and kept.
QIcon blockIcon(BlockClass blockClass);
// The same tile drawn at any size (the logo and the wizard's picture).
void paintBlockTile(QPainter& painter, BlockClass blockClass, const QRect& area);
// The class's name in the interface language, as the tags list names a row's kind.
QString blockClassName(BlockClass blockClass);

}  // namespace tolvane::ui
