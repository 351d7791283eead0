#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "html/edit_journal.h"
#include "support/outline.h"

namespace tolvane::html {
namespace {

using testing::load;

// The index-th element with the given upper-case tag name.
Element nth(Document& doc, std::string_view tag, size_t index = 0) {
  for (size_t i = 0; i < doc.length(); ++i)
    if (doc.item(i).tagName() == tag && index-- == 0) return doc.item(i);
  return {};
}

// The changes in a compact notation: "before#ordinal/count>after" for a text,
// "TAG#ordinal/count name before>after" for an attribute ("-" for no value), "reload" when needed.
std::string render(const EditJournal::Changes& changes) {
  std::string out;
  for (const auto& text : changes.texts)
    out += text.before.text + "#" + std::to_string(text.before.ordinal) + "/" +
           std::to_string(text.before.count) + ">" + text.after + " ";
  for (const auto& attribute : changes.attributes)
    out += attribute.element.tag + "#" + std::to_string(attribute.element.ordinal) + "/" +
           std::to_string(attribute.element.count) + " " + attribute.name + " " +
           attribute.before.value_or("-") + ">" + attribute.after.value_or("-") + " ";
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
    {"second_copy_of_a_text", "<p>A</p><p>B</p><p>A</p>",
     [](Document& d) { nth(d, "P", 2).replaceAdjacentText(Adjacent::AfterBegin, "X"); }, "A#1/2>X "},
    {"every_copy_of_a_group", "<p>A</p><p>A</p>",
     [](Document& d) {
       nth(d, "P", 0).replaceAdjacentText(Adjacent::AfterBegin, "B");
       nth(d, "P", 1).replaceAdjacentText(Adjacent::AfterBegin, "B");
     },
     "A#0/2>B A#1/2>B "},
    // The browser still shows the first paragraph as "A": the third is its first "B" but one.
    {"nodes_counted_by_the_text_on_view", "<p>A</p><p>B</p><p>B</p>",
     [](Document& d) {
       nth(d, "P", 0).replaceAdjacentText(Adjacent::AfterBegin, "B");
       nth(d, "P", 2).replaceAdjacentText(Adjacent::AfterBegin, "C");
     },
     "A#0/1>B B#1/2>C "},
    {"first_text_kept_over_later_edits", "<p>A</p>",
     [](Document& d) {
       nth(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "B");
       nth(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "C");
     },
     "A#0/1>C "},
    {"text_after_an_end_tag", "<p><b>x</b> A</p>",
     [](Document& d) { nth(d, "B").replaceAdjacentText(Adjacent::AfterEnd, " Z"); }, " A#0/1> Z "},
    {"page_title", "<title>Old</title><p>Old</p>", [](Document& d) { d.setTitle("New"); }, "Old#0/2>New "},
    {"script_code_is_left_out", "<script>var s='A'</script><p>A</p>",
     [](Document& d) { nth(d, "SCRIPT").setScriptCode("var s='B'"); }, ""},
    {"style_code_needs_a_reload", "<style>p{}</style>",
     [](Document& d) { nth(d, "STYLE").setTextContent("b{}"); }, "reload"},
    {"inserted_text_needs_a_reload", "<p><b>x</b></p>",
     [](Document& d) { nth(d, "B").replaceAdjacentText(Adjacent::AfterEnd, "new"); }, "#0/1>new reload"},
    {"changed_attribute", "<img alt=a><img alt=a>", [](Document& d) { nth(d, "IMG", 1).setAlt("b"); },
     "IMG#1/2 alt a>b "},
    {"added_attribute", "<input>", [](Document& d) { nth(d, "INPUT").setValue("v"); },
     "INPUT#0/1 value ->v "},
    {"attribute_name_in_any_case", "<img ALT=a>",
     [](Document& d) {
       nth(d, "IMG").setAttribute("Alt", "b");
       nth(d, "IMG").setAttribute("alt", "c");
     },
     "IMG#0/1 alt a>c "},
    {"no_change_no_record", "<p>A</p><img alt=a>",
     [](Document& d) {
       nth(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "A");
       nth(d, "IMG").setAlt("a");
     },
     ""},
};

class EditJournalTest : public ::testing::TestWithParam<JournalCase> {};

TEST_P(EditJournalTest, GivesTheChangesAsTheBrowserFindsThem) {
  const JournalCase& c = GetParam();
  auto doc = load(c.page);
  EditJournal journal;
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
  journal.clear();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(render(journal.changes(*doc)), "");
  doc->setEditJournal(nullptr);
  nth(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, "C");
  EXPECT_TRUE(journal.empty());
}

// The reference: a node's address counted straight from a copy of the page as it was before.
TextAddress textAddressIn(Document& before, NodeId target) {
  TextAddress address{before.textOf(before.node(target)), 0, 0};
  for (NodeId id = 0; id != kNoNode; id = before.nextInOrder(id, 0)) {
    const Node& node = before.node(id);
    if (node.type != NodeType::Text || node.textKind == TextKind::RawText ||
        before.textOf(node) != address.text)
      continue;
    if (id == target) address.ordinal = address.count;
    ++address.count;
  }
  return address;
}

ElementAddress elementAddressIn(Document& before, NodeId target) {
  ElementAddress address{before.upperName(before.node(target)), 0, 0};
  for (NodeId id : before.all()) {
    const Node& node = before.node(id);
    if (node.type != NodeType::Element || before.upperName(node) != address.tag) continue;
    if (id == target) address.ordinal = address.count;
    ++address.count;
  }
  return address;
}

TEST(EditJournal, AddressesMatchThoseCountedInThePageAsItWas) {
  std::mt19937 random(23);
  const char* words[] = {"A", "B", "C", " A", "&amp;"};
  for (int round = 0; round < 200; ++round) {
    std::string page = "<title>A</title><script>var s='A'</script>";
    for (int i = 0; i < 12; ++i) {
      const std::string word = words[random() % std::size(words)];
      page +=
          random() % 3 ? "<p>" + word + "<b>" + word + "</b>" + word + "</p>" : "<img alt='" + word + "'>";
    }
    auto doc = load(page);
    std::unique_ptr<Document> before = doc->clone();
    EditJournal journal;
    doc->setEditJournal(&journal);
    for (int edit = 0; edit < 8; ++edit) {
      const std::string word = words[random() % std::size(words)];
      Element element = doc->item(random() % doc->length());
      const std::string tag = element.tagName();
      if (tag == "IMG")
        element.setAlt(word);
      else if (tag == "P" || tag == "TITLE")
        element.replaceAdjacentText(Adjacent::AfterBegin, word);
      else if (tag == "B")
        element.replaceAdjacentText(random() % 2 ? Adjacent::AfterBegin : Adjacent::AfterEnd, word);
      else if (tag == "SCRIPT")
        element.setScriptCode("var s='" + word + "'");
    }
    SCOPED_TRACE(page);
    const EditJournal::Changes changes = journal.changes(*doc);
    EXPECT_FALSE(changes.reloadNeeded);  // only texts that are there are edited
    std::vector<NodeId> reported;
    for (const EditJournal::TextChange& text : changes.texts) {
      EXPECT_EQ(text.before, textAddressIn(*before, text.node)) << text.node;
      EXPECT_EQ(text.after, doc->textOf(doc->node(text.node)));
      reported.push_back(text.node);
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
      EXPECT_EQ(attribute.before, Element(before.get(), attribute.node).alt());
      EXPECT_EQ(attribute.after, Element(doc.get(), attribute.node).alt());
    }
  }
}

}  // namespace
}  // namespace tolvane::html
