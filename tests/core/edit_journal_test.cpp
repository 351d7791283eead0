/*
 * Tests EditJournal, which, once set on a Document, records the text and attribute edits made to
 * it. changes() then reports each change against the page as it was before the edits: a text by an
 * anchor element's tag, ordinal and count plus a text offset, an attribute by its element's
 * address, and a flag when only a reload can apply the edits. The table cases render the changes
 * in a compact string. A randomized test compares the reported addresses with ones found by
 * walking a clone of the unedited page, and checks that no changed text is missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

#include "html/edit_journal.h"
#include "html/tag_traits.h"
#include "support/outline.h"

namespace tolvane::html {
namespace {

using testing::load;

// The index-th element with the given upper-case tag name.
Element nth(Document& doc, std::string_view tag, size_t index = 0) {
  // index-- == 0 compares before it decrements, so index 0 returns the first match and index 2 the
  // third.
  for (size_t i = 0; i < doc.length(); ++i)
    if (doc.item(i).tagName() == tag && index-- == 0) return doc.item(i);
  // An empty Element comes back when the page has fewer matches.
  return {};
}

std::string render(const ElementAddress& element) {
  // "P#2/3" is the third of three P elements; a foreign element gives "#0/0".
  return element.tag + "#" + std::to_string(element.ordinal) + "/" + std::to_string(element.count);
}

// The changes in a compact notation: "before@ANCHOR#ordinal/count+offset>after" for a text,
// "TAG#ordinal/count name before>after" for an attribute ("-" for no value), "reload" when needed.
std::string render(const EditJournal::Changes& changes) {
  // Texts come first, then attributes, then "reload"; an absent attribute value prints as "-".
  std::string out;
  for (const auto& text : changes.texts)
    out += text.before.text + "@" + render(text.before.anchor) + "+" + std::to_string(text.before.offset) +
           ">" + text.after + " ";
  for (const auto& attribute : changes.attributes)
    out += render(attribute.element) + " " + attribute.name + " " + attribute.before.value_or("-") + ">" +
           attribute.after.value_or("-") + " ";
  if (changes.reloadNeeded) out += "reload";
  return out;
}

struct JournalCase {
  const char* name;
  const char* page;
  std::function<void(Document&)> edit;
  const char* changes;
};

const JournalCase kJournalCases[] = {
    {"copy_of_a_text", "<p>A</p><p>B</p><p>A</p>",
     [](Document& d) { nth(d, "P", 2).replaceAdjacentText(Adjacent::AfterBegin, "X"); }, "A@P#2/3+0>X "},
    {"every_copy_of_a_group", "<p>A</p><p>A</p>",
     [](Document& d) {
       nth(d, "P", 0).replaceAdjacentText(Adjacent::AfterBegin, "B");
       // Editing both copies gives two changes, each with its own ordinal of the two.
       nth(d, "P", 1).replaceAdjacentText(Adjacent::AfterBegin, "B");
     },
     "A@P#0/2+0>B A@P#1/2+0>B "},
    {"first_text_kept_over_later_edits", "<p>A</p>",
     [](Document& d) {
       nth(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "B");
       // A second edit of the same text keeps the first before text, "A", but reports the last
       // after text, "C".
       nth(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "C");
     },
     "A@P#0/1+0>C "},
    {"text_after_an_end_tag", "<div><p>x</p> A</div>",
     [](Document& d) { nth(d, "P").replaceAdjacentText(Adjacent::AfterEnd, " Z"); }, " A@P#0/1+1> Z "},
    {"text_after_a_comment", "<p>a<!--c-->b</p>",
     [](Document& d) { nth(d, "!").replaceAdjacentText(Adjacent::AfterEnd, "B"); }, "b@P#0/1+1>B "},
    {"anchor_is_no_svg_element", "<p>a<svg><text>s</text></svg>b</p>",
     [](Document& d) { nth(d, "SVG").replaceAdjacentText(Adjacent::AfterEnd, "B"); }, "b@P#0/1+2>B "},
    // The browser copies formatting elements around misnested tags: their numbers differ from ours.
    {"anchor_is_no_formatting_element", "<p>a<b>b</b>c</p>",
     [](Document& d) { nth(d, "B").replaceAdjacentText(Adjacent::AfterEnd, "C"); }, "c@P#0/1+2>C "},
    // The browser adds empty elements (a P for a stray </p>): empty ones neither anchor nor count.
    {"empty_elements_are_no_anchors", "<p></p><p>a<br>b</p>",
     [](Document& d) { nth(d, "BR").replaceAdjacentText(Adjacent::AfterEnd, "B"); }, "b@P#0/1+1>B "},
    {"page_title", "<title>Old</title><p>Old</p>", [](Document& d) { d.setTitle("New"); },
     "Old@TITLE#0/1+0>New "},
    {"script_code_is_left_out", "<script>var s='A'</script><p>A</p>",
     [](Document& d) { nth(d, "SCRIPT").setScriptCode("var s='B'"); }, ""},
    {"style_code_needs_a_reload", "<style>p{}</style>",
     [](Document& d) { nth(d, "STYLE").setTextContent("b{}"); }, "reload"},
    {"inserted_text_needs_a_reload", "<p><b>x</b></p>",
     [](Document& d) { nth(d, "B").replaceAdjacentText(Adjacent::AfterEnd, "new"); }, "@P#0/1+1>new reload"},
    {"changed_attribute", "<img alt=a><img alt=a>", [](Document& d) { nth(d, "IMG", 1).setAlt("b"); },
     "IMG#1/2 alt a>b "},
    {"added_attribute", "<input>", [](Document& d) { nth(d, "INPUT").setValue("v"); },
     "INPUT#0/1 value ->v "},
    {"attribute_name_in_any_case", "<img ALT=a>",
     [](Document& d) {
       nth(d, "IMG").setAttribute("Alt", "b");
       // "Alt" and "alt" name one attribute: the change is reported once, in lower case, from the
       // page's a to the last value, c.
       nth(d, "IMG").setAttribute("alt", "c");
     },
     "IMG#0/1 alt a>c "},
    {"svg_element_has_no_address", "<svg><a title=a></a></svg>",
     [](Document& d) { nth(d, "A").setAttribute("title", "b"); }, "#0/0 title a>b "},
    {"no_change_no_record", "<p>A</p><img alt=a>",
     [](Document& d) {
       nth(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "A");
       // Writing the values a page already has records nothing.
       nth(d, "IMG").setAlt("a");
     },
     ""},
};

class EditJournalTest : public ::testing::TestWithParam<JournalCase> {};

TEST_P(EditJournalTest, GivesTheChangesAsTheBrowserFindsThem) {
  const JournalCase& c = GetParam();
  auto doc = load(c.page);
  EditJournal journal;
  // The journal must be set before the edits, since only edits made while it is set are recorded.
  doc->setEditJournal(&journal);
  c.edit(*doc);
  EXPECT_EQ(render(journal.changes(*doc)), c.changes);
}

INSTANTIATE_TEST_SUITE_P(Edits, EditJournalTest, ::testing::ValuesIn(kJournalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EditJournal, ClearForgetsTheEditsAndAnUnsetJournalRecordsNothing) {
  auto doc = load("<p>A</p><p><b>x</b></p><img alt=a>");
  EditJournal journal;
  doc->setEditJournal(&journal);
  nth(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, "B");
  nth(*doc, "B").replaceAdjacentText(Adjacent::AfterEnd, "new");
  nth(*doc, "IMG").setAlt("b");
  EXPECT_FALSE(journal.empty());
  // clear drops the text, inserted-text and attribute edits alike.
  journal.clear();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(render(journal.changes(*doc)), "");
  // With no journal set, edits go unrecorded, and the cleared journal stays empty.
  doc->setEditJournal(nullptr);
  nth(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, "C");
  EXPECT_TRUE(journal.empty());
}

// The reference: an element's ordinal counted from the start, a text's anchor found by walking
// back from it, both in the page as it was before the edits.
ElementAddress elementAddressIn(Document& page, NodeId target, Counted counted = Counted::All) {
  // Walks every node in order and counts the non-foreign elements with the target's upper-case
  // tag; the ordinal is the count reached at the target.
  ElementAddress address{page.upperName(page.node(target)), 0, 0};
  for (NodeId id = 0; id != kNoNode; id = page.nextInOrder(id, 0)) {
    const Node& node = page.node(id);
    if (node.type != NodeType::Element || node.foreign || page.upperName(node) != address.tag) continue;
    // Anchors count only elements with children, so the empty P added for a stray </p> takes no
    // number.
    if (counted == Counted::WithChildren && page.firstChild(id) == kNoNode) continue;
    if (id == target) address.ordinal = address.count;
    ++address.count;
  }
  return address;
}

// Steps back in document order: to the deepest last descendant of the previous sibling, or to the
// parent when there is none.
NodeId previousInOrder(Document& page, NodeId id) {
  if (page.node(id).previousSibling == kNoNode) return page.node(id).parent;
  for (id = page.node(id).previousSibling; page.lastChild(id) != kNoNode;) id = page.lastChild(id);
  return id;
}

// Walks back from the text until the first non-foreign element with children that is no formatting
// element; that is the anchor, and each text node passed on the way adds 1 to the offset. In
// "<div><p>x</p> A</div>", going back from " A" passes "x" and stops at P, giving P#0/1+1.
TextAddress textAddressIn(Document& page, NodeId target) {
  TextAddress address{page.textOf(page.node(target)), {}, 0};
  for (NodeId id = previousInOrder(page, target); id != kNoNode; id = previousInOrder(page, id)) {
    const Node& node = page.node(id);
    if (node.type == NodeType::Element && !node.foreign && page.firstChild(id) != kNoNode &&
        !(tagTraits(page.lowerName(node)) & kFormatting)) {
      address.anchor = elementAddressIn(page, id, Counted::WithChildren);
      break;
    }
    if (node.type == NodeType::Text) ++address.offset;
  }
  return address;
}

TEST(EditJournal, AddressesMatchThoseFoundInThePageAsItWas) {
  std::mt19937 random(23);
  const char* words[] = {"A", "B", " A", "&amp;"};
  // Pieces whose trees differ from the order of their tags: foster parenting, foreign content,
  // misnested formatting.
  const char* pieces[] = {"<p>W<b>W</b>W<br>W</p><p></p>", "<img alt='W'>",
                          "<table><tr><td>W</td></tr><p>W<b>W</b></table>W",
                          "<p>W<svg><text>W</text></svg>W<!--c-->W</p>", "<p><b>W<i>W</b>W</i>W</p>"};
  for (int round = 0; round < 200; ++round) {
    std::string page = "<title>A</title><script>var s='A'</script>";
    for (int i = 0; i < 12; ++i) {
      std::string piece = pieces[random() % std::size(pieces)];
      for (size_t w = piece.find('W'); w != std::string::npos; w = piece.find('W', w))
        piece.replace(w, 1, words[random() % std::size(words)]);
      page += piece;
    }
    auto doc = load(page);
    // The clone is taken before the journal is set and keeps the unedited page the addresses must
    // refer to.
    std::unique_ptr<Document> before = doc->clone();
    EditJournal journal;
    doc->setEditJournal(&journal);
    for (int edit = 0; edit < 8; ++edit) {
      const std::string word = words[random() % std::size(words)];
      Element element = doc->item(random() % doc->length());
      const std::string tag = element.tagName();
      const Adjacent where = random() % 2 ? Adjacent::AfterBegin : Adjacent::AfterEnd;
      if (tag == "IMG")
        element.setAlt(word);
      else if (tag == "SCRIPT")
        element.setScriptCode("var s='" + word + "'");
      else if (!element.adjacentText(where).empty())  // an inserted text node asks for a reload
        element.replaceAdjacentText(where, word);
    }
    SCOPED_TRACE(page);
    const EditJournal::Changes changes = journal.changes(*doc);
    EXPECT_FALSE(changes.reloadNeeded);
    std::vector<NodeId> reported;
    for (const EditJournal::TextChange& text : changes.texts) {
      reported.push_back(text.node);
      EXPECT_EQ(text.before, textAddressIn(*before, text.node)) << text.node;
      EXPECT_EQ(text.after, doc->textOf(doc->node(text.node)));
    }
    // Every text of the page that reads otherwise now is among the changes.
    for (NodeId id = 0; id < before->nodeCount(); ++id) {
      const Node& node = before->node(id);
      if (node.type == NodeType::Text && node.textKind != TextKind::RawText &&
          before->textOf(node) != doc->textOf(doc->node(id))) {
        EXPECT_NE(std::find(reported.begin(), reported.end(), id), reported.end()) << id;
      }
    }
    for (const EditJournal::AttributeChange& attribute : changes.attributes) {
      EXPECT_EQ(attribute.element, elementAddressIn(*before, attribute.node));
      // Only alt is ever set on an element here, so alt is the value every attribute change must
      // show.
      EXPECT_EQ(attribute.before, Element(before.get(), attribute.node).alt());
      EXPECT_EQ(attribute.after, Element(doc.get(), attribute.node).alt());
    }
  }
}

}  // namespace
}  // namespace tolvane::html
