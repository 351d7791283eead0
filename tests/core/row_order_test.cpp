/*
 * Tests CompareRows, the tag list's sort: column 1 compares texts byte by byte, folding only ASCII
 * letter case, and column 0 compares block classes first.
 */
#include <gtest/gtest.h>

#include "blocks/block_list.h"
#include "editing/row_order.h"

namespace tolvane {
namespace {

// The tags list's sort order, compared without a locale.
TEST(RowOrder, TextsCompareByteForByteWithOnlyAToZFolded) {
  struct Case {
    const char* name;
    const char* first;
    const char* second;
    int sign;
  };
  const Case cases[] = {
      {"case of a to z ignored", "apple", "Apple", 0},
      {"letters in alphabet order", "apple", "Banana", -1},
      {"a text beginning with \xC3\x84 after Z", "\xC3\x84pfel", "Zebra", 1},
      {"umlauts are not folded", "\xC3\xA4", "\xC3\x84", 1},
      {"a prefix first", "Home", "Homepage", -1},
      {"blank before letters", "A b", "Ab", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BlockRow a{BlockClass::RunningText, c.first, nullptr};
    const BlockRow b{BlockClass::RunningText, c.second, nullptr};
    // Column 1 compares the rows' texts.
    const int result = CompareRows(a, b, 1);
    // Only the sign of the result is checked.
    EXPECT_EQ((result > 0) - (result < 0), c.sign);
  }
}

TEST(RowOrder, TheFirstColumnSortsByBlockClass) {
  const BlockRow text{BlockClass::RunningText, "z", nullptr};
  const BlockRow script{BlockClass::ScriptString, "a", nullptr};
  // Class outranks text in column 0 even though "z" sorts after "a".
  EXPECT_LT(CompareRows(text, script, 0), 0);
  // In column 1 the script row's "a" comes first.
  EXPECT_LT(CompareRows(script, text, 1), 0);
}

}  // namespace
}  // namespace tolvane
