/*
 * Presents the block list to Qt views through m_shown, a map from view row to list row that stays
 * ascending. That ascending order lets viewRow search it by binary search. Filtering and rebuilds
 * reset the model and fill m_shown again from the stored filter text. A sort reorders the list
 * itself and rebuilds m_shown in one pass, then moves persistent indexes such as the current row
 * so that the view keeps its place. Between beginRebuild and endRebuild m_shown is empty, so the
 * views ask for no rows of a list that is changing.
 */
#include "editing/ui/block_list_model.h"

#include <algorithm>
#include <utility>

#include "editing/ui/block_icons.h"
#include "editing/ui/row_filter.h"
#include "editing/row_order.h"

namespace tolvane::ui {

BlockListModel::BlockListModel(BlockList& list, QObject* parent) : QAbstractTableModel(parent), m_list(list) {
  // Fills m_shown before any view can ask for rows.
  applyFilter();
}

int BlockListModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent has no children.
  return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

int BlockListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant BlockListModel::data(const QModelIndex& index, int role) const {
  // An invalid index or a row outside m_shown yields an empty QVariant for every role.
  const std::optional<size_t> shown = index.isValid() ? listRow(index.row()) : std::nullopt;
  if (!shown) return {};
  const BlockRow& row = m_list.row(*shown);
  if (index.column() == 0 && role == Qt::DecorationRole) return blockIcon(row.icon);
  if (index.column() == 0 && role == Qt::ToolTipRole) return blockClassName(row.icon);
  if (index.column() == 1 && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
    return QString::fromStdString(row.text);
  return {};
}

QVariant BlockListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Column 0 holds only icons, so only column 1 gets a header text.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == 1) return tr("Text");
  return {};
}

void BlockListModel::sort(int column, Qt::SortOrder) {
  const std::vector<size_t> order = sortedRowOrder(m_list, column);
  // Announced before m_shown changes, so that views still read the old rows while they store their
  // state.
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Marks the list rows that the filter showed before the sort.
  std::vector<bool> wasShown(order.size(), false);
  for (size_t listRow : m_shown) wasShown[listRow] = true;
  // Old view row → old list row → new list row → new view row.
  std::vector<int> newViewRowOfOldListRow(order.size(), -1);
  std::vector<size_t> shown;
  shown.reserve(m_shown.size());
  // order[i] is the old list row that moves to position i. Walking i upward keeps the new m_shown
  // ascending. Example: order {2,0,1} with shown {0,2} gives new view rows old 2 → 0 and old 0 →
  // 1, and new shown {0,1}.
  for (size_t i = 0; i < order.size(); ++i) {
    if (!wasShown[order[i]]) continue;
    newViewRowOfOldListRow[order[i]] = static_cast<int>(shown.size());
    shown.push_back(i);
  }
  // The old map is kept to turn each persistent index's view row back into its old list row.
  const std::vector<size_t> oldShown = std::exchange(m_shown, std::move(shown));
  // The list is reordered only after the map has been computed from the old positions.
  m_list.reorder(order);
  const QModelIndexList before = persistentIndexList();
  QModelIndexList after;
  after.reserve(before.size());
  for (const QModelIndex& index : before)
    after.append(
        index.isValid()
            ? this->index(newViewRowOfOldListRow[oldShown[static_cast<size_t>(index.row())]], index.column())
            : index);
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void BlockListModel::setFilterText(const QString& text) {
  // A full reset, because any number of rows may appear or vanish.
  beginResetModel();
  m_filterText = text;
  applyFilter();
  endResetModel();
}

void BlockListModel::applyFilter() {
  const RowFilter filter(m_filterText);
  m_shown.clear();
  for (size_t row = 0; row < m_list.rowCount(); ++row)
    if (filter.accepts(m_list.row(row))) m_shown.push_back(row);
}

std::optional<size_t> BlockListModel::listRow(int viewRow) const {
  if (viewRow < 0 || static_cast<size_t>(viewRow) >= m_shown.size()) return std::nullopt;
  return m_shown[static_cast<size_t>(viewRow)];
}

std::optional<int> BlockListModel::viewRow(size_t listRow) const {
  // The binary search depends on m_shown being ascending.
  const auto at = std::lower_bound(m_shown.begin(), m_shown.end(), listRow);
  if (at == m_shown.end() || *at != listRow) return std::nullopt;
  return static_cast<int>(at - m_shown.begin());
}

void BlockListModel::beginRebuild() {
  beginResetModel();
  m_shown.clear();  // the list is about to lose the rows these name
}

void BlockListModel::endRebuild() {
  // Filters again with the stored text, so that the search stays in force after a rebuild.
  applyFilter();
  endResetModel();
}

void BlockListModel::rowTextChanged(size_t listRow) {
  // A hidden row emits nothing; a shown one refreshes both columns.
  if (const std::optional<int> at = viewRow(listRow)) emit dataChanged(index(*at, 0), index(*at, 1));
}

}  // namespace tolvane::ui
