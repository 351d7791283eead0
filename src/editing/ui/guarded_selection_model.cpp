/*
 * Wraps the tags list's selection model so that leaving the current row first needs a callback's
 * consent, and nothing but the current row can be selected. A refused move leaves the current
 * index where it was. The select override then drops the selection of the row that was refused.
 */
#include "editing/ui/guarded_selection_model.h"

namespace tolvane::ui {

GuardedSelectionModel::GuardedSelectionModel(QAbstractItemModel* model, std::function<bool()> mayLeave,
                                             QObject* parent)
    : QItemSelectionModel(model, parent), m_mayLeave(std::move(mayLeave)) {}

void GuardedSelectionModel::setCurrentIndex(const QModelIndex& index,
                                            QItemSelectionModel::SelectionFlags command) {
  const QModelIndex current = currentIndex();
  // No question is asked when there is no current row, when the target is invalid, or when only
  // the column changes.
  if (!current.isValid() || !index.isValid() || index.row() == current.row())
    return QItemSelectionModel::setCurrentIndex(index, command);
  const QPersistentModelIndex target(index);  // invalid once an answer has rebuilt the list
  // On a refusal, the current index stays where it was.
  if (m_mayLeave()) QItemSelectionModel::setCurrentIndex(target, command);
}

void GuardedSelectionModel::select(const QItemSelection& selection,
                                   QItemSelectionModel::SelectionFlags command) {
  // Select commands that name anything other than exactly the current row are dropped, so a
  // refused row or a multi-row drag selects nothing. Clear and Deselect pass through.
  if (command & QItemSelectionModel::Select)
    for (const QItemSelectionRange& range : selection)
      if (range.top() != currentIndex().row() || range.bottom() != currentIndex().row()) return;
  QItemSelectionModel::select(selection, command);
}

}  // namespace tolvane::ui
