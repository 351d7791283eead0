#include "editing/ui/guarded_selection_model.h"

namespace tolvane::ui {

GuardedSelectionModel::GuardedSelectionModel(QAbstractItemModel* model, std::function<bool()> mayLeave,
                                             QObject* parent)
    : QItemSelectionModel(model, parent), m_mayLeave(std::move(mayLeave)) {}

void GuardedSelectionModel::setCurrentIndex(const QModelIndex& index,
                                            QItemSelectionModel::SelectionFlags command) {
  const QModelIndex current = currentIndex();
  if (current.isValid() && index.isValid() && index.row() != current.row()) {
    const QPersistentModelIndex target(index);
    if (!m_mayLeave()) return;
    if (!target.isValid()) return;  // the answer rebuilt the list: the row asked for is gone
    return QItemSelectionModel::setCurrentIndex(target, command);
  }
  QItemSelectionModel::setCurrentIndex(index, command);
}

void GuardedSelectionModel::select(const QItemSelection& selection,
                                   QItemSelectionModel::SelectionFlags command) {
  if (command & QItemSelectionModel::Select)
    for (const QItemSelectionRange& range : selection)
      if (range.top() != currentIndex().row() || range.bottom() != currentIndex().row()) return;
  QItemSelectionModel::select(selection, command);
}

}  // namespace tolvane::ui
