#include <gtest/gtest.h>

#include <random>

#include "html/edit_journal.h"
#include "html/text_range.h"
#include "html/trial_edits.h"
#include "support/outline.h"

namespace tolvane::html {
namespace {

using testing::load;
using testing::outline;

const char* const kWords[] = {"A", "B", "", " A ", "&amp;", "x'y"};

// One random edit of the kinds the write-back makes: adjacent texts (also where there is no text
// node yet), attributes that exist or are added, script code, the title, the selection.
void editAtRandom(Document& doc, std::mt19937& random) {
  const std::string word = kWords[random() % std::size(kWords)];
  Element element = doc.item(random() % doc.length());
  switch (random() % 6) {
    case 0:
      element.replaceAdjacentText(random() % 2 ? Adjacent::AfterBegin : Adjacent::AfterEnd, word);
      break;
    case 1:
      element.setAlt(word);
      break;
    case 2:
      element.setAttribute(random() % 2 ? "title" : "onclick", "f('" + word + "')");
      break;
    case 3:
      element.setScriptCode("var s='" + word + "'");
      break;
    case 4:
      doc.setTitle(word);
      break;
    default: {
      TextRange range = doc.createRange();
      if (range.moveToAdjacentText(element, Adjacent::AfterEnd)) range.select();
    }
  }
}

// Everything a document shows of itself, and what its journal reports.
std::string stateOf(Document& doc, const EditJournal& journal) {
  std::string state = doc.markup() + "|" + doc.templateText() + "|" + outline(doc) + "|" +
                      std::to_string(doc.edited()) + "|" + std::to_string(doc.nodeCount()) + "|";
  const EditJournal::Changes changes = journal.changes(doc);
  for (const auto& text : changes.texts) state += std::to_string(text.node) + ">" + text.after + " ";
  for (const auto& attribute : changes.attributes)
    state += std::to_string(attribute.node) + attribute.name + attribute.before.value_or("-") + ">" +
             attribute.after.value_or("-") + " ";
  return state + (changes.reloadNeeded ? "reload" : "");
}

// Whatever is edited during a trial, the document afterwards is the one it was, and it goes on
// being edited exactly as a copy that never had the trial.
TEST(TrialEdits, LeaveTheDocumentAsItWasAndEditableAsBefore) {
  std::mt19937 random(5);
  for (int round = 0; round < 300; ++round) {
    std::string page = "<title>T</title><script>var s='A'</script>";
    for (int i = 0; i < 8; ++i)
      page += random() % 3 ? "<p>A<b>B</b>C</p><br>" : "<img alt='A' title=t><p></p>";
    SCOPED_TRACE(page);
    auto doc = load(page);
    for (int edit = random() % 4; edit > 0; --edit) editAtRandom(*doc, random);
    auto copy = doc->clone();
    EditJournal journal, copyJournal;
    doc->setEditJournal(&journal);
    copy->setEditJournal(&copyJournal);
    std::mt19937 same = random;
    editAtRandom(*doc, same);
    editAtRandom(*copy, random);
    const std::string expected = stateOf(*copy, copyJournal);
    {
      TrialEdits trial(*doc);
      for (int edit = 0; edit < 12; ++edit) editAtRandom(*doc, random);
    }
    ASSERT_EQ(stateOf(*doc, journal), expected);
    ASSERT_EQ(doc->selection(), copy->selection());
    std::mt19937 after = random;
    for (int edit = 0; edit < 4; ++edit) editAtRandom(*doc, after);
    for (int edit = 0; edit < 4; ++edit) editAtRandom(*copy, random);
    ASSERT_EQ(stateOf(*doc, journal), stateOf(*copy, copyJournal));
  }
}

}  // namespace
}  // namespace tolvane::html
