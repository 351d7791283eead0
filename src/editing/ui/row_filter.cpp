/*
 * Decides for the tags list's search whether a row stays on view: the kind names are matched once
 * when the filter is made, and each row's own text only when its kind name does not match.
 */
#include "editing/ui/row_filter.h"

#include "blocks/block_list.h"
#include "editing/ui/block_icons.h"

namespace tolvane::ui {

RowFilter::RowFilter(const QString& text) : m_text(text) {
  // Each BlockClass index gets its verdict here, so accepts needs one table lookup and at most one
  // text search per row.
  for (size_t kind = 0; kind < m_kindMatches.size(); ++kind)
    m_kindMatches[kind] = blockClassName(static_cast<BlockClass>(kind)).contains(m_text, Qt::CaseInsensitive);
}

bool RowFilter::accepts(const BlockRow& row) const {
  if (m_text.isEmpty() || m_kindMatches[static_cast<size_t>(row.icon) % m_kindMatches.size()]) return true;
  return QString::fromStdString(row.text).contains(m_text, Qt::CaseInsensitive);
}

}  // namespace tolvane::ui
