// The word editor on a real, headless office, played as a translator uses it: rows selected, text
// typed in Writer, the document closed, the office quit or killed. This thread plays the GUI
// thread: it hands the recorded notifications to the editor itself.
#include <gtest/gtest.h>
#include <signal.h>

#include "support/office_fixture.h"
#include "word/word_editor.h"

namespace tolvane::word::libreoffice {
namespace {

// Answers Yes and records what reaches the program, rows named as "row 2 Beta".
class RecordingHost : public WordEditorHost {
 public:
  bool confirmTakeOver(const TargetRow& row) override {
    questions.push_back(name(row));
    return true;
  }
  void showError(std::string_view key) override { errors.emplace_back(key); }
  void bringToFront() override {}
  void applyText(TDuplTags& group, std::string_view text) override {
    applied.push_back(group.Text + " <- " + std::string(text));
    group.Text = text;
  }
  void textDropped(std::string_view text) override { dropped.emplace_back(text); }
  void textLost(const std::optional<TargetRow>& row) override { lost.push_back(row ? name(*row) : "no row"); }

  static std::string name(const TargetRow& row) {
    return "row " + std::to_string(row.number) + " " + row.text;
  }

  std::vector<std::string> questions, applied, errors, dropped, lost;
};

using Log = std::vector<std::string>;

// Rows "Row 1" to "Row 6" and an editor over them.
class EditorOnOfficeTest : public testing::OfficeFixture {
 protected:
  EditorOnOfficeTest() {
    for (int number = 1; number <= 6; ++number) {
      const std::string text = "Row " + std::to_string(number);
      auto group = std::make_unique<TDuplTags>();
      group->Text = text;
      list.addRow(BlockClass::RunningText, text, std::move(group));
    }
  }

  TDuplTags& group(size_t row) { return *list.row(row).group; }
  // Sends a row, and checks that its text arrived.
  void select(size_t row) {
    const Status outcome = editor.Edit(group(row));
    ASSERT_TRUE(outcome) << outcome.error;
    EXPECT_EQ(documentText(), group(row).Text);
  }
  // Waits until the office has reported what the user did, and hands it to the editor.
  void deliver(const std::function<bool()>& reported) {
    ASSERT_TRUE(events.waitFor(reported));
    events.deliverTo(editor);
  }

  RecordingHost host;
  BlockList list;
  TWordEditor editor{processor, host, list};
};

TEST_F(EditorOnOfficeTest, TheChangedTextComesBackTrimmedOnClose) {
  select(0);
  userTypes("  Edited in Writer\n");
  userClosesDocument();
  deliver([&] { return !events.closings.empty(); });
  EXPECT_EQ(host.questions, Log{"row 1 Row 1"});
  EXPECT_EQ(group(0).Text, "Edited in Writer");
  EXPECT_TRUE(host.errors.empty());
}

// Closing the document, or quitting the office, once must not break the selections that follow,
// and each Yes writes into the row whose text was typed over, and into no other.
TEST_F(EditorOnOfficeTest, SelectionsGoOnAfterTheDocumentWasClosedOrTheOfficeQuit) {
  enum class Kind { Select, Type, Close, Quit };
  struct Step {
    Kind kind;
    size_t row = 0;         // Select: the row sent
    const char* text = "";  // Type: what the user types over the document's text
  };
  const Step script[] = {
      {Kind::Select, 0},
      {Kind::Type, 0, "Row 1 translated"},
      {Kind::Close},
      {Kind::Select, 1},
      {Kind::Type, 0, "Row 2 translated"},
      {Kind::Select, 2},
      {Kind::Type, 0, "Row 3 translated"},
      {Kind::Quit},
      {Kind::Select, 3},
      {Kind::Type, 0, "Row 4 translated"},
      {Kind::Close},
      {Kind::Select, 4},
      {Kind::Type, 0, "Row 5 translated"},
      {Kind::Select, 5},
      {Kind::Type, 0, "Row 6 translated"},
      {Kind::Select, 0},
  };
  for (size_t i = 0; i < std::size(script); ++i) {
    SCOPED_TRACE("step " + std::to_string(i + 1));
    const Step& step = script[i];
    const size_t closings = events.closings.size();
    const int quits = events.quits;
    switch (step.kind) {
      case Kind::Select:
        ASSERT_NO_FATAL_FAILURE(select(step.row));
        break;
      case Kind::Type:
        userTypes(step.text);
        break;
      case Kind::Close:
        userClosesDocument();
        ASSERT_NO_FATAL_FAILURE(deliver([&] { return events.closings.size() > closings; }));
        break;
      case Kind::Quit:
        userQuitsOffice();
        ASSERT_NO_FATAL_FAILURE(deliver([&] { return events.quits > quits; }));
        break;
    }
  }
  EXPECT_EQ(host.questions,
            (Log{"row 1 Row 1", "row 2 Row 2", "row 3 Row 3", "row 4 Row 4", "row 5 Row 5", "row 6 Row 6"}));
  EXPECT_EQ(host.applied,
            (Log{"Row 1 <- Row 1 translated", "Row 2 <- Row 2 translated", "Row 3 <- Row 3 translated",
                 "Row 4 <- Row 4 translated", "Row 5 <- Row 5 translated", "Row 6 <- Row 6 translated"}));
  EXPECT_TRUE(host.errors.empty());
  EXPECT_TRUE(host.lost.empty());
}

// The office dies: typed text cannot be read any more, and the user is told for which row; the
// next selection starts a new office.
TEST_F(EditorOnOfficeTest, TextLostWithAKilledOfficeIsReported) {
  struct Case {
    const char* name;
    bool change;
    Log lost;
  };
  for (const Case& c : {Case{"changed", true, {"row 1 Row 1"}}, Case{"unchanged", false, {}}}) {
    SCOPED_TRACE(c.name);
    host = RecordingHost();
    ASSERT_NO_FATAL_FAILURE(select(0));
    if (c.change) userTypes("typed, then lost");
    const pid_t office = processor.session()->officeProcessId();
    ASSERT_NE(office, 0);
    const int quits = events.quits;
    ASSERT_EQ(kill(office, SIGKILL), 0);  // the soffice this test started, not yet reaped
    ASSERT_NO_FATAL_FAILURE(deliver([&] { return events.quits > quits; }));
    EXPECT_EQ(host.lost, c.lost);

    ASSERT_NO_FATAL_FAILURE(select(1));
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(host.applied.empty());
  }
}

}  // namespace
}  // namespace tolvane::word::libreoffice
