/*
 * Draws and names the icon for each block class. The letter and colours for a class come from a
 * table indexed by the class's number, and blockIcon renders these tiles once into 15×16 pixmaps
 * through paintBlockTile. blockClassName looks up translated names from a second table in the same
 * order. All three index through a modulo on the table size, so a class number outside the tables
 * wraps around and is never out of bounds.
 */
#include "editing/ui/block_icons.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <array>

namespace tolvane::ui {
namespace {

// One class's look: its letter and the pen and fill colours for it.
struct Tile {
  QChar letter;
  QColor foreground;
  QColor background;
};

// Indexed by BlockClass.
const std::array<Tile, kBlockClassCount> kTiles = {{
    {'T', Qt::yellow, Qt::blue},
    {'G', Qt::blue, Qt::yellow},
    {'C', Qt::yellow, QColor(0, 128, 0)},
    {'V', Qt::cyan, Qt::magenta},
    {'S', QColor(255, 165, 0), Qt::yellow},
    {'A', Qt::white, QColor(160, 32, 32)},
}};

// Indexed by BlockClass; the names of the options dialog's views, for one row.
const std::array<const char*, kBlockClassCount> kClassNames = {{
    QT_TRANSLATE_NOOP("tolvane::ui::BlockClassName", "Plain text"),
    QT_TRANSLATE_NOOP("tolvane::ui::BlockClassName", "Image caption"),
    QT_TRANSLATE_NOOP("tolvane::ui::BlockClassName", "Header information"),
    QT_TRANSLATE_NOOP("tolvane::ui::BlockClassName", "Value field"),
    QT_TRANSLATE_NOOP("tolvane::ui::BlockClassName", "Script string"),
    QT_TRANSLATE_NOOP("tolvane::ui::BlockClassName", "Attribute text"),
}};

}  // namespace

void paintBlockTile(QPainter& painter, BlockClass blockClass, const QRect& area) {
  // The modulo keeps an out-of-range value inside the table: class 7 draws tile 1.
  const Tile& tile = kTiles[static_cast<size_t>(blockClass) % kTiles.size()];
  painter.fillRect(area, tile.background);
  QFont font = painter.font();
  font.setBold(true);
  // The letter takes three quarters of the tile's height, so a 16-pixel tile gets a 12-pixel font.
  font.setPixelSize(area.height() * 3 / 4);
  // Font and pen are set between save and restore, so the caller's painter comes back unchanged.
  painter.save();
  painter.setFont(font);
  painter.setPen(tile.foreground);
  painter.drawText(area, Qt::AlignCenter, QString(tile.letter));
  painter.restore();
}

QIcon blockIcon(BlockClass blockClass) {
  // A function-local static is built on the first call only, and C++ guarantees that this
  // initialisation runs once.
  static const std::array<QIcon, kBlockClassCount> icons = [] {
    std::array<QIcon, kBlockClassCount> drawn;
    for (size_t i = 0; i < kTiles.size(); ++i) {
      // The pixmap's pixels start undefined; the tile's fill covers the whole rect before the
      // letter is drawn.
      QPixmap pixmap(15, 16);
      QPainter painter(&pixmap);
      paintBlockTile(painter, static_cast<BlockClass>(i), pixmap.rect());
      // Painting must end before the pixmap is copied into the icon.
      painter.end();
      drawn[i] = QIcon(pixmap);
    }
    return drawn;
  }();
  return icons[static_cast<size_t>(blockClass) % icons.size()];
}

QString blockClassName(BlockClass blockClass) {
  // The context has to match the one QT_TRANSLATE_NOOP marked, or no translation is found. Without
  // a translation, the source name comes back.
  return QCoreApplication::translate("tolvane::ui::BlockClassName",
                                     kClassNames[static_cast<size_t>(blockClass) % kClassNames.size()]);
}

}  // namespace tolvane::ui
