#pragma once

#include <QItemSelectionModel>
#include <functional>

namespace tolvane::ui {

// The selection of a list of rows in which the selected row is the current one. Before the
// current row changes to another row, it asks mayLeave; on a refusal the current row and its
// selection stay, and a selection of any other row is turned away as well (a click makes the row
// current first and selects it afterwards). Changes made by the model (a reset, removed rows) are
// not asked about.
class GuardedSelectionModel : public QItemSelectionModel {
  Q_OBJECT
 public:
  // mayLeave may run the event loop (it asks the user) and may even reset the model.
  GuardedSelectionModel(QAbstractItemModel* model, std::function<bool()> mayLeave, QObject* parent);

  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
  void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;
  using QItemSelectionModel::select;

 private:
  std::function<bool()> m_mayLeave;
};

}  // namespace tolvane::ui
