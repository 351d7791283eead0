/*
 * Holds the tags list's rows and finds a row's group by its text through a set of row numbers
 * hashed by row text. The set is built lazily at lookup, extended only by appends, and dropped
 * whenever texts or order change.
 */
#include "blocks/block_list.h"

#include <algorithm>

#include "blocks/text_normalization.h"

namespace tolvane {

void BlockList::addRow(BlockClass icon, std::string text, std::unique_ptr<TDuplTags> group) {
  m_rows.push_back({icon, std::move(text), std::move(group)});
  if (m_indexValid) m_firstRowByText.insert(m_rows.size() - 1);  // an earlier row of that text stays
  if (m_listener) m_listener->rowAdded(*this);
}

void BlockList::setRowText(size_t index, std::string text) {
  m_rows[index].text = std::move(text);
  // A changed text changes that row's hash inside the set, so the whole index is dropped rather
  // than patched.
  m_indexValid = false;
}

void BlockList::reorder(const std::vector<size_t>& order) {
  std::vector<BlockRow> sorted;
  sorted.reserve(m_rows.size());
  std::optional<size_t> selected;
  for (size_t old : order) {
    // The selection follows its row to the new position; if order leaves the selected row out, no
    // row stays selected.
    if (m_selectedRow == old) selected = sorted.size();
    sorted.push_back(std::move(m_rows[old]));
  }
  m_selectedRow = selected;
  m_rows = std::move(sorted);
  m_indexValid = false;
}

void BlockList::clear() {
  m_rows.clear();
  m_selectedRow.reset();
  m_firstRowByText.clear();
  m_indexValid = false;
}

TDuplTags* BlockList::FindGroupByText(std::string_view text) {
  if (!m_indexValid) {
    m_firstRowByText.clear();
    // Inserting in row order keeps the first row of each text, because a later equal text is
    // refused.
    for (size_t i = 0; i < m_rows.size(); ++i) m_firstRowByText.insert(i);
    m_indexValid = true;
  }
  auto it = m_firstRowByText.find(text);
  return it == m_firstRowByText.end() ? nullptr : m_rows[*it].group.get();
}

int64_t CountWords(const BlockList& list) {
  int64_t words = 0;
  for (const BlockRow& row : list.rows()) {
    // "a b" counts 1 for being non-empty plus 1 for its space, giving 2.
    if (!trimControlAndSpace(row.text).empty()) ++words;
    words += std::count(row.text.begin(), row.text.end(), ' ');
  }
  return words;
}

}  // namespace tolvane
