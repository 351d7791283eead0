#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "blocks/text_block.h"

namespace tolvane {

class BlockList;

// Told what happens to the block list (the tags list window's status bar listens).
class BlockListListener {
 public:
  virtual ~BlockListListener() = default;
  virtual void rowAdded(const BlockList& /*list*/) {}
  // The scan has ended (also after an error); the counts are final.
  virtual void scanFinished(const BlockList& /*list*/) {}
};

// One row of the block list: the class of the block that made it, its text, and its group.
struct BlockRow {
  BlockClass icon = BlockClass::RunningText;
  std::string text;
  std::unique_ptr<TDuplTags> group;
};

// The rows of the tags list in order. Rows own their groups.
class BlockList {
 public:
  BlockList() = default;
  // Groups point back at their list (TDuplTags::ListView), and so does the index of row texts.
  BlockList(const BlockList&) = delete;
  BlockList& operator=(const BlockList&) = delete;

  size_t rowCount() const { return m_rows.size(); }
  const BlockRow& row(size_t index) const { return m_rows[index]; }
  const std::vector<BlockRow>& rows() const { return m_rows; }

  // Makes room for count rows at once, so that a scan does not copy the rows as they grow.
  void reserve(size_t count) { m_rows.reserve(count); }
  // Appends a row that shows group; the list takes ownership and tells the listener.
  void addRow(BlockClass icon, std::string text, std::unique_ptr<TDuplTags> group);
  // Replaces a row's text (after an edit of its group).
  void setRowText(size_t index, std::string text);
  // Puts the rows into a new order: order[i] is the old index of the row that becomes row i.
  void reorder(const std::vector<size_t>& order);
  // Removes every row and frees their groups.
  void clear();

  // The row the user has selected, if any.
  std::optional<size_t> selectedRow() const { return m_selectedRow; }
  void setSelectedRow(std::optional<size_t> row) { m_selectedRow = row; }

  // The group of the first row whose text equals text exactly; nullptr when none does.
  TDuplTags* FindGroupByText(std::string_view text);

  // Blocks that joined an existing row during the latest scan.
  int32_t duplicateCount() const { return m_duplicateCount; }
  void setDuplicateCount(int32_t count) { m_duplicateCount = count; }

  void setListener(BlockListListener* listener) { m_listener = listener; }
  BlockListListener* listener() const { return m_listener; }

 private:
  // Hashes and compares rows by their texts, and texts against rows: the index holds row numbers,
  // not copies of the texts.
  struct RowText {
    using is_transparent = void;
    const BlockList* list;
    std::string_view of(size_t row) const { return list->m_rows[row].text; }
    size_t operator()(size_t row) const { return std::hash<std::string_view>{}(of(row)); }
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    bool operator()(size_t a, size_t b) const { return of(a) == of(b); }
    bool operator()(size_t row, std::string_view text) const { return of(row) == text; }
    bool operator()(std::string_view text, size_t row) const { return text == of(row); }
  };

  std::vector<BlockRow> m_rows;
  // The first row of each text. Built at the first lookup (a scan without the duplicate filter never
  // needs it), kept while rows are only appended, dropped on any other change and rebuilt at the
  // next lookup, so the answer is always the first row from the top.
  std::unordered_set<size_t, RowText, RowText> m_firstRowByText{0, RowText{this}, RowText{this}};
  bool m_indexValid = false;
  std::optional<size_t> m_selectedRow;
  int32_t m_duplicateCount = 0;
  BlockListListener* m_listener = nullptr;
};

// The word count of the status bar: per row, 1 when its trimmed text is not empty, plus the number
// of spaces (code 32) in it.
int64_t CountWords(const BlockList& list);

}  // namespace tolvane
