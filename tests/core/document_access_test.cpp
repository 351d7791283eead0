/*
 * Exercises the read side of the parsed document, with a few writes: ids numbered by element
 * order, uppercase tag names and their kinds, decoded attributes found in any case, text beside
 * tags and inside elements, the title, and the split between outerHTML as UTF-8 program text and
 * markup in the page's own encoding. Implied HTML, HEAD and BODY elements and comments (tag "!")
 * count as elements throughout.
 */
#include <gtest/gtest.h>

#include "support/outline.h"

namespace tolvane::html {
namespace {

using testing::first;
using testing::load;

TEST(DocumentAccess, UniqueIdsAreStableAndFindTheirElement) {
  // Items run HTML, HEAD, BODY, P, B, !, IMG, so ids go from tv_id1 to tv_id7, with IMG at index
  // 6.
  auto doc = load("<p>a<b>b</b></p><!--c--><img alt=x>");
  for (size_t i = 0; i < doc->length(); ++i) {
    Element e = doc->item(i);
    EXPECT_EQ(e.uniqueID(), "tv_id" + std::to_string(i + 1));
    EXPECT_EQ(e.uniqueID(), e.uniqueID());
    EXPECT_EQ(doc->elementByUniqueID(e.uniqueID()), e);
  }
  // Inserting text adds no element, so IMG keeps tv_id7 after the edit.
  first(*doc, "P").replaceAdjacentText(Adjacent::AfterEnd, "new");
  EXPECT_EQ(doc->elementByUniqueID("tv_id7").tagName(), "IMG");
  // Rejected: empty, no number, zero, a leading zero, past the last element, trailing characters,
  // another prefix, a sign.
  for (const char* bad : {"", "tv_id", "tv_id0", "tv_id08", "tv_id999", "tv_id1x", "ms__id1", "tv_id-1"})
    EXPECT_FALSE(doc->elementByUniqueID(bad)) << bad;
}

TEST(DocumentAccess, TagNamesAndKinds) {
  // SCRIPT lands in the implied HEAD and INPUT opens BODY, as the expected order shows.
  auto doc = load("<Script>x</script><INPUT><br><Custom-Tag></custom-tag><!--c--><p>");
  struct Expected {
    const char* tag;
    ElementKind kind;
  };
  const Expected expected[] = {
      {"HTML", ElementKind::General},       {"HEAD", ElementKind::General}, {"SCRIPT", ElementKind::Script},
      {"BODY", ElementKind::General},       {"INPUT", ElementKind::Input},  {"BR", ElementKind::LineBreak},
      {"CUSTOM-TAG", ElementKind::General}, {"!", ElementKind::General},    {"P", ElementKind::General}};
  ASSERT_EQ(doc->length(), std::size(expected));
  for (size_t i = 0; i < doc->length(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(doc->item(i).tagName(), expected[i].tag);
    EXPECT_EQ(doc->item(i).kind(), expected[i].kind);
  }
  EXPECT_EQ(Element().kind(), ElementKind::Undefined);
}

TEST(DocumentAccess, AttributesAreDecodedAndFoundWithoutRegardToCase) {
  // In an attribute, &copy followed by = stays as written, as HTML's rule for legacy references
  // there asks, while &amp; and &quot; decode.
  auto doc = load(
      "<a HREF='x?a=1&amp;b=2&copy=3' onClick=\"if (a) { go('x'); }\" Title=\"&quot;q&quot;\" empty>t</a>"
      "<input type=IMAGE value=\"v\" alt=\"Go\"><meta content=\"c &lt; d\">");
  Element a = first(*doc, "A");
  EXPECT_EQ(a.attribute("href"), "x?a=1&b=2&copy=3");
  EXPECT_EQ(a.attribute("ONCLICK"), "if (a) { go('x'); }");  // the code whole, braces included
  EXPECT_EQ(a.attribute("title"), "\"q\"");
  EXPECT_EQ(a.attribute("empty"), "");
  EXPECT_EQ(a.attribute("missing"), std::nullopt);
  Element input = first(*doc, "INPUT");
  EXPECT_EQ(input.inputType(), "IMAGE");
  EXPECT_EQ(input.value(), "v");
  EXPECT_EQ(input.alt(), "Go");
  EXPECT_EQ(first(*doc, "META").content(), "c < d");
  EXPECT_EQ(first(*doc, "IMG").alt(), "");
}

// Elements are stored apart from their attributes: each must list its own, whatever stands between
// them (implied elements, comments, an end tag made an element, foreign content, ignored root tags).
TEST(DocumentAccess, EveryElementHasOnlyItsOwnAttributes) {
  // The second html tag and the late body tag add no attributes, </br> yields a BR, and SVG
  // attributes keep their case.
  auto doc = load(
      "<html lang=en><title t=1>x</title><p id=a>one<!--c--></br><svg viewBox=v><circle r=1 /></svg>"
      "<html lang=de><body x=y><p>two<img src=s alt=a>");
  std::string listed;
  for (size_t i = 0; i < doc->length(); ++i) {
    Element e = doc->item(i);
    listed += e.tagName() + "(";
    for (size_t a = 0; a < e.attributeCount(); ++a) listed += (a ? " " : "") + e.attributeName(a);
    listed += ") ";
  }
  EXPECT_EQ(listed,
            "HTML(lang) HEAD() TITLE(t) BODY() P(id) !() BR() SVG(viewBox) CIRCLE(r) P() IMG(src alt) ");
  EXPECT_EQ(first(*doc, "CIRCLE").attribute("r"), "1");
  EXPECT_EQ(first(*doc, "BR").attribute("id"), std::nullopt);
}

TEST(DocumentAccess, AdjacentAndInnerText) {
  // length() - 3 is the last P, before BR and SCRIPT; its innerText turns BR into a newline and
  // leaves out the script code.
  auto doc = load("<p>Hello<b>world</b>again</p>Next<div><!--c-->x</div><p>a<br>b<script>s()</script>c</p>");
  Element p = first(*doc, "P");
  EXPECT_EQ(p.adjacentText(Adjacent::AfterBegin), "Hello");
  EXPECT_EQ(p.adjacentText(Adjacent::AfterEnd), "Next");
  EXPECT_EQ(first(*doc, "B").adjacentText(Adjacent::AfterBegin), "world");
  EXPECT_EQ(first(*doc, "B").adjacentText(Adjacent::AfterEnd), "again");
  EXPECT_EQ(first(*doc, "DIV").adjacentText(Adjacent::AfterBegin), "");  // a comment comes first
  EXPECT_EQ(first(*doc, "!").adjacentText(Adjacent::AfterEnd), "x");
  EXPECT_EQ(first(*doc, "DIV").adjacentText(Adjacent::AfterEnd), "");
  EXPECT_EQ(p.innerText(), "Helloworldagain");
  EXPECT_EQ(doc->item(doc->length() - 3).innerText(), "a\nbc");
  EXPECT_EQ(first(*doc, "SCRIPT").scriptCode(), "s()");
}

TEST(DocumentAccess, TitleIsStrippedAndCollapsed) {
  // References decode, runs of whitespace become one space, and the ends are stripped.
  EXPECT_EQ(load("<title>\n  Caf&eacute;   &amp;\tBar </title>")->title(), "Caf\xC3\xA9 & Bar");
  EXPECT_EQ(load("<p>no title")->title(), "");
  // With no TITLE element, setTitle has nothing to write and reports false.
  EXPECT_FALSE(load("<p>no title")->setTitle("x"));
}

TEST(DocumentAccess, OuterHtmlIsProgramTextWithEditsWrittenIn) {
  // Byte E9 alone is not valid UTF-8, so the page reads as windows-1252; markup encodes back,
  // writing ā, which windows-1252 lacks, as a numeric reference.
  auto doc = load("<p id=a>caf\xE9 <b>x</b></p><p>y</p>");  // windows-1252: not valid UTF-8
  ASSERT_EQ(doc->encoding(), "windows-1252");
  Element p = first(*doc, "P");
  EXPECT_EQ(p.outerHTML(), "<p id=a>caf\xC3\xA9 <b>x</b></p>");
  first(*doc, "B").replaceAdjacentText(Adjacent::AfterBegin, "\xC4\x81");  // ā, not in windows-1252
  EXPECT_EQ(p.outerHTML(), "<p id=a>caf\xC3\xA9 <b>\xC4\x81</b></p>");
  EXPECT_EQ(doc->markup(), "<p id=a>caf\xE9 <b>&#257;</b></p><p>y</p>");
}

}  // namespace
}  // namespace tolvane::html
