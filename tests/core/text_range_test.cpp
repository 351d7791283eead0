/*
 * Tests TextRange on small pages. A range is placed on an element's text, text and findText read
 * and search it, and select turns it into the document's selection. Further checks cover edited
 * text and elements that hold no text.
 */
#include <gtest/gtest.h>

#include "support/outline.h"

namespace tolvane::html {
namespace {

using testing::first;
using testing::load;

TEST(TextRange, FindsTextInsideTheElementAndSelectsIt) {
  // The second P also contains "here", so finding it inside the link shows the search keeps to the
  // first P.
  auto doc = load("<p>Click <a href=#>here</a> now</p><p>here</p>");
  TextRange range = doc->createRange();
  range.moveToElementText(first(*doc, "P"));
  EXPECT_EQ(range.text(), "Click here now");
  ASSERT_TRUE(range.findText("here"));
  range.select();
  const Selection& s = doc->selection();
  ASSERT_EQ(s.kind, Selection::Kind::Text);
  // The selection starts in the text node whose parent is A and spans its four characters.
  EXPECT_EQ(doc->node(s.start.textNode).parent, first(*doc, "A").node());
  EXPECT_EQ(s.start.offset, 0u);
  EXPECT_EQ(s.end.offset, 4u);
  // A new range covers the current selection, so it reads back the selected word.
  EXPECT_EQ(doc->createRange().text(), "here");
}

TEST(TextRange, TheSearchStartsAtTheRangeStartSoAnEarlierCopyWins) {
  auto doc = load("<p>Home <b>x</b> Home</p>");
  TextRange range = doc->createRange();
  range.moveToElementText(first(*doc, "P"));
  ASSERT_TRUE(range.findText("Home"));
  // The match starts at offset 0 of P's first text node, not in the "Home" after B.
  EXPECT_EQ(range.span().start, (TextPoint{doc->firstChild(first(*doc, "P").node()), 0}));
}

TEST(TextRange, TextAcrossNodesAndMissingText) {
  auto doc = load("<div>ab<i>cd</i>ef<script>no</script></div>");
  TextRange range = doc->createRange();
  range.moveToElementText(first(*doc, "DIV"));
  Selection before = range.span();
  EXPECT_FALSE(range.findText("zz"));
  // Failed searches, the empty string included, leave the span unchanged, as checked below.
  EXPECT_FALSE(range.findText(""));
  EXPECT_FALSE(range.findText("no"));  // script code is no page text
  EXPECT_EQ(range.span(), before);
  ASSERT_TRUE(range.findText("bcde"));
  EXPECT_EQ(range.text(), "bcde");
  // A second search stays within the found range.
  EXPECT_FALSE(range.findText("ef"));
  EXPECT_TRUE(range.findText("cd"));
}

TEST(TextRange, AnElementWithoutTextIsTakenAsAWhole) {
  auto doc = load("<p>x<img alt=logo src=a.png></p>");
  TextRange range = doc->createRange();
  range.moveToElementText(first(*doc, "IMG"));
  range.select();
  EXPECT_EQ(doc->selection().kind, Selection::Kind::Element);
  EXPECT_EQ(doc->selection().element, first(*doc, "IMG").node());
  // A range made from an element selection holds no text, so even the P's "x" is not found.
  EXPECT_FALSE(doc->createRange().findText("x"));
  doc->emptySelection();
  EXPECT_EQ(doc->selection().kind, Selection::Kind::None);
}

TEST(TextRange, EditedTextIsFound) {
  auto doc = load("<p>old</p>");
  first(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, "brand new");
  TextRange range = doc->createRange();
  range.moveToElementText(first(*doc, "P"));
  EXPECT_TRUE(range.findText("new"));
  // "new" starts at offset 6 of "brand new".
  EXPECT_EQ(range.span().start.offset, 6u);
}

}  // namespace
}  // namespace tolvane::html
