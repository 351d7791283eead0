#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "blocks/block_list.h"

namespace tolvane::ui {

// The block list as the tags list view shows it: column 0 the row's icon (its kind's name as the
// tooltip), column 1 its text; only the rows the search text lets through, in the list's order.
// The rows are the list's own, so 100,000 rows cost no widget items. The list changes behind the
// model's back during a scan and an edit; the owner brackets those with the calls below.
class BlockListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit BlockListModel(BlockList& list, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  // Always ascending, whatever the order asked for: a second click on a header changes nothing.
  // The rows shown stay the same.
  void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

  // Shows only the rows that pass the search text (see RowFilter), in one pass over the list; the
  // views are reset, so the caller puts the current row back. The text stays in force for the rows
  // of later rebuilds; an edited row stays on view until the text changes.
  void setFilterText(const QString& text);
  const QString& filterText() const { return m_filterText; }
  // The list row shown in a view row; nullopt for a row out of range.
  std::optional<size_t> listRow(int viewRow) const;
  // The view row that shows a list row; nullopt while the search text hides it.
  std::optional<int> viewRow(size_t listRow) const;

  // Around a rebuild or clearing of the list.
  void beginRebuild();
  void endRebuild();
  // After the text of a list row changed.
  void rowTextChanged(size_t listRow);

 private:
  void applyFilter();

  BlockList& m_list;
  QString m_filterText;
  std::vector<size_t> m_shown;  // view row → list row, ascending
};

}  // namespace tolvane::ui
