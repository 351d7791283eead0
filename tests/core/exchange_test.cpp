/*
 * Tests the exchange of a page for translation. ExportDocument writes a text file of numbered
 * lines "<n>text</>" and a template in which each text stands as %%_n_%%. ImportDocument fills the
 * template from the text file, in the page's encoding, and can set the target language. The
 * fixture shows the page in a HeadlessView, scans it into a BlockList with ScanDocument, and
 * exports it into a temporary folder for each test. Recombine, RecombinedStart and the line-end
 * helpers are checked against plain reference versions with random input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "base/files.h"
#include "exchange/export_document.h"
#include "exchange/import_document.h"
#include "exchange/recombine.h"
#include "html/edit_journal.h"
#include "html/text_range.h"
#include "support/outline.h"
#include "support/read_file.h"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

class ExchangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folders of parallel runs and of different tests
    // apart. remove_all then clears anything a crashed earlier run left behind.
    m_folder = fs::temp_directory_path() / ("tolvane-exchange-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
  }
  void TearDown() override { fs::remove_all(m_folder); }

  std::string path(const std::string& name) const { return (m_folder / name).string(); }
  // The trailing slash matters because ExportFileNamesFor joins folder and name as they stand: the
  // folder "/out" gives "/outhello.txt".
  std::string folder() const { return m_folder.string() + "/"; }
  static std::string read(const std::string& file) { return testing::readFile(file); }
  // ASSERT_TRUE returns from the enclosing function on failure, which gtest allows only in
  // functions returning void.
  static void write(const std::string& file, std::string_view bytes) {
    ASSERT_TRUE(writeFileAtomically(file, bytes));
  }

  // Scans page (all classic views, or every flag with m_everyFlag; filter as given) and exports it as
  // pageName into the test folder.
  ExportFileNames exportPage(std::string_view page, bool filter = false,
                             const std::string& pageName = "hello.html") {
    // Each export shows a fresh document built from page.
    view.show(html::Document::fromBytes(std::string(page)));
    settings = m_everyFlag ? testing::everyFlag(filter) : testing::allViews(filter);
    // The scan adds to list, so tests that export more than once clear list first.
    ScanDocument(list, view, settings);
    // The report stays in exported, so tests can read keptRows after the call.
    exported = ExportDocument(list, view, "/site/" + pageName, folder());
    EXPECT_TRUE(exported) << exported.status.error;
    return exported.value.files;
  }

  // Exports page and imports the files again untranslated; the bytes of the page written.
  std::string roundTrip(std::string_view page, bool filter) {
    // list is cleared here because roundTrip is called again for each case.
    list.clear();
    ExportFileNames files = exportPage(page, filter);
    const Status imported = ImportDocument(files.textFile, files.templateFile, path("result.html"));
    EXPECT_TRUE(imported) << imported.error;
    return read(path("result.html"));
  }

  // Per-test folder, created in SetUp and removed in TearDown.
  fs::path m_folder;
  // When true, exportPage scans with every flag instead of the classic views.
  bool m_everyFlag = false;
  HeadlessView view;
  BlockList list;
  Result<ExportReport> exported;  // of the latest exportPage
  settings::TGlobalVars settings;
};

TEST_F(ExchangeTest, ExportWritesNumberedLinesAndATemplateWithPlaceholders) {
  const std::string page =
      "<html><head><title>Hello</title></head><body><p>Good morning</p><img alt=Sun></body></html>";
  // The text file is 13 + 20 + 11 = 44 bytes: three CR LF lines.
  ExportFileNames files = exportPage(page);
  EXPECT_EQ(files.textFile, path("hello.txt"));
  EXPECT_EQ(files.templateFile, path("hello.vexp"));
  EXPECT_EQ(read(files.textFile), "<1>Hello</>\r\n<2>Good morning</>\r\n<3>Sun</>\r\n");
  EXPECT_EQ(read(files.textFile).size(), 44u);
  EXPECT_EQ(
      read(files.templateFile),
      "<html><head><title>%%_1_%%</title></head><body><p>%%_2_%%</p><img alt=\"%%_3_%%\"></body></html>\r\n");
  // The live page is left as it was.
  EXPECT_EQ(view.currentDocument()->markup(), page);
  // Exporting writes no placeholders into the shown document, and does not mark it edited.
  EXPECT_FALSE(view.currentDocument()->edited());
}

// The export writes its placeholders into the live page only while it writes the template: the
// page's unsaved edits, its modified flag, its selection and the edits its browser has not shown
// yet are as they were, and a second export gives the same files.
TEST_F(ExchangeTest, ExportLeavesAnEditedLivePageAsItWas) {
  const std::string page =
      "<title>Hello</title><p>One</p><p>Two<b>bold</b></p><img alt=Sun><script>x='s'</script>"
      "<a onclick=\"f('go')\">link</a>";
  view.show(html::Document::fromBytes(page));
  html::Document& live = *view.currentDocument();
  // An attached journal records the edits below, so the test can check that the export adds none.
  html::EditJournal journal;
  live.setEditJournal(&journal);
  // Three unsaved changes: P's text, IMG's alt, and a selection over B's text.
  testing::first(live, "P").replaceAdjacentText(html::Adjacent::AfterBegin, "Uno");
  testing::first(live, "IMG").setAlt("Sol");
  html::TextRange range = live.createRange();
  ASSERT_TRUE(range.moveToAdjacentText(testing::first(live, "B"), html::Adjacent::AfterBegin));
  range.select();
  // Snapshots taken before the export, compared after it.
  const std::string markup = live.markup();
  const html::Selection selection = live.selection();
  const size_t journalTexts = journal.changes(live).texts.size();
  settings = testing::allViews(false);
  ScanDocument(list, view, settings);
  const Result<ExportReport> first = ExportDocument(list, view, "/site/hello.html", folder());
  ASSERT_TRUE(first) << first.status.error;
  const ExportFileNames& files = first.value.files;
  const std::string text = read(files.textFile), templateText = read(files.templateFile);
  EXPECT_NE(templateText.find("<p>%%_2_%%</p>"), std::string::npos) << templateText;
  EXPECT_EQ(live.markup(), markup);
  EXPECT_TRUE(live.edited());
  EXPECT_EQ(live.selection(), selection);
  EXPECT_EQ(journal.changes(live).texts.size(), journalTexts);
  // The one recorded attribute change is the alt set above.
  EXPECT_EQ(journal.changes(live).attributes.size(), 1u);
  // A second export from the same list must write the same bytes.
  ASSERT_TRUE(ExportDocument(list, view, "/site/hello.html", folder()));
  EXPECT_EQ(read(files.textFile), text);
  EXPECT_EQ(read(files.templateFile), templateText);
}

TEST_F(ExchangeTest, DuplicatesShareALineWithTheFilterOnly) {
  const char* page = "<p>Home</p><p>Home</p>";
  // Without the filter, each of two equal texts gets its own line.
  EXPECT_EQ(read(exportPage(page, false).templateFile), "<p>%%_1_%%</p><p>%%_2_%%</p>\r\n");
  list.clear();
  ExportFileNames files = exportPage(page, true);
  EXPECT_EQ(read(files.textFile), "<1>Home</>\r\n");
  EXPECT_EQ(read(files.templateFile), "<p>%%_1_%%</p><p>%%_1_%%</p>\r\n");
}

TEST_F(ExchangeTest, ScriptCodeThatALineCannotCarryStaysInTheTemplate) {
  // "don't ... it's" pairs two apostrophes of comments across lines: code, not a string.
  const char* page =
      "<script>// don't\nrun();\n// it's</script><p>a&lt;b</p><script>x='a<b'; y='ok'</script>";
  // Row 1 is script code a line cannot carry, so the template keeps it. Row 2's text also occurs
  // as the script string 'a<b', which stays in the template. Both rows are marked in the text file
  // and reported in keptRows.
  ExportFileNames files = exportPage(page, true);
  EXPECT_EQ(read(files.textFile),
            "<1>t run(); // it</> (stays untranslated in the page)\r\n"
            "<2>a&lt;b</> (stays untranslated in part of the page)\r\n<3>ok</>\r\n");
  EXPECT_EQ(read(files.templateFile),
            "<script>// don't\r\nrun();\r\n// it's</script><p>%%_2_%%</p><script>x='a<b'; "
            "y='%%_3_%%'</script>\r\n");
  // keptRows lists rows by their line numbers.
  EXPECT_EQ(exported.value.keptRows, (std::vector<size_t>{1, 2}));
}

// Rows whose blocks one line cannot all give back: each block a line cannot carry keeps its text in
// the template, and the row is marked and reported.
TEST_F(ExchangeTest, RowsALineCannotCarryAreMarkedAndReported) {
  struct Case {
    const char* name;
    const char* page;
    const char* text;
    const char* templateText;
  };
  // Each case leaves one row, row 1, partly or wholly in the template.
  const Case cases[] = {
      {"an end mark in a script string", "<script>s='a</>b'; t='ok'</script>",
       "<1>a</>b</> (stays untranslated in the page)\r\n<2>ok</>\r\n",
       "<script>s='a</>b'; t='%%_2_%%'</script>"},
      {"a no-break space and its name as text", "<p>a&nbsp;b</p><p>a&amp;nbspb</p>",
       "<1>a&nbsp;b</> (stays untranslated in part of the page)\r\n", "<p>%%_1_%%</p><p>a&amp;nbspb</p>"},
      {"script code first, then text", "<script>s='x&y'</script><p>x&amp;y</p><b>x&amp;y</b>",
       "<1>x&y</> (stays untranslated in part of the page)\r\n",
       "<script>s='%%_1_%%'</script><p>x&amp;y</p><b>x&amp;y</b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.clear();
    ExportFileNames files = exportPage(c.page, true);
    EXPECT_EQ(read(files.textFile), c.text);
    EXPECT_EQ(read(files.templateFile), std::string(c.templateText) + "\r\n");
    EXPECT_EQ(exported.value.keptRows, std::vector<size_t>{1});
  }
}

// The template's first line records the page's encoding only where the page put back would not tell it.
TEST_F(ExchangeTest, TheTemplateRecordsTheEncodingWhereThePageDoesNotTellIt) {
  using namespace std::string_literals;
  // A first-line comment records the encoding only for an undeclared windows-1252 page and for
  // UTF-16. A page with META charset, a page whose content attribute declares it, and valid UTF-8
  // get none.
  struct Case {
    std::string page;
    const char* templateText;
  };
  const Case cases[] = {
      {"<p>Gr\xFC\xDF"
       "e</p>\n",
       "<!--tolvane-encoding:windows-1252 declared:none-->\r\n<p>%%_1_%%</p>\r\n"},
      {"<meta charset=windows-1252><p>Gr\xFC\xDF"
       "e</p>\n",
       "<meta charset=windows-1252><p>%%_1_%%</p>\r\n"},
      {"<meta http-equiv=content-type content=\"text/html; charset=windows-1252\"><p>\xFC</p>\n",
       "<meta http-equiv=content-type content=\"%%_1_%%\"><p>%%_2_%%</p>\r\n"},
      {"<p>Gr\xC3\xBC\xC3\x9F"
       "e</p>\n",
       "<p>%%_1_%%</p>\r\n"},
      {"\xFF\xFE<\0p\0>\0\xFC\0<\0/\0p\0>\0"s,
       "<!--tolvane-encoding:utf-16le declared:none-->\r\n<p>%%_1_%%</p>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateText);
    list.clear();
    EXPECT_EQ(read(exportPage(c.page).templateFile), c.templateText);
  }
}

TEST_F(ExchangeTest, AFailedExportChangesNeitherFile) {
  write(path("hello.txt"), "<1>old</>\r\n");
  // A directory with the template's name makes the template write fail.
  fs::create_directory(path("hello.vexp"));  // in the template's way
  view.show(html::Document::fromBytes("<p>new</p>"));
  ScanDocument(list, view, testing::allViews());
  Result<ExportReport> result = ExportDocument(list, view, "/site/hello.html", folder());
  EXPECT_FALSE(result);
  EXPECT_NE(result.status.error.find(path("hello.vexp")), std::string::npos) << result.status.error;
  // The earlier text file is untouched.
  EXPECT_EQ(read(path("hello.txt")), "<1>old</>\r\n");
  // Only the old text file and the blocking directory remain, so the failed export left no other
  // file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()), 2);
}

TEST_F(ExchangeTest, AnEmptyBlockListGivesAnEmptyTextFile) {
  // A table with no text gives no rows, yet the template is still written with CR LF.
  ExportFileNames files = exportPage("<table><tr></tr></table>\n");
  EXPECT_EQ(read(files.textFile), "");
  EXPECT_EQ(read(files.templateFile), "<table><tr></tr></table>\r\n");
}

TEST_F(ExchangeTest, AMissingExportFolderIsReportedByName) {
  view.show(html::Document::fromBytes("<p>x</p>"));
  ScanDocument(list, view, settings);
  // The folder is missing; the error must name the path of the file it tried to write.
  Result<ExportReport> result = ExportDocument(list, view, "/site/a.html", folder() + "missing/");
  EXPECT_FALSE(result);
  EXPECT_NE(result.status.error.find(folder() + "missing/a"), std::string::npos) << result.status.error;
}

TEST(ExchangeFormat, FileNames) {
  struct Case {
    const char* folder;
    const char* page;
    const char* text;
  };
  // Only the part after the last dot is replaced, a name without a dot gets ".txt" added, and the
  // page's own folder is ignored.
  const Case cases[] = {
      {"/out/", "/site/hello.html", "/out/hello.txt"},  {"/out/", "/site/hello.htm", "/out/hello.txt"},
      {"/out/", "/other/hello.html", "/out/hello.txt"}, {"/out", "/site/hello.html", "/outhello.txt"},
      {"/out/", "/site/noext", "/out/noext.txt"},       {"/out/", "/site/a.b.html", "/out/a.b.txt"}};
  for (const Case& c : cases) {
    ExportFileNames names = ExportFileNamesFor(c.folder, c.page);
    EXPECT_EQ(names.textFile, c.text);
    // The template's name is the text file's name with its last four characters, ".txt", replaced
    // by ".vexp".
    EXPECT_EQ(names.templateFile, std::string(c.text).replace(std::string(c.text).size() - 4, 4, ".vexp"));
  }
}

TEST(ExchangeFormat, TextsAreWrittenAsTheTemplateTakesThem) {
  struct Case {
    const char* text;
    ExchangeContext context;
    std::optional<std::string> line;
  };
  // In Markup context &, ", <, >, a no-break space and CR LF are written as references. Verbatim
  // passes text unchanged, but refuses a line break or the "</>" end mark by returning
  // std::nullopt.
  const Case cases[] = {
      {"Tom & \"Jerry\" <b>", ExchangeContext::Markup, "Tom &amp; &quot;Jerry&quot; &lt;b&gt;"},
      {"Seite\xC2\xA0"
       "1",
       ExchangeContext::Markup, "Seite&nbsp;1"},
      {"&nbsp; stays text", ExchangeContext::Markup, "&amp;nbsp; stays text"},
      {"two\r\nlines", ExchangeContext::Markup, "two&#13;&#10;lines"},
      {"plain text", ExchangeContext::Markup, "plain text"},
      {"a < b && \"c\"\xC2\xA0", ExchangeContext::Verbatim, "a < b && \"c\"\xC2\xA0"},
      {"t\nrun(); // it", ExchangeContext::Verbatim, std::nullopt},
      {"a</>b", ExchangeContext::Verbatim, std::nullopt},
      {"a</>b", ExchangeContext::Markup, "a&lt;/&gt;b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ExchangeText(c.text, c.context), c.line);
  }
  using namespace std::string_literals;
  // A NUL byte makes even Markup text impossible to carry.
  EXPECT_EQ(ExchangeText("a\0b"s, ExchangeContext::Markup), std::nullopt);
}

TEST(Recombine, FirstLineVariations) {
  struct Case {
    const char* line;
    const char* result;
  };
  const Case cases[] = {{"<1>Hallo</>", "[Hallo]"},
                        {"<1>Hallo", "[]"},
                        {"<1>Hallo</> Welt", "[Hallo]"},
                        {"<01>Hallo</>", "[>Hallo]"},
                        {"<1></>", "[]"},
                        {"<1>a</>b</>", "[a]"},
                        {"", "[]"},
                        {"<1", "[]"},
                        {"<1></", "[]"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(Recombine("[%%_1_%%]", {c.line}), c.result);
  }
}

TEST(Recombine, ShiftedMissingAndSurplusLines) {
  const std::string tmpl = "%%_1_%%|%%_2_%%|%%_3_%%";
  EXPECT_EQ(Recombine(tmpl, {"<1>a</>", "<2>b</>", "<3>c</>"}), "a|b|c");
  // Lines count by position, not by their mark: the second line, "<3>c</>", fills placeholder 2.
  // No third line exists, so %%_3_%% stays.
  EXPECT_EQ(Recombine(tmpl, {"<1>a</>", "<3>c</>"}), "a|c|%%_3_%%");          // a deleted line
  // The empty second line empties placeholder 2. The third line, "<2>b</>", has the same mark
  // length as "<3>", so its text "b" fills placeholder 3.
  EXPECT_EQ(Recombine(tmpl, {"<1>a</>", "", "<2>b</>", "<3>c</>"}), "a||b");  // an empty line inserted
  EXPECT_EQ(Recombine(tmpl, {"<1>a</>", "<2>b</>", "<3>c</>", "<4>d</>", ""}), "a|b|c");
  EXPECT_EQ(Recombine(tmpl, {}), tmpl);
  // %%_10_%% is not matched by %%_1_%%, and every occurrence of a placeholder is filled.
  EXPECT_EQ(Recombine("%%_1_%% %%_10_%% %%_1_%%", {"<1>one</>"}), "one %%_10_%% one");
}

TEST(Recombine, PlaceholdersInsideTextsAreFilledByLaterLinesOnly) {
  std::vector<std::string_view> lines = {"<1>x</>", "<2>[%%_3_%%|%%_1_%%]</>", "<3>three</>"};
  // Step 2 inserts "[%%_3_%%|%%_1_%%]". Step 3 then fills %%_3_%% with "three", but step 1 has
  // already run, so %%_1_%% stays.
  EXPECT_EQ(Recombine("%%_2_%%", lines), "[three|%%_1_%%]");
  EXPECT_EQ(Recombine("%%_2_%%", {"<1>x</>", "<2>%%_2_%%</>"}), "%%_2_%%");
  // A placeholder that forms only where an inserted text meets the template.
  EXPECT_EQ(Recombine("%%_%%_1_%%2_%%", {"<1></>", "<2>two</>"}), "two");
}

// The start of the result is the start of the whole, also where a later placeholder decides that
// the steps must be taken one by one (here two overlap: step 1 takes "%%_1_%%" out of "%%_2_%%").
TEST(Recombine, StartIsTheStartOfTheWhole) {
  struct Case {
    const char* tmpl;
    std::vector<std::string_view> lines;
    size_t length;
    const char* start;
  };
  // In "%%_2_%%_1_%%", step 1 finds %%_1_%% at index 5 and gives "%%_2_x". Step 2 then finds no
  // %%_2_%%, so the first character is "%".
  const Case cases[] = {{"%%_1_%%|%%_2_%%", {"<1>one</>", "<2>two</>"}, 5, "one|t"},
                        {"%%_1_%%|%%_2_%%", {"<1>one</>", "<2>two</>"}, 100, "one|two"},
                        {"%%_1_%%|%%_2_%%", {"<1>one</>", "<2>two</>"}, 0, ""},
                        {"%%_2_%%_1_%%", {"<1>x</>", "<2>yy</>"}, 1, "%"},
                        {"%%_2_%%|%%_2_%%_1_%%", {"<1>x</>", "<2>yy</>"}, 4, "yy|%"},
                        {"%%_%%_1_%%2_%%", {"<1></>", "<2>two</>"}, 2, "tw"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpl);
    EXPECT_EQ(RecombinedStart(c.tmpl, c.lines, c.length), c.start);
    // RecombinedStart must equal the prefix of the full result for every length, including 0 and
    // lengths past the end.
    EXPECT_EQ(Recombine(c.tmpl, c.lines).substr(0, c.length), c.start);
  }
}

TEST(ExchangeLines, LineEnds) {
  using namespace std::string_literals;
  // CR, LF and CR LF each end a line. A final line end adds no empty line.
  EXPECT_EQ(TextLines("a\r\nb\rc\nd"), (std::vector<std::string_view>{"a", "b", "c", "d"}));
  // LF followed by CR is two line ends, with an empty line between them.
  EXPECT_EQ(TextLines("a\n\rb\r\n"), (std::vector<std::string_view>{"a", "", "b"}));
  // A NUL ends the reading; nothing after it is returned.
  EXPECT_EQ(TextLines("a\0b\nc"s), (std::vector<std::string_view>{"a"}));
  EXPECT_EQ(TextLines("a\rb\rc\n\nd\re"), (std::vector<std::string_view>{"a", "b", "c", "", "d", "e"}));
  EXPECT_TRUE(TextLines("").empty());
  // Each CR, LF or CR LF becomes CR LF, and a missing final line end is added. Empty text stays
  // empty.
  EXPECT_EQ(WithCrLfLineEnds("a\rb\n\r\nc\r\rd"), "a\r\nb\r\n\r\nc\r\n\r\nd\r\n");
  EXPECT_EQ(WithCrLfLineEnds(""), "");
}

// In place, the text takes the form WithCrLfLineEnds gives it, and keeps its buffer where that has room.
TEST(ExchangeLines, LineEndsInPlace) {
  std::mt19937 random(32);
  const char letters[] = {'a', 'b', '\r', '\n', '\0'};
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    // Short random strings of letters, CR, LF and NUL cover every pairing of line ends.
    for (size_t n = random() % 12; n > 0; --n) text += letters[random() % std::size(letters)];
    std::string converted = text;
    ToCrLfLineEnds(converted);
    ASSERT_EQ(converted, WithCrLfLineEnds(text)) << "round " << round;
  }
  std::string roomy = "a\nb\rc";
  // With room reserved in advance, the in-place conversion must not reallocate, which the pointer
  // check shows.
  roomy.reserve(64);
  const char* buffer = roomy.data();
  ToCrLfLineEnds(roomy);
  EXPECT_EQ(roomy, "a\r\nb\r\nc\r\n");
  EXPECT_EQ(roomy.data(), buffer);
}

// The steps one by one, exactly as they read: the reference for the fast recombination.
std::string stepByStepReference(std::string text, const std::vector<std::string>& lines) {
  for (size_t k = 1; k <= lines.size(); ++k) {
    const std::string& line = lines[k - 1];
    const std::string placeholder = "%%_" + std::to_string(k) + "_%%";
    const size_t mark = std::to_string(k).size() + 2;
    const size_t end = line.find("</>");
    // The entry is empty when "</>" is missing or does not come after the mark.
    std::string entry = end == std::string::npos || end <= mark ? "" : line.substr(mark, end - mark);
    std::string next;
    size_t cursor = 0, at;
    // The scan runs over the text before this step, so an inserted entry is never rescanned in the
    // same step.
    while ((at = text.find(placeholder, cursor)) != std::string::npos) {
      next += text.substr(cursor, at - cursor) + entry;
      cursor = at + placeholder.size();
    }
    text = next + text.substr(cursor);
  }
  return text;
}

TEST(Recombine, AgreesWithTheStepByStepReference) {
  std::mt19937 random(2026);
  // A separate generator for lengths, so drawing a length does not shift the sequence that builds
  // templates and lines.
  std::mt19937 lengths(7);
  const char* pieces[] = {"%%_1_%%", "%%_2_%%", "%%_3_%%", "%%_12_%%", "%%_",      "_%%",
                          "%",       "%%",      "_",       "1",        "2",        "0",
                          "text ",   "<p>",     "</>",     "<1>",      "%%_01_%%", "%%_4_%%"};
  auto piecesText = [&](int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += pieces[random() % std::size(pieces)];
    return s;
  };
  for (int round = 0; round < 100000; ++round) {
    std::string tmpl = piecesText(static_cast<int>(random() % 12));
    std::vector<std::string> lines(random() % 6);
    // About four in five lines get their own mark and three in four get the end mark, so malformed
    // lines occur too.
    for (size_t k = 0; k < lines.size(); ++k)
      lines[k] = (random() % 5 ? "<" + std::to_string(k + 1) + ">" : std::string()) +
                 piecesText(random() % 4) + (random() % 4 ? "</>" : "");
    std::vector<std::string_view> views(lines.begin(), lines.end());
    std::string described = tmpl;
    for (const std::string& line : lines) described += " | " + line;
    const std::string expected = stepByStepReference(tmpl, lines);
    ASSERT_EQ(Recombine(tmpl, views), expected) << "round " << round << ": " << described;
    // The start alone, as the export reads it, of every length up to the whole and beyond.
    const size_t length = lengths() % (expected.size() + 2);
    ASSERT_EQ(RecombinedStart(tmpl, views, length), expected.substr(0, length))
        << "round " << round << ", length " << length << ": " << described;
  }
}

TEST_F(ExchangeTest, ImportPutsTheTranslationIntoTheTemplate) {
  write(path("hello.txt"), "<1>Hallo</>\r\n<2>Guten Morgen & mehr</>\r\n<3>Sonne</>\r\n");
  write(path("hello.vexp"), "<title>%%_1_%%</title>\n<p>%%_2_%%</p><img alt=\"%%_3_%%\">");
  const Status imported = ImportDocument(path("hello.txt"), path("hello.vexp"), path("hallo.htm"));
  ASSERT_TRUE(imported) << imported.error;
  // Template LF becomes CR LF and a final CR LF is added. The translated "&" is inserted as it
  // stands.
  EXPECT_EQ(read(path("hallo.htm")),
            "<title>Hallo</title>\r\n<p>Guten Morgen & mehr</p><img alt=\"Sonne\">\r\n");
}

TEST_F(ExchangeTest, ImportOfMissingOrUnwritableFiles) {
  write(path("a.txt"), "<1>x</>\r\n");
  write(path("a.vexp"), "%%_1_%%");
  // When both files are missing, the text file is the one reported.
  for (const auto& [text, templateFile, missing] : {std::tuple{"none.txt", "a.vexp", "none.txt"},
                                                    {"a.txt", "none.vexp", "none.vexp"},
                                                    {"none.txt", "none.vexp", "none.txt"}}) {
    const Status imported = ImportDocument(path(text), path(templateFile), path("o.html"));
    EXPECT_EQ(imported.kind, Status::Kind::Missing);
    EXPECT_EQ(imported.error, path(missing));
  }
  // No output file is created when an input is missing.
  EXPECT_FALSE(fs::exists(path("o.html")));
  const Status failed = ImportDocument(path("a.txt"), path("a.vexp"), path("no/such/o.html"));
  // An output that cannot be written reports Failed, with its path in the error.
  EXPECT_EQ(failed.kind, Status::Kind::Failed);
  EXPECT_NE(failed.error.find(path("no/such/o.html")), std::string::npos);
  write(path("empty.txt"), "");
  write(path("lf.vexp"), "a\nb");
  // An empty text file leaves the template as it is, only with CR LF line ends.
  ImportDocument(path("empty.txt"), path("lf.vexp"), path("o.html"));
  EXPECT_EQ(read(path("o.html")), "a\r\nb\r\n");
}

TEST_F(ExchangeTest, ImportWritesTheEncodingThePageDeclares) {
  write(path("p.txt"),
        "<1>Gr\xC3\xBC\xC3\x9F"
        "e \xE2\x82\xAC \xC4\x81</>\r\n");
  write(path("p.vexp"), "<meta charset=windows-1252><p>%%_1_%%</p>");
  ASSERT_TRUE(ImportDocument(path("p.txt"), path("p.vexp"), path("p.html")));
  // The page declares windows-1252, so ü, ß and € are written as single bytes. ā has no byte in
  // windows-1252 and becomes "&#257;".
  EXPECT_EQ(read(path("p.html")),
            "<meta charset=windows-1252><p>Gr\xFC\xDF"
            "e \x80 &#257;</p>\r\n");
  auto page = html::Document::fromBytes(read(path("p.html")));
  EXPECT_EQ(page->encoding(), "windows-1252");
}

TEST_F(ExchangeTest, ImportMarksThePageAsWrittenInTheTargetLanguage) {
  struct Case {
    const char* templateText;
    const char* target;
    const char* expected;
  };
  // An existing lang is replaced, with quotes. Hebrew also sets dir to "rtl". A lang that differs
  // only in case is kept as written. A page with no HTML element, or an empty target, is left
  // unchanged.
  const Case cases[] = {
      {"<html lang=en><meta charset=windows-1252><p>%%_1_%%</p></html>", "de",
       "<html lang=\"de\"><meta charset=windows-1252><p>Gr\xFCn</p></html>\r\n"},
      {"<!DOCTYPE html>\n<HTML dir=ltr>\n<p>%%_1_%%</p>", "he",
       "<!DOCTYPE html>\r\n<HTML dir=\"rtl\" lang=\"he\">\r\n<p>Gr\xC3\xBCn</p>\r\n"},
      {"<html lang=DE><p>%%_1_%%</p>", "de", "<html lang=DE><p>Gr\xC3\xBCn</p>\r\n"},
      {"<p>%%_1_%%</p>", "de", "<p>Gr\xC3\xBCn</p>\r\n"},
      {"<html lang=en><p>%%_1_%%</p>", "", "<html lang=en><p>Gr\xC3\xBCn</p>\r\n"},
  };
  write(path("t.txt"), "<1>Gr\xC3\xBCn</>\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateText);
    write(path("t.vexp"), c.templateText);
    ASSERT_TRUE(ImportDocument(path("t.txt"), path("t.vexp"), path("t.html"), c.target));
    EXPECT_EQ(read(path("t.html")), c.expected);
  }
}

TEST_F(ExchangeTest, ImportOfAUtf16PageMarksItInItsOwnEncoding) {
  // The explicit length of 40 keeps the NUL bytes: a 2-byte mark plus 19 characters of 2 bytes
  // each.
  const std::string page("\xFF\xFE<\0h\0t\0m\0l\0 \0l\0a\0n\0g\0=\0e\0n\0>\0<\0p\0>\0H\0i\0", 40);
  ExportFileNames files = exportPage(page);
  write(files.textFile, "<1>\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85</>\r\n");
  ASSERT_TRUE(ImportDocument(files.textFile, files.templateFile, path("result.html"), "ar"));
  auto result = html::Document::fromBytes(read(path("result.html")));
  EXPECT_EQ(result->encoding(), "utf-16le");
  // The page is written back as UTF-16LE. Arabic replaces lang and adds dir="rtl".
  EXPECT_EQ(result->markupText(), "<html lang=\"ar\" dir=\"rtl\"><p>\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85\r\n");
}

TEST_F(ExchangeTest, ExportThenImportGivesThePageBack) {
  // Each fixture page is exported in four ways (classic views or every flag, each with and without
  // the filter), imported untranslated, and compared by content.
  for (const auto& entry : fs::directory_iterator(TOLVANE_FIXTURES)) {
    SCOPED_TRACE(entry.path().filename().string());
    std::string bytes = read(entry.path().string());
    for (const bool everyFlag : {false, true}) {
      SCOPED_TRACE(everyFlag ? "every flag" : "classic views");
      m_everyFlag = everyFlag;
      for (const bool filter : {false, true}) {
        list.clear();
        ExportFileNames files = exportPage(bytes, filter, entry.path().filename().string());
        ASSERT_TRUE(ImportDocument(files.textFile, files.templateFile, path("result.html")));
        auto original = html::Document::fromBytes(bytes);
        auto result = html::Document::fromBytes(read(path("result.html")));
        EXPECT_EQ(testing::contentOf(*result), testing::contentOf(*original));
      }
    }
  }
}

// Translations the page's encoding cannot hold are escaped as their place reads them, and the page
// is written in the encoding the translated page reads in.
TEST_F(ExchangeTest, ImportWritesTranslationsForTheirPlaceAndEncoding) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    const char* templateText;
    const char* text;
    std::string page;  // written
  };
  const Case cases[] = {
      {"script, style, attribute and text in windows-1252",
       "<meta "
       "charset=windows-1252><script>alert('%%_1_%%')</script><style>p:after{content:\"%%_1_%%\"}</style>"
       "<p title=\"%%_1_%%\" onclick=\"f('%%_1_%%')\">%%_1_%%</p>",
       "<1>Dzie\xC5\x84 \xF0\x9F\x98\x80 \xC3\xA9</>",
       "<meta charset=windows-1252><script>alert('Dzie\\u0144 \\uD83D\\uDE00 \xE9')</script>"
       "<style>p:after{content:\"Dzie\\144  \\1F600  \xE9\"}</style>"
       "<p title=\"Dzie&#324; &#128512; \xE9\" onclick=\"f('Dzie&#324; &#128512; \xE9')\">Dzie&#324; "
       "&#128512; "
       "\xE9</p>\r\n"},
      {"a script inside SVG is markup",
       "<meta charset=windows-1252><svg><script>f('%%_1_%%')</script></svg><p title=\"%%_1_%%\">",
       "<1>\xC5\x84</>",
       "<meta charset=windows-1252><svg><script>f('&#324;')</script></svg><p title=\"&#324;\">\r\n"},
      {"iso-2022-jp", "<meta charset=iso-2022-jp><script>s='%%_1_%%'</script><p>%%_1_%%</p>",
       "<1>\xE3\x81\x93\xC3\xA4</>",
       "<meta charset=iso-2022-jp><script>s='\x1B$B$3\x1B(B\\u00E4'</script><p>\x1B$B$3\x1B(B&#228;</p>\r\n"},
      {"the recorded encoding while the declaration stays",
       "<!--tolvane-encoding:windows-1252 declared:none-->\r\n<p>%%_1_%%</p>", "<1>\xC3\xA9</>",
       "<p>\xE9</p>\r\n"},
      {"the translated declaration",
       "<!--tolvane-encoding:windows-1252 declared:none-->\r\n<meta http-equiv=content-type "
       "content=\"%%_1_%%\">"
       "<p>%%_2_%%</p>",
       "<1>text/html; charset=utf-8</>\r\n<2>\xC3\xA9</>",
       "<meta http-equiv=content-type content=\"text/html; "
       "charset=utf-8\"><p>\xC3\xA9</p>\r\n"},
      {"a declaration no codec writes becomes utf-8",
       "<meta http-equiv=content-type content=\"%%_1_%%\"><p>%%_2_%%</p>",
       "<1>text/html; charset=iso-2022-kr</>\r\n<2>\xC3\xA9</>",
       "<meta http-equiv=content-type "
       "content=\"text/html; charset=utf-8\"><p>\xC3\xA9</p>\r\n"},
      {"the record counts only as the very first line",
       "<p>%%_1_%%</p>\r\n<!--tolvane-encoding:windows-1252 declared:none-->", "<1>\xC3\xA9</>",
       "<p>\xC3\xA9</p>\r\n<!--tolvane-encoding:windows-1252 declared:none-->\r\n"},
      {"a record with LF", "<!--tolvane-encoding:utf-16le declared:none-->\n<p>%%_1_%%</p>", "<1>\xC3\xA9</>",
       "\xFF\xFE<\0p\0>\0\xE9\0<\0/\0p\0>\0\r\0\n\0"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write(path("t.vexp"), c.templateText);
    write(path("t.txt"), c.text);
    ASSERT_TRUE(ImportDocument(path("t.txt"), path("t.vexp"), path("t.html")));
    EXPECT_EQ(read(path("t.html")), c.page);
  }
}

// Pages in several encodings and with texts in several contexts: put back untranslated, each reads
// as it did, in the encoding it was read in.
TEST_F(ExchangeTest, ExportThenImportGivesThePageBackInItsEncoding) {
  using namespace std::string_literals;
  // A page that declares charset near byte 1024: its LF line ends become CR LF in the template,
  // which moves the declaration out of the first 1024 bytes.
  auto declaredAtTheLimit = [](const std::string& charset) {
    // Fillers of 16 bytes are added while the META still ends within the first 1024 bytes. Every
    // line ends in LF, so the CR LF the template adds pushes the META past that limit.
    std::string page = "<html>\n<head>\n";
    const std::string meta = "<meta charset=\"" + charset + "\">\n";
    const std::string filler = "<!-- filler -->\n";
    while (page.size() + filler.size() + meta.size() <= 1024) page += filler;
    return page + meta + "</head><body><p>\xE9t\xE9 \xB1</p></body></html>\n";
  };
  struct Case {
    const char* name;
    std::string page;
    const char* encoding;  // of the page written
  };
  // Each case gives the encoding the page written back must be read in, which can differ from its
  // declaration (see the near-1024 cases).
  const Case cases[] = {
      {"no-break spaces in text and attributes",
       "<p>Seite&nbsp;1 <img alt=\"Seite&nbsp;1\"> <img alt=\"10\xC2\xA0"
       "000 km\"> "
       "<input value=\"a&nbsp;=b\"> x&nbsp;</p>\n",
       "utf-8"},
      {"a no-break space written as text stays text", "<p>a&amp;nbsp;b</p><img alt=\"&amp;nbsp;=1\">\n",
       "utf-8"},
      {"a script string's no-break space",
       "<meta charset=windows-1252><script>s='a\xA0"
       "b';</script>\n",
       "windows-1252"},
      {"plaintext is read as it stands",
       "<p>x</p><plaintext>a & b\xC2\xA0"
       "c <b>\n",
       "utf-8"},
      {"iso-2022-jp",
       "<meta charset=\"iso-2022-jp\"><title>\x1B$B$3$s$K$A$O\x1B(B</title><p>\x1B$B$3\x1B(B</p>\n",
       "iso-2022-jp"},
      {"iso-2022-kr, read as windows-1252", "<meta charset=\"iso-2022-kr\"><title>\xE4\xF6</title>\n",
       "windows-1252"},
      {"iso-2022-cn, read as windows-1252", "<meta charset=\"iso-2022-cn\"><p>\xE4\xF6</p>\n",
       "windows-1252"},
      {"hz-gb-2312, read as windows-1252", "<meta charset=\"hz-gb-2312\"><p>\xE4\xF6</p>\n", "windows-1252"},
      {"undeclared windows-1252",
       "<p>Gr\xFC\xDF"
       "e</p>\n",
       "windows-1252"},
      {"a reference hides the declaration from the prescan",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset&#61;iso-8859-2\"><p>\xC5\x82</p>\n",
       "utf-8"},
      {"a declaration in a translated META content",
       "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1250\"><p>\xB9</p>\n",
       "windows-1250"},
      {"windows-1252 declared near byte 1024", declaredAtTheLimit("iso-8859-1"), "windows-1252"},
      // No encoding but UTF-8 is read without a declaration in the prescan: a byte order mark keeps it.
      {"iso-8859-2 declared near byte 1024", declaredAtTheLimit("iso-8859-2"), "utf-8"},
      {"UTF-8 byte order mark before another declaration",
       "\xEF\xBB\xBF<meta charset=windows-1252><p>\xC3\xA9</p>\n", "utf-8"},
      {"shift_jis", "<meta charset=shift_jis><p>\x82\xA0</p><script>s='\x82\xA0'</script>\n", "shift_jis"},
      {"bytes windows-874 does not define",
       "<meta charset=\"windows-874\"><script>x=\"\xDB\"</script><p>a\xDB\n", "windows-874"},
      {"a byte windows-874 does not define in a script string",
       "<meta charset=\"windows-874\"><script>x='a\xDB'; y='b'</script>\n", "windows-874"},
      {"a NUL in a script string of a windows-1252 page",
       "<meta charset=windows-1252><script>x='a\0b'</script><p onclick=\"f('c\0d')\">e\0f</p>\n"s,
       "windows-1252"},
      {"UTF-16LE", "\xFF\xFE<\0p\0>\0\xAC\x20<\0/\0p\0>\0\n\0"s, "utf-16le"},
      {"UTF-16BE", "\xFE\xFF\0<\0p\0>\x20\xAC\0<\0/\0p\0>\0\n"s, "utf-16be"},
  };
  for (const Case& c : cases) {
    for (bool filter : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (filter ? ", filter on" : ""));
      // Each page is exported and imported twice, once with the filter and once without.
      const std::string bytes = roundTrip(c.page, filter);
      auto result = html::Document::fromBytes(bytes);
      EXPECT_EQ(result->encoding(), c.encoding);
      // The result must read like the original page, loaded the usual way.
      EXPECT_EQ(testing::contentOf(*result), testing::contentOf(*testing::load(c.page)));
      if (std::string_view(c.encoding).starts_with("utf-16")) {
        // UTF-16 pages keep their two byte order mark bytes at the front.
        EXPECT_EQ(bytes.substr(0, 2), c.page.substr(0, 2));
      }
    }
  }
}

// A page may hold NUL bytes; the template keeps them, and the page after them comes back too.
TEST_F(ExchangeTest, PagesWithNulBytesComeBackWhole) {
  using namespace std::string_literals;
  const std::string pages[] = {
      "<p>one\0two</p><p>after</p>\n"s,
      "<hea\0d><p>in a tag name</p><p>after</p>\n"s,
      "<p title=\"a\0b\">in a value</p><p>after</p>\n"s,
      "<script>var s = 'a\0b';</script><p>after</p>\n"s,
      // The placeholder takes away the "<script" that the code's own "</script>" closes.
      "<script><!--\r\na('<script>');\0 x </script> y('z')\r\n</script><p>after</p>\n"s,
      // A NUL in a text that keeps it (CDATA) would end the text file's reading there.
      "<svg><!--c--><![CDATA[ a\0b ]]></svg><p>after</p>\n"s,
      "<!-- a\0b --><p>after</p>\n"s,
  };
  for (const std::string& page : pages) {
    // The trace shows the page's content, since the raw bytes hold NUL.
    SCOPED_TRACE(testing::contentOf(*testing::load(page)));
    // The list is cleared because each page gets its own export.
    list.clear();
    ExportFileNames files = exportPage(page);
    ASSERT_TRUE(ImportDocument(files.textFile, files.templateFile, path("result.html")));
    auto result = html::Document::fromBytes(read(path("result.html")));
    EXPECT_EQ(testing::contentOf(*result), testing::contentOf(*testing::load(page)));
  }
}

}  // namespace
}  // namespace tolvane
