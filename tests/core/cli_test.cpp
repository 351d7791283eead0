/*
 * Runs the command-line front end in-process through run() with captured output and error streams,
 * and checks exit codes (0 on success, 1 for usage errors, 2 when a named file is missing), the
 * rows printed and the messages on the error stream. Fixtures write temporary pages and settings
 * files whose names carry the process id and remove them in TearDown. The groups cover the
 * inspection commands, block listing with views, filters and tags, apply and save, export and
 * import, and the language options.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace std::string_literals;

#include "shell/cli_commands.h"

namespace tolvane::cli {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome runCli(std::vector<std::string> args) {
  std::ostringstream out, err;
  int code = run(args, "/nonexistent/tolvane-cli", out, err);
  return {code, out.str(), err.str()};
}

const std::string kFixtures = TOLVANE_FIXTURES;

TEST(Cli, UsageErrors) {
  // No arguments, a command without a page, an unknown command and one argument too many are each
  // a usage error.
  for (const auto& args :
       std::vector<std::vector<std::string>>{{}, {"info"}, {"nonsense", "x.html"}, {"info", "a", "b"}}) {
    Outcome o = runCli(args);
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("Usage:"), std::string::npos);
  }
}

TEST(Cli, MissingPageNamesTheFileAndTheReason) {
  Outcome o = runCli({"info", "/nonexistent/page.html"});
  // A missing page is exit code 2, and the message names the path together with the system's
  // reason.
  EXPECT_EQ(o.code, 2);
  EXPECT_NE(o.err.find("/nonexistent/page.html"), std::string::npos);
  EXPECT_NE(o.err.find("No such file or directory"), std::string::npos);
}

TEST(Cli, InfoElementsAndMarkup) {
  Outcome info = runCli({"info", kFixtures + "/windows1252.html"});
  EXPECT_EQ(info.code, 0);
  EXPECT_NE(info.out.find("Encoding: windows-1252\n"), std::string::npos);
  Outcome elements = runCli({"elements", kFixtures + "/misnested.html"});
  const std::string firstLines = "tv_id1\tHTML\t0\ntv_id2\tHEAD\t0\ntv_id3\tBODY\t0\n";
  EXPECT_EQ(elements.out.substr(0, firstLines.size()), firstLines);
  Outcome markup = runCli({"markup", kFixtures + "/utf16le_bom.html"});
  // The markup of a UTF-16LE page keeps its byte-order mark and two-byte characters; the s suffix
  // keeps the embedded NUL, which would otherwise end the literal.
  EXPECT_EQ(markup.out.substr(0, 4), "\xFF\xFE<\0"s);
}

}  // namespace
}  // namespace tolvane::cli

namespace tolvane::cli {
namespace {

class CliBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    m_page = std::filesystem::temp_directory_path() / ("tolvane-cli-" + std::to_string(::getpid()) + ".html");
    // The page gives each view and escape a row: a tab in the title, a repeated "Home", a
    // backslash and a CRLF, an image alt, an input value and a script string.
    std::ofstream(m_page, std::ios::binary)
        << "<title>Tab\there</title><p>Home</p><p>Home</p><p>back\\slash\r\nline</p>"
           "<img alt=Logo><input value=Field><script>x('str')</script>";
    // TearDown removes this path whether or not a test created it.
    m_ini = m_page.string() + ".ini";
  }
  void TearDown() override {
    std::filesystem::remove(m_page);
    std::filesystem::remove(m_ini);
  }
  std::filesystem::path m_page;
  std::string m_ini;
};

TEST_F(CliBlocks, RowsWithEscapesAndCounts) {
  Outcome o = runCli({"blocks", "--view=all", "--no-filter", "--settings=" + m_ini, m_page.string()});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out,
            "0\t1\tTab\\there\n0\t1\tHome\n0\t1\tHome\n0\t1\tback\\\\slash\\nline\n1\t1\tLogo\n3\t1\tField\n4"
            "\t1\tstr\n");
  EXPECT_EQ(o.err, "Text blocks: 7\nWords: 7\n");
}

TEST_F(CliBlocks, FilterViewListAndTags) {
  Outcome o =
      runCli({"blocks", "--filter", "--view=text,scripts", "--tags", "--settings=" + m_ini, m_page.string()});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(
      o.out,
      "1\tTITLE\t1\t0\t0\t-\n2\tP\t1\t0\t0\t-\n2\tP\t1\t0\t0\t-\n3\tP\t1\t0\t0\t-\n4\tSCRIPT\t1\t1\t1\t-\n");
  EXPECT_EQ(o.err, "Text blocks: 4\nWords: 4\nDuplicate entries filtered: 1\n");
  Outcome none = runCli({"blocks", "--view=none", "--settings=" + m_ini, m_page.string()});
  // The view none lists no rows at all.
  EXPECT_EQ(none.out, "");
}

TEST_F(CliBlocks, SettingsFileGivesTheDefaultsTheOptionsOverride) {
  // The file turns filtering on and leaves only the value view, so only the alt and value rows
  // come out and the filter line reports 0.
  std::ofstream(m_ini)
      << "[MainOptions]\nItemsFilter=1\n[HTMLOptions]\nViewText=0\nViewValue=1\nViewAllElements=0\n";
  Outcome o = runCli({"blocks", "--settings=" + m_ini, m_page.string()});
  EXPECT_EQ(o.out, "1\t1\tLogo\n3\t1\tField\n");
  EXPECT_NE(o.err.find("Duplicate entries filtered: 0"), std::string::npos);
}

// The flags beyond the classic views: attribute texts as class 5, text in all elements, what the
// page marks as not to translate, texts without letters; --view=all takes in the new views.
TEST_F(CliBlocks, NewViewsAndTheirOptions) {
  // Replaces the page with a button carrying a title attribute, a paragraph marked translate=no
  // and a paragraph holding only a symbol with no letters.
  std::ofstream(m_page, std::ios::binary | std::ios::trunc)
      << "<button title=Tip>Go</button><p translate=no>Brand</p><p>\xC2\xBB</p>";
  const struct {
    std::vector<std::string> options;
    const char* rows;
  } cases[] = {
      {{"--view=text"}, ""},
      {{"--view=text", "--ignore-translate-no"}, "0\t1\tBrand\n"},
      {{"--view=attributes"}, "5\t1\tTip\n"},
      {{"--view=elements,attributes"}, "0\t1\tGo\n5\t1\tTip\n"},
      {{"--view=all"}, "0\t1\tGo\n5\t1\tTip\n"},
      {{"--view=all", "--ignore-translate-no"}, "0\t1\tGo\n5\t1\tTip\n0\t1\tBrand\n"},
      {{"--view=all", "--keep-symbols"}, "0\t1\tGo\n5\t1\tTip\n0\t1\t\xC2\xBB\n"},
      {{"--view=attributes", "--tags"}, "1\tBUTTON\t1\t0\t0\tTITLE\n"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"blocks", "--settings=" + m_ini};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(m_page.string());
    SCOPED_TRACE(::testing::PrintToString(args));
    Outcome o = runCli(args);
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, c.rows);
  }
}

// Applying through a symbolic link rewrites the page the link points to and leaves the link itself
// a link.
TEST_F(CliBlocks, ApplyThroughALinkChangesThePageAndKeepsTheLink) {
  const std::filesystem::path link = m_page.string() + ".link.html";
  std::filesystem::remove(link);
  // The link target is the bare file name, so it resolves within the same temporary folder.
  std::filesystem::create_symlink(m_page.filename(), link);
  Outcome o =
      runCli({"apply", "--view=text", "--no-filter", "--settings=" + m_ini, link.string(), "2", "Start"});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  const std::string rows = runCli({"blocks", "--view=text", "--settings=" + m_ini, m_page.string()}).out;
  // rfind at position 0 tests for a prefix: row 2 now reads Start, and the second "Home" that was
  // filtered before gets a row of its own.
  EXPECT_EQ(rows.rfind("0\t1\tTab\\there\n0\t1\tStart\n0\t1\tHome\n", 0), 0u) << rows;
  std::filesystem::remove(link);
}

TEST_F(CliBlocks, SaveWritesAnEmptyPageAsAnEmptyFile) {
  const std::string copy = m_page.string() + ".copy.html";
  // An empty page must still produce a file, and each copy must match its page byte for byte.
  for (const char* page : {"", "<p>x</p>"}) {
    SCOPED_TRACE(page);
    std::ofstream(m_page, std::ios::binary | std::ios::trunc) << page;
    std::filesystem::remove(copy);
    Outcome o = runCli({"save", m_page.string(), copy});
    EXPECT_EQ(o.code, 0) << o.err;
    ASSERT_TRUE(std::filesystem::exists(copy));
    std::ifstream in(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), page);
  }
  std::filesystem::remove(copy);
}

TEST_F(CliBlocks, AnUnreadableSettingsFileIsNamedAndTheDefaultsApply) {
  // A directory at the settings path exists but cannot be read as a file: both commands must name
  // it, go on with the defaults, exit 0 and leave the directory in place.
  std::filesystem::create_directory(m_ini);  // exists, and cannot be read as a file
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"blocks", "--settings=" + m_ini, m_page.string()},
        std::vector<std::string>{"apply", "--settings=" + m_ini, m_page.string(), "1", "Titel", "--out",
                                 m_page.string() + ".out"}}) {
    SCOPED_TRACE(args[0]);
    Outcome o = runCli(args);
    EXPECT_EQ(o.code, 0);
    EXPECT_EQ(o.err.rfind(
                  "Cannot open file \"" + m_ini + "\": Is a directory (the default settings are used)\n", 0),
              0u)
        << o.err;
    EXPECT_TRUE(std::filesystem::is_directory(m_ini));
  }
  std::filesystem::remove(m_page.string() + ".out");
  std::filesystem::remove(m_ini);
}

TEST_F(CliBlocks, UsageErrors) {
  for (const auto& args :
       std::vector<std::vector<std::string>>{{"blocks", "--view=text,bogus", m_page.string()},
                                             {"blocks", "--what", m_page.string()},
                                             {"blocks"}}) {
    Outcome o = runCli(args);
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("Usage:"), std::string::npos);
  }
  EXPECT_EQ(runCli({"info", "--filter", m_page.string()}).code, 1);
}

}  // namespace
}  // namespace tolvane::cli

namespace tolvane::cli {
namespace {

class CliExchange : public ::testing::Test {
 protected:
  void SetUp() override {
    m_folder =
        std::filesystem::temp_directory_path() / ("tolvane-cli-exchange-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }
  std::string path(const std::string& name) const { return (m_folder / name).string(); }

  std::filesystem::path m_folder;
};

TEST_F(CliExchange, ExportNamesTheRowsThePageKeeps) {
  // The script holds apostrophes in comments and a string containing "</>", which give rows whose
  // translation cannot fully reach the page; the error stream gives their count and row numbers.
  std::ofstream(path("page.html"), std::ios::binary)
      << "<p>one</p><script>// don't\nrun();\n// it's\ns='a</>b'</script><p>two</p>";
  // The settings file is never created, so the defaults apply.
  Outcome o = runCli({"export", "--view=all", "--settings=" + path("none.ini"), path("page.html"), "--out",
                      m_folder.string()});
  EXPECT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.out, path("page.txt") + "\n" + path("page.vexp") + "\n");
  EXPECT_EQ(o.err, "Rows whose translation does not reach the page, or only in part: 2 (2, 3)\n");
}

// Without --out the files go to the folder the settings name, or beside the page when they name none.
TEST_F(CliExchange, ExportWithoutOutGoesToTheChosenFolderElseBesideThePage) {
  std::ofstream(path("page.html"), std::ios::binary) << "<p>one</p>";
  std::filesystem::create_directories(m_folder / "chosen");
  // No folder named in the settings puts the files beside the page; an ExportFolder puts them
  // there. Each base is the expected path without its extension.
  const std::pair<std::string, std::string> cases[] = {
      {"", path("page")},
      {"[ImportExport]\r\nExportFolder=" + path("chosen/") + "\r\n", path("chosen/page")},
  };
  for (const auto& [settings, base] : cases) {
    SCOPED_TRACE(settings);
    std::ofstream(path("tolvane.ini"), std::ios::binary) << settings;
    Outcome o = runCli({"export", "--settings=" + path("tolvane.ini"), path("page.html")});
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, base + ".txt\n" + base + ".vexp\n");
    EXPECT_TRUE(std::filesystem::exists(base + ".txt") && std::filesystem::exists(base + ".vexp"));
  }
}

TEST_F(CliExchange, ImportNamesTheMissingFile) {
  // The text file exists but its companion .vexp does not: exit code 2, the missing file is named
  // and no page is written.
  std::ofstream(path("a.txt")) << "<1>x</>\r\n";
  Outcome o = runCli({"import", path("a.txt"), path("none.vexp"), path("out.html")});
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.err, "Wrong file name. The import has been cancelled! \"" + path("none.vexp") + "\"\n");
  EXPECT_FALSE(std::filesystem::exists(path("out.html")));
}

}  // namespace
}  // namespace tolvane::cli

namespace tolvane::cli {
namespace {

// The languages: the target marks the root element of every page written, the source is reported
// beside it; the settings' languages are the defaults of the commands that read the settings.
class CliLanguages : public ::testing::Test {
 protected:
  // The root carries an unquoted lang=en, and the page ends in CRLF, so any rewrite of the root
  // shows up byte for byte.
  static constexpr const char* kPage =
      "<!DOCTYPE html>\r\n<html lang=en><title>Hi</title><p>Home</p></html>\r\n";

  void SetUp() override {
    m_folder =
        std::filesystem::temp_directory_path() / ("tolvane-cli-languages-" + std::to_string(::getpid()));
    std::filesystem::create_directories(m_folder);
    std::ofstream(path("page.html"), std::ios::binary) << kPage;
    // The settings name nl as the target language; only the commands that are given this file take
    // it as their default.
    std::ofstream(path("tolvane.ini"), std::ios::binary) << "[Languages]\r\nTargetLanguage=nl\r\n";
  }
  void TearDown() override { std::filesystem::remove_all(m_folder); }
  std::string path(const std::string& name) const { return (m_folder / name).string(); }
  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // kPage with its root element's attributes replaced.
  static std::string pageWith(const std::string& root, const std::string& title = "Hi") {
    return "<!DOCTYPE html>\r\n<html " + root + "><title>" + title + "</title><p>Home</p></html>\r\n";
  }

  std::filesystem::path m_folder;
};

TEST_F(CliLanguages, TheTargetLanguageMarksWhatIsWritten) {
  const std::string page = path("page.html"), out = path("out.html"),
                    settings = "--settings=" + path("tolvane.ini");
  const struct {
    std::vector<std::string> args;
    std::string written;
  } cases[] = {
      {{"save", page, out}, kPage},
      {{"save", "--target-lang=EN", page, out}, kPage},
      {{"save", "--target-lang=de", page, out}, pageWith("lang=\"de\"")},
      {{"save", "--target-lang=he", page, out}, pageWith("lang=\"he\" dir=\"rtl\"")},
      {{"apply", settings, page, "1", "Hallo", "--out", out}, pageWith("lang=\"nl\"", "Hallo")},
      {{"apply", settings, "--target-lang=", page, "1", "Hallo", "--out", out}, pageWith("lang=en", "Hallo")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.args));
    std::filesystem::remove(out);
    Outcome o = runCli(c.args);
    EXPECT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(read("out.html"), c.written);
  }
  EXPECT_EQ(runCli({"markup", page}).out, kPage);
  // The tag comes out in canonical case, pt-BR; markup only prints, and the page file itself stays
  // as it was.
  EXPECT_EQ(runCli({"markup", "--target-lang=pt-br", page}).out, pageWith("lang=\"pt-BR\""));
  EXPECT_EQ(read("page.html"), kPage);

  ASSERT_EQ(runCli({"export", "--view=text", settings, page, "--out", m_folder.string()}).code, 0);
  // Translations replace the exported text, and import writes the translated page with the fr
  // target on its root.
  std::ofstream(path("page.txt"), std::ios::binary | std::ios::trunc) << "<1>Salut</>\r\n<2>Maison</>\r\n";
  Outcome imported = runCli({"import", "--target-lang=fr", path("page.txt"), path("page.vexp"), out});
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(read("out.html"),
            "<!DOCTYPE html>\r\n<html lang=\"fr\"><title>Salut</title><p>Maison</p></html>\r\n");
}

TEST_F(CliLanguages, BlocksReportsTheLanguagesOnceOneIsKnown) {
  const std::string settings = "--settings=" + path("tolvane.ini");
  const std::string none = "--settings=" + path("none.ini");
  std::ofstream(path("bare.html"), std::ios::binary) << "<p>Home</p>";
  const struct {
    std::vector<std::string> options;
    std::string page;
    const char* reported;  // nullptr: no line
  } cases[] = {
      {{settings}, "page.html", "Languages: en -> nl\n"},
      {{settings, "--source-lang=FR-ca"}, "page.html", "Languages: fr-CA -> nl\n"},
      {{settings, "--target-lang="}, "page.html", "Languages: en -> -\n"},
      {{none, "--target-lang=ar"}, "bare.html", "Languages: - -> ar\n"},
      {{none}, "bare.html", nullptr},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"blocks"};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(path(c.page));
    SCOPED_TRACE(::testing::PrintToString(args));
    Outcome o = runCli(args);
    EXPECT_EQ(o.code, 0) << o.err;
    if (c.reported)
      EXPECT_TRUE(o.err.ends_with(c.reported)) << o.err;
    else
      EXPECT_EQ(o.err.find("Languages:"), std::string::npos) << o.err;
  }
}

// A malformed tag and a language option on a command that takes none are usage errors naming
// --target-lang=TAG, and the save writes no file.
TEST_F(CliLanguages, ATagThatIsNoneOrAnOptionWhereNoneIsTakenIsAUsageError) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"save", "--target-lang=de_DE", path("page.html"), path("out.html")},
           {"blocks", "--source-lang=Deutsch", path("page.html")},
           {"info", "--target-lang=de", path("page.html")},
           {"elements", "--source-lang=de", path("page.html")}}) {
    SCOPED_TRACE(::testing::PrintToString(args));
    Outcome o = runCli(args);
    EXPECT_EQ(o.code, 1);
    EXPECT_NE(o.err.find("--target-lang=TAG"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(path("out.html")));
}

}  // namespace
}  // namespace tolvane::cli
