/*
 * Tests for writing edited text back into a page's HTML. Each test loads markup into a headless
 * view and scans it into a block list. It then changes blocks through ApplyText, DefineText or the
 * batch DefineTexts, and compares the resulting markup, or a fresh scan of it, with expected
 * bytes. Page bundles the view, the list, the settings and the document state that these calls
 * share. Other tests cover selecting a block, the site each kind of block is read and written by,
 * saving and loading text files with CRLF line ends, saving the document, auto-save with a target
 * language, and batch writes that must match one-by-one writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "blocks/block_locator.h"
#include "blocks/block_site.h"
#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "blocks/page_markup.h"
#include "blocks/write_back.h"
#include "editing/apply_text.h"
#include "support/outline.h"
#include "support/read_file.h"

namespace tolvane {
namespace {

using testing::allViews;

// Joins the row texts with a "|" after each one, so the rows Klicken, here and now give
// "Klicken|here|now|" and an empty list gives "". It serves both as an expected value and as a
// failure message.
std::string rowTexts(const BlockList& list) {
  std::string out;
  for (const BlockRow& row : list.rows()) out += row.text + "|";
  return out;
}

// A page in a headless view with its scanned block list.
struct Page {
  explicit Page(std::string_view markup, settings::TGlobalVars vars = allViews())
      : settings(std::move(vars)) {
    // The scan runs right after the markup is shown, so rows exist before group() or apply() is
    // called.
    view.show(html::Document::fromBytes(std::string(markup)));
    ScanDocument(list, view, settings);
  }
  // The row must be below rowCount(), and the row's group pointer is dereferenced without a check.
  TDuplTags& group(size_t row) { return *list.row(row).group; }
  Status apply(size_t row, std::string_view text) {
    // The callback rescans this same view into this same list. ApplyText may call it, for example
    // after a script-string edit, so row indices and group references taken before apply() may
    // afterwards point into a rebuilt list.
    GroupEditContext context{settings, state, [this] { ScanDocument(list, view, settings); }};
    return ApplyText(group(row), text, context);
  }
  std::string markup() { return GetPageMarkup(view); }

  HeadlessView view;
  BlockList list;
  settings::TGlobalVars settings;
  DocumentState state;
};

// One write-back case: find the row whose text is rowText, write newText into it, then compare the
// page markup and the rows of a rescan of that markup.
struct WriteCase {
  const char* name;
  const char* page;
  const char* rowText;  // the row to edit, by its text
  const char* newText;
  const char* markup;
  const char* rows;  // the rows of a new scan of the result
};

const WriteCase kWriteCases[] = {
    {"text_after_start_tag_keeps_its_spaces", "<p>Click <a href=#>here</a> now</p>", "Click", "Klicken",
     "<p>Klicken <a href=#>here</a> now</p>", "Klicken|here|now|"},
    {"text_after_end_tag", "<p>Click <a href=#>here</a>  now\n</p>", "now", "jetzt",
     "<p>Click <a href=#>here</a>  jetzt\n</p>", "Click|here|jetzt|"},
    {"markup_characters_are_text", "<p>old</p>", "old", "a < b & &nbsp c", "<p>a &lt; b &amp; &nbsp; c</p>",
     "a < b & &nbsp c|"},
    {"title", "<title> Old title </title>", "Old title", "New", "<title> New </title>", "New|"},
    {"svg_title_is_running_text_around_its_markup", "<svg><title>Icon <b>bold</b> end</title></svg>", "Icon",
     "Symbol", "<svg><title>Symbol <b>bold</b> end</title></svg>", "Symbol|bold|end|"},
    {"meta_content", "<meta name=description content=\"Describe\">", "Describe", "Beschreiben",
     "<meta name=description content=\"Beschreiben\">", "Beschreiben|"},
    {"image_alt", "<img src=a.png alt='Logo'>", "Logo", "Zeichen", "<img src=a.png alt=\"Zeichen\">",
     "Zeichen|"},
    {"input_value", "<input type=submit value=Send>", "Send", "Senden",
     "<input type=submit value=\"Senden\">", "Senden|"},
    {"image_input_takes_alt", "<input type=image alt=Go src=go.png>", "Go", "Los",
     "<input type=image alt=\"Los\" src=go.png>", "Los|"},
    {"text_after_br", "a<br>\nline two", "line two", "Zeile zwei", "a<br>\nZeile zwei", "a|Zeile zwei|"},
    {"script_string_keeps_the_code_layout", "<script>\n  say('Hello ', 'World');\n</script>", "World", "Welt",
     "<script>\n  say('Hello ', 'Welt');\n</script>", "Hello|Welt|"},
    {"apostrophes_in_script_strings_are_escaped", "<script>a('one'); b('two')</script>", "one", "it's",
     "<script>a('it\\u0027s'); b('two')</script>", "it\\u0027s|two|"},
    {"nbsp_in_a_script_string_is_code", "<script>w('Weiter&nbsp;&raquo;')</script>", "Weiter&nbsp;&raquo;",
     "Next&nbsp;&raquo;", "<script>w('Next&nbsp;&raquo;')</script>", "Next&nbsp;&raquo;|"},
    {"nbsp_in_an_event_string_is_code", "<a onclick=\"w('Weiter&amp;nbsp; ')\">x</a>", "Weiter&nbsp;",
     "Next&nbsp;", "<a onclick=\"w('Next&amp;nbsp; ')\">x</a>", "x|Next&nbsp;|"},
    {"script_with_a_comment_opener_keeps_its_code", "<script>var a='x'; <!-- <script> --></script><p>p</p>",
     "x", "y", "<script>var a='y'; <!-- <script> --></script><p>p</p>", "y|p|"},
    {"script_string_cannot_move_the_scripts_end", "<script>w('x'); r=/<script/</script><p>p</p>", "x",
     "</SCRIPT><!--<Script>-->",
     "<script>w('<\\/SCRIPT><\\!--<\\Script>--\\>'); r=/<script/</script><p>p</p>",
     "<\\/SCRIPT><\\!--<\\Script>--\\>|p|"},
    {"event_string_is_no_script_element", "<a onclick=\"w('x')\">l</a>", "x", "</script><!--",
     "<a onclick=\"w('</script><!--')\">l</a>", "l|</script><!--|"},
    {"line_ends_around_running_text_stay", "<p>\r\n  Hello\r\n</p>", "Hello", "Hallo",
     "<p>\r\n  Hallo\r\n</p>", "Hallo|"},
    {"script_code_around_a_string_keeps_its_line_ends", "<script>\r\na('x');\r\nb('y');\r\n</script>", "x",
     "z", "<script>\r\na('z');\r\nb('y');\r\n</script>", "z|y|"},
    {"event_attribute_comes_back_whole", "<a onclick=\"if (x) { go('there'); }\">t</a>", "there", "dorthin",
     "<a onclick=\"if (x) { go('dorthin'); }\">t</a>", "t|dorthin|"},
    {"empty_text_removes_running_text", "<p>gone <b>b</b></p>", "gone", "", "<p> <b>b</b></p>", "b|"},
};

class WriteBackTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WriteBackTest, WritesTheBlockAndScansBack) {
  const WriteCase& c = GetParam();
  Page page(c.page);
  // The loop keeps the last row whose text matches. When no row matches, the assertion prints all
  // row texts.
  std::optional<size_t> row;
  for (size_t i = 0; i < page.list.rowCount(); ++i)
    if (page.list.row(i).text == c.rowText) row = i;
  ASSERT_TRUE(row) << rowTexts(page.list);
  // The Status of apply is not checked here; the markup comparison decides the case.
  page.apply(*row, c.newText);
  EXPECT_EQ(page.markup(), c.markup);
  // A new Page built from the written bytes, so the expected rows come from the markup alone and
  // not from the live edited document.
  Page again(page.markup());
  EXPECT_EQ(rowTexts(again.list), c.rows);
}

// The case name becomes the test name, so names may use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Blocks, WriteBackTest, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pages whose texts the write-back would spell otherwise: a row's own text written back must leave
// every byte, one block at a time as in a batch.
TEST(WriteBack, OwnTextsWrittenBackChangeNoByte) {
  const char* pages[] = {
      "<p>a&amp;nbsp;b <b>x</b>c&amp;nbsp;\xC2\xA0</p>",
      "<title>a&amp;nbsp;b</title><meta content='a&amp;nbsp;b'>",
      "<img alt=\"a&amp;nbsp;b\"><input value=a&amp;nbsp;b><input type=image alt=' a&amp;nbsp; '>",
      "x<br>a&amp;nbsp;b<p><!--c-->a&amp;nbsp;b</p>",
      "<script>f('a&nbsp;b', ' c\xC2\xA0 ')</script>",
      "<a onclick=\"f('a&amp;nbsp;b'); g('\xC2\xA0')\">x</a>",
  };
  for (const char* markup : pages) {
    SCOPED_TRACE(markup);
    // Each page is written twice, once through DefineTexts in one pass and once through DefineText
    // block by block, so both paths must leave every byte as it was.
    for (bool batch : {false, true}) {
      Page page(markup);
      std::vector<BlockWrite> writes;
      // Every tag of a group gets the row's text, because a group may hold several copies of the
      // same text.
      for (const BlockRow& row : page.list.rows())
        for (size_t i = 0; i < row.group->Count(); ++i) writes.push_back({&row.group->GetTag(i), row.text});
      if (batch)
        DefineTexts(writes);
      else
        for (const BlockWrite& write : writes) DefineText(*write.block, write.text);
      EXPECT_EQ(page.markup(), markup) << rowTexts(page.list);
    }
  }
}

// k counts quoted strings from 1, and an empty pair '' counts as a string. The result is nullopt
// when k is 0 or negative, when k is past the last string, when the k-th string has no closing
// quote, and when the text is empty.
TEST(WriteBack, ReplaceQuoted) {
  struct Case {
    const char* text;
    const char* replacement;
    int k;
    std::optional<std::string> result;
  };
  const Case cases[] = {{"a('x') + b('y')", "Z", 1, "a('Z') + b('y')"},
                        {"a('x') + b('y')", "Z", 2, "a('x') + b('Z')"},
                        {"a('x') + b('')", "Z", 2, "a('x') + b('Z')"},
                        {"a('x') + b('y')", "Z", 3, std::nullopt},
                        {"a('x') + b('y", "Z", 2, std::nullopt},
                        {"a('x')", "Z", 0, std::nullopt},
                        {"a('x')", "Z", -1, std::nullopt},
                        {"", "Z", 1, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " #" + std::to_string(c.k));
    EXPECT_EQ(ReplaceQuoted(c.text, c.replacement, c.k), c.result);
  }
}

TEST(WriteBack, BlocksOfAVanishedElementWriteNothing) {
  Page page("<p>text</p>");
  // A copy of the tag, so the group's own block is not altered. The ElementID is changed so that
  // it names no element in the page.
  TTag ghost = page.group(0).GetTag(0);
  ghost.ElementID = "tv_id999";
  // Writing falls back to WriteEffect::None for plain text as well as for script code, and the
  // markup stays unchanged.
  EXPECT_EQ(DefineText(ghost, "x"), WriteEffect::None);
  ghost.ScriptKind = ScriptStringKind::ScriptCode;
  EXPECT_EQ(DefineText(ghost, "x"), WriteEffect::None);
  EXPECT_EQ(page.markup(), "<p>text</p>");
}

TEST(WriteBack, ImageWithoutAltIsNotChanged) {
  Page page("<img src=a.png alt=Logo>");
  html::Document& doc = *page.view.currentDocument();
  // The last element is the image. Its alt is cleared after the scan, and DefineText must then
  // leave it empty rather than fill it in.
  doc.item(doc.length() - 1).setAlt("");
  DefineText(page.group(0).GetTag(0), "New");
  EXPECT_EQ(doc.item(doc.length() - 1).alt(), "");
}

// Selects the row's block and gives the selected text, "<IMG>" for an element as a whole, or "-".
std::string selectionAfterSelecting(std::string_view markup, size_t row) {
  Page page(markup);
  html::Document& doc = *page.view.currentDocument();
  // The selection is cleared first, so "-" means SelectBlock selected nothing rather than leaving
  // an earlier selection in place.
  doc.emptySelection();
  SelectBlock(page.group(row).GetTag(0));
  const html::Selection& s = doc.selection();
  if (s.kind == html::Selection::Kind::None) return "-";
  // An element-wide selection gives its tag name, for example "<IMG>" for the image and "<INPUT>"
  // for the input.
  if (s.kind == html::Selection::Kind::Element) return "<" + html::Element(&doc, s.element).tagName() + ">";
  return doc.createRange().text();
}

TEST(SelectBlock, SelectsTheBlocksOwnText) {
  const char* page =
      "<title>T</title><meta content=M><p>Home <b>x</b> Home</p>a<br> after break <img alt=Cap>tail"
      "<input value=Val><input><script>s('str')</script><a onclick=\"f('ev')\">link</a>";
  // Rows: T, M, Home (in P), a (after P), x, Home (after B), after break, Cap, tail, Val, str, link, ev
  struct Case {
    size_t row;
    const char* selected;
  };
  // The title, the meta content and the script string select nothing. The event string selects the
  // text of the link that carries the attribute.
  const Case cases[] = {{0, "-"},    {1, "-"},           {2, "Home"},  {3, "a"},    {4, "x"},
                        {5, "Home"}, {6, "after break"}, {7, "<IMG>"}, {8, "tail"}, {9, "<INPUT>"},
                        {10, "-"},   {11, "link"},       {12, "link"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ(selectionAfterSelecting(page, c.row), c.selected);
  }
}

// Each block the scan lists has the site that reading, writing and selecting it go by.
TEST(BlockSite, EveryBlockTheScanListsHasItsSite) {
  // The same page as the selection test, plus an image input, which gives 14 rows; its alt is read
  // as ImageAlt.
  Page page(
      "<title>T</title><meta content=M><p>Home <b>x</b> Home</p>a<br> after break <img alt=Cap>tail"
      "<input value=Val><input type=image alt=Go><script>s('str')</script><a onclick=\"f('ev')\">link</a>");
  const BlockSite expected[] = {
      BlockSite::PageTitle,    BlockSite::MetaContent,  BlockSite::TextAfterStart, BlockSite::TextAfterEnd,
      BlockSite::TextAfterStart, BlockSite::TextAfterEnd, BlockSite::TextAfterEnd,   BlockSite::ImageAlt,
      BlockSite::TextAfterEnd, BlockSite::InputValue,   BlockSite::ImageAlt,       BlockSite::ScriptString,
      BlockSite::TextAfterStart, BlockSite::EventString};
  // The count is checked first, so the loop cannot index past the expected array.
  ASSERT_EQ(page.list.rowCount(), std::size(expected)) << rowTexts(page.list);
  html::Document& doc = *page.view.currentDocument();
  for (size_t row = 0; row < std::size(expected); ++row) {
    SCOPED_TRACE(page.list.row(row).text);
    const TTag& block = page.group(row).GetTag(0);
    // SiteOf takes both the block and the element its ElementID finds in the live document.
    EXPECT_EQ(SiteOf(block, doc.elementByUniqueID(block.ElementID)), expected[row]);
  }
}

TEST(SelectBlock, TheTrailingCopyIsSelectedNotAnEarlierOne) {
  Page page("<p>Home <b>x</b> Home</p>");
  html::Document& doc = *page.view.currentDocument();
  SelectBlock(page.group(2).GetTag(0));  // " Home" after B
  // The last element is B. The selected text node must follow it, which shows the trailing " Home"
  // was chosen and not the one at the start of the paragraph.
  EXPECT_EQ(doc.node(doc.selection().start.textNode).previousSibling, doc.item(doc.length() - 1).node());
}

TEST(SelectBlock, EmptiedTextLeavesThePreviousSelection) {
  Page page("<p>one</p><p>two</p>");
  SelectBlock(page.group(1).GetTag(0));
  html::Selection before = page.view.currentDocument()->selection();
  // Blanks out text the scan found before SelectBlock runs again. The earlier selection must then
  // stay exactly as it was, compared with ==.
  page.view.currentDocument()->item(3).replaceAdjacentText(html::Adjacent::AfterBegin, "  ");
  SelectBlock(page.group(0).GetTag(0));
  EXPECT_EQ(page.view.currentDocument()->selection(), before);
}

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process ID keeps the file name apart from other runs. TearDown removes the file whether
    // or not a test created it.
    m_path =
        (std::filesystem::temp_directory_path() / ("tolvane-file-" + std::to_string(::getpid()))).string();
  }
  void TearDown() override { std::filesystem::remove(m_path); }
  std::string read() { return testing::readFile(m_path); }
  std::string m_path;
};

TEST_F(FileTest, SaveTextToFileEndsEveryLineWithCrLf) {
  using namespace std::string_literals;
  struct Case {
    std::string text, file;
  };
  // Every \r, \n or \r\n ends a line with \r\n, and the last line gets one if it lacks it. "\n\r"
  // counts as two line ends: "a\n\rb" gives "a\r\n\r\nb\r\n". An empty text gives an empty file,
  // the text stops at a NUL byte, and other bytes pass unchanged.
  const Case cases[] = {{"one line", "one line\r\n"},   {"a\r\nb\r\n", "a\r\nb\r\n"},
                        {"a\rb\nc", "a\r\nb\r\nc\r\n"}, {"a\n\rb", "a\r\n\r\nb\r\n"},
                        {"a\n\n", "a\r\n\r\n"},         {"", ""},
                        {"cut\0here"s, "cut\r\n"},      {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9\r\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(SaveTextToFile(c.text, m_path));
    EXPECT_EQ(read(), c.file);
  }
}

TEST_F(FileTest, LoadTextFromFileStopsAtNulAndReadsAMissingFileAsNoText) {
  using namespace std::string_literals;
  // The file holds a NUL byte, so loading must stop before it and give "before\r\n".
  ASSERT_TRUE(writeFileAtomically(m_path, "before\r\n\0after"s));
  Result<std::string> read = loadTextFromFile(m_path);
  ASSERT_TRUE(read) << read.status.error;
  EXPECT_EQ(read.value, "before\r\n");
  // A missing file counts as success with empty text, while a path that exists but cannot be read
  // fails with the system's message.
  read = loadTextFromFile(m_path + ".missing");
  EXPECT_TRUE(read);
  EXPECT_EQ(read.value, "");
  read = loadTextFromFile(std::filesystem::temp_directory_path().string());  // exists, cannot be read
  EXPECT_FALSE(read);
  EXPECT_NE(read.status.error.find("Is a directory"), std::string::npos) << read.status.error;
}

TEST_F(FileTest, SaveCurrentDocument) {
  Page page("<p>x</p>\r\n");
  // With no file name set, saving reports success and writes nothing.
  EXPECT_TRUE(SaveCurrentDocument(page.view, page.state));  // no file name: nothing happens
  page.state.opened(m_path);
  // edited() marks the document modified. A successful save clears the flag and writes the markup
  // byte for byte, \r\n included.
  page.state.edited("");
  ASSERT_TRUE(SaveCurrentDocument(page.view, page.state));
  EXPECT_FALSE(page.state.DocModified());
  EXPECT_EQ(read(), "<p>x</p>\r\n");

  page.state.opened("/nonexistent-folder/page.html");
  page.state.edited("");
  // A failed save names both the path and the system's reason, and the document stays modified.
  Status failed = SaveCurrentDocument(page.view, page.state);
  EXPECT_FALSE(failed);
  EXPECT_NE(failed.error.find("/nonexistent-folder/page.html"), std::string::npos);
  EXPECT_NE(failed.error.find("No such file or directory"), std::string::npos);
  EXPECT_TRUE(page.state.DocModified());
}

TEST_F(FileTest, ApplyTextChangesEveryCopySnapshotsAndSaves) {
  const std::string original = "<p>Home</p><p>Home</p><p>home</p><img alt=Home>";
  Page page(original, allViews(true));
  // The three copies of "Home" make one row and "home" makes the other, so grouping here tells
  // letter case apart.
  ASSERT_EQ(page.list.rowCount(), 2u);
  page.state.opened(m_path);
  page.settings.AutoSave = false;
  page.list.setSelectedRow(0);
  // With AutoSave off, the undo snapshot holds the page from before the edit, all copies change,
  // and no file is written.
  page.apply(0, " Start\n");
  EXPECT_EQ(page.state.ContentUndo(), original);
  // The text is written as given; the row shows it trimmed.
  EXPECT_EQ(page.markup(), "<p> Start\n</p><p> Start\n</p><p>home</p><img alt=\" Start\n\">");
  EXPECT_EQ(page.list.row(0).text, "Start");
  EXPECT_EQ(page.group(0).Text, " Start\n");
  EXPECT_TRUE(page.state.DocModified());
  EXPECT_FALSE(std::filesystem::exists(m_path));
  EXPECT_EQ(page.view.currentDocument()->createRange().text(), "Start");  // the first copy is highlighted

  page.settings.AutoSave = true;
  const std::string before = page.markup();
  // With AutoSave on, the snapshot is the markup from before this second edit. The file then
  // matches the page and the modified flag is cleared.
  ASSERT_TRUE(page.apply(0, "Anfang"));
  EXPECT_EQ(page.state.ContentUndo(), before);
  EXPECT_FALSE(page.state.DocModified());
  EXPECT_EQ(read(), page.markup());
  // The white space around the old text stays.
  EXPECT_EQ(read(), "<p> Anfang\n</p><p> Anfang\n</p><p>home</p><img alt=\" Anfang\n\">");
}

TEST_F(FileTest, AutoSaveGivesThePageTheTargetLanguage) {
  const std::string original = "<html lang=en><p>Home</p></html>";
  Page page(original);
  page.state.opened(m_path);
  page.settings.AutoSave = true;
  page.settings.TargetLanguage = "ar";
  // Auto-save writes lang and dir for the target language into the saved file, while the undo
  // snapshot keeps the page without them.
  ASSERT_TRUE(page.apply(0, "\xD8\xA8\xD9\x8A\xD8\xAA"));
  EXPECT_EQ(read(), "<html lang=\"ar\" dir=\"rtl\"><p>\xD8\xA8\xD9\x8A\xD8\xAA</p></html>");
  EXPECT_EQ(page.state.ContentUndo(), original);  // the undo gives back the page as it was
}

TEST(ApplyText, AScriptStringEditRescansTheLiveDocument) {
  Page page("<script>a('x'); b('y')</script><p>para</p>");
  page.settings.AutoSave = false;
  // Row 2 is the paragraph. This edit is only in the live page and is not saved.
  page.apply(2, "neu");  // the paragraph: no rescan, the rows stay
  // The apostrophe forces escaping inside the script, and the rescan that follows must read the
  // live page so that "neu" survives.
  page.apply(0, "it's");
  EXPECT_EQ(rowTexts(page.list), "it\\u0027s|y|neu|");  // rebuilt from the live page, the unsaved edit kept
}

TEST(ApplyText, ApplyingEveryRowsOwnTextChangesNoByte) {
  for (const auto& entry : std::filesystem::directory_iterator(TOLVANE_FIXTURES)) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string bytes = testing::readFile(entry.path().string());
    for (bool filter : {false, true}) {
      Page page(bytes, allViews(filter));
      page.settings.AutoSave = false;
      for (size_t row = 0; row < page.list.rowCount(); ++row) {
        // The text is copied before apply(), because apply() may rebuild the list and leave a
        // reference to the old row dangling.
        std::string text = page.list.row(row).text;
        page.apply(row, text);
      }
      // Every fixture file is run both with and without the filter, and writing each row's own
      // text back must reproduce the file exactly.
      EXPECT_EQ(page.markup(), bytes);
    }
  }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// Writing the strings of a script in one pass gives what writing them one after the other gives.
TEST(WriteBack, ManyBlocksAtOnceEqualOneAfterTheOther) {
  std::string page = "<script>\n";
  // With seven distinct strings over 300 lines, grouping puts many copies into each group, so one
  // batch writes many strings of the same script.
  for (int i = 0; i < 300; ++i) page += "f(' s" + std::to_string(i % 7) + " ', \"it's\");\n";
  page += "</script><p>para</p><a onclick=\"g('x','y')\">l</a>";
  Page batch(page, testing::allViews(true)), single(page, testing::allViews(true));
  std::vector<BlockWrite> writes;
  for (size_t r = 0; r < batch.list.rowCount(); ++r)
    for (size_t i = 0; i < batch.group(r).Count(); ++i) {
      // The apostrophes force escaping, which changes string lengths, so later strings in the
      // batch sit at new offsets.
      std::string text = "new " + std::to_string(r) + " 'q'";
      writes.push_back({&batch.group(r).GetTag(i), text});
      DefineText(single.group(r).GetTag(i), text);
    }
  // Only the batch result is checked; the one-by-one writes serve as the reference markup.
  EXPECT_EQ(DefineTexts(writes), WriteEffect::ScriptStringsMayHaveMoved);
  EXPECT_EQ(batch.markup(), single.markup());
  // Guards against both paths leaving the page unchanged and so agreeing trivially.
  EXPECT_NE(batch.markup(), page);
}

// The same over generated pages: strings of scripts and of several event attributes, some
// written with their own text, some changed, some left out.
TEST(WriteBack, ManyStringsAtOnceEqualOneAfterTheOtherOnGeneratedPages) {
  // Own-text entity forms, an empty string and non-ASCII bytes are mixed in, so some writes keep
  // bytes and others change them.
  const std::string strings[] = {" s1 ", "s2", "", "it", "a&amp;nbsp;b", "\xC2\xA0"};
  // A fixed seed makes every run generate the same 60 pages.
  std::mt19937 random(5);
  auto pick = [&](const auto& choices) { return choices[random() % std::size(choices)]; };
  auto code = [&](int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += "f('" + pick(strings) + "', \"it's\"); ";
    return out;
  };
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    std::string page = "<script>" + code(20) + "</script>";
    for (int element = 0; element < 3; ++element)
      page += "<a onclick=\"" + code(15) + "\" onmouseover=\"" + code(5) + "\">l</a>";
    Page batch(page, allViews(round % 2 == 0)), single(page, allViews(round % 2 == 0));
    std::vector<BlockWrite> writes;
    for (size_t r = 0; r < batch.list.rowCount(); ++r) {
      // Each block gets its own text, a new text with apostrophes, or the empty text.
      const std::string texts[] = {batch.list.row(r).text, "new " + std::to_string(r) + " 'q'", ""};
      for (size_t i = 0; i < batch.group(r).Count(); ++i) {
        // About one block in four is left out, so the batch must cope with gaps between the
        // strings it writes.
        if (random() % 4 == 0) continue;
        const std::string text = pick(texts);
        writes.push_back({&batch.group(r).GetTag(i), text});
        DefineText(single.group(r).GetTag(i), text);
      }
    }
    DefineTexts(writes);
    // ASSERT stops at the first round whose two results differ, which keeps the trace short.
    ASSERT_EQ(batch.markup(), single.markup());
  }
}

}  // namespace
}  // namespace tolvane
