#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string_view>

#include "html/document.h"
#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "blocks/page_language.h"
#include "base/files.h"
#include "blocks/write_back.h"
#include "exchange/export_document.h"
#include "exchange/import_document.h"
#include "support/outline.h"
#include "support/read_file.h"

// Round trips over the real pages that bench/fetch-corpus.sh gathers, in the folder named by the
// environment variable TOLVANE_CORPUS. Skipped when it is unset or holds no page.
namespace tolvane::html {
namespace {

std::vector<std::filesystem::path> corpusPages() {
  std::vector<std::filesystem::path> pages;
  const char* folder = std::getenv("TOLVANE_CORPUS");
  if (!folder) return pages;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  return pages;
}

// Pages run to megabytes: a failure names the first differing byte instead of printing both.
::testing::AssertionResult sameBytes(std::string_view expected, std::string_view actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  size_t at =
      std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first - expected.begin();
  return ::testing::AssertionFailure()
         << expected.size() << " bytes expected, " << actual.size() << " written, first difference at byte "
         << at << ": \"" << expected.substr(at, 40) << "\" became \"" << actual.substr(at, 40) << "\"";
}

// Text after one of these inline elements stays in the element's parent when the page is parsed
// again, so an edit there must read back at the same place.
bool isInline(const Element& element) {
  static const std::set<std::string> kInline = {"A", "B", "CODE", "EM", "I", "SPAN", "STRONG", "TT"};
  return kInline.count(element.tagName()) > 0;
}

// The element ends with its own end tag (an implied end would take text written after it inside).
bool hasEndTag(const Element& element) {
  std::string markup = element.outerHTML();
  std::string closing = "</" + element.tagName() + ">";
  if (markup.size() < closing.size()) return false;
  std::string tail = markup.substr(markup.size() - closing.size());
  std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::toupper(c); });
  return tail == closing;
}

constexpr size_t kEditsPerPage = 5;

TEST(CorpusRoundTrip, EveryPageIsWrittenBackByteForByte) {
  auto pages = corpusPages();
  if (pages.empty()) GTEST_SKIP() << "TOLVANE_CORPUS is unset or holds no .html page";
  for (const auto& path : pages) {
    SCOPED_TRACE(path.filename().string());
    std::string bytes = testing::readFile(path);
    EXPECT_TRUE(sameBytes(bytes, Document::fromBytes(bytes)->markup()));
  }
}

TEST(CorpusRoundTrip, EditedTextsReadBackAfterReload) {
  auto pages = corpusPages();
  if (pages.empty()) GTEST_SKIP() << "TOLVANE_CORPUS is unset or holds no .html page";
  size_t editedPages = 0;
  for (const auto& path : pages) {
    SCOPED_TRACE(path.filename().string());
    auto doc = Document::fromBytes(testing::readFile(path));

    std::vector<size_t> candidates;
    for (size_t i = 0; i < doc->length(); ++i)
      if (isInline(doc->item(i))) candidates.push_back(i);
    // Spread the edits over the page, skipping the elements whose end is implied.
    std::vector<std::pair<size_t, std::string>> edits;
    size_t step = std::max<size_t>(1, candidates.size() / kEditsPerPage);
    for (size_t k = 0; k < candidates.size() && edits.size() < kEditsPerPage; k += step) {
      Element element = doc->item(candidates[k]);
      if (!hasEndTag(element)) continue;
      std::string text = " tv " + std::to_string(candidates[k]) + " <&>\"' caf\xC3\xA9 ";
      ASSERT_TRUE(element.replaceAdjacentText(Adjacent::AfterEnd, text));
      EXPECT_EQ(element.adjacentText(Adjacent::AfterEnd), text);
      edits.emplace_back(candidates[k], text);
    }
    if (edits.empty()) continue;
    ++editedPages;

    std::string edited = doc->markup();
    auto again = Document::fromBytes(edited);
    ASSERT_EQ(again->length(), doc->length()) << "the edits changed the element structure";
    for (const auto& [index, text] : edits) {
      EXPECT_EQ(again->item(index).tagName(), doc->item(index).tagName());
      EXPECT_EQ(again->item(index).adjacentText(Adjacent::AfterEnd), text) << "element " << index;
    }
    EXPECT_TRUE(sameBytes(edited, again->markup()));
  }
  EXPECT_GT(editedPages, pages.size() / 2) << "too few pages had inline elements to edit";
}

}  // namespace
}  // namespace tolvane::html

namespace tolvane {
namespace {

// A corpus page shown in a headless view, with its block list.
struct ScannedPage {
  ScannedPage(const std::string& bytes, const settings::TGlobalVars& vars) {
    view.show(html::Document::fromBytes(bytes));
    ScanDocument(list, view, vars);
  }
  HeadlessView view;
  BlockList list;
};

// The round trips run with the classic views, with every flag, and with every view and nothing left
// out, which lists the most.
class CorpusRoundTripViews : public ::testing::TestWithParam<settings::TGlobalVars (*)(bool)> {};

std::string viewsName(const ::testing::TestParamInfo<settings::TGlobalVars (*)(bool)>& info) {
  constexpr const char* kNames[] = {"classic", "everyFlag", "everyView"};
  return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Views, CorpusRoundTripViews,
                         ::testing::Values(testing::allViews, testing::everyFlag, testing::everyView),
                         viewsName);

// Writing every block's own text back (as an edit that changes nothing would) leaves every byte of
// the page as it was: the write-back keeps layout, references and the source's spelling.
TEST_P(CorpusRoundTripViews, WritingEveryBlocksOwnTextChangesNoByte) {
  auto pages = html::corpusPages();
  if (pages.empty()) GTEST_SKIP() << "TOLVANE_CORPUS is unset or holds no .html page";
  const settings::TGlobalVars vars = GetParam()(false);
  size_t blocks = 0;
  for (const auto& path : pages) {
    SCOPED_TRACE(path.filename().string());
    std::string bytes = testing::readFile(path);
    ScannedPage page(bytes, vars);
    for (const BlockRow& row : page.list.rows())
      for (size_t i = 0; i < row.group->Count(); ++i, ++blocks) DefineText(row.group->GetTag(i), row.text);
    ASSERT_TRUE(html::sameBytes(bytes, page.view.currentDocument()->markup()));
  }
  std::printf("[ corpus ] %zu pages, %zu blocks written back unchanged\n", pages.size(), blocks);
}

TEST_P(CorpusRoundTripViews, ExportThenImportGivesThePageBack) {
  auto pages = html::corpusPages();
  if (pages.empty()) GTEST_SKIP() << "TOLVANE_CORPUS is unset or holds no .html page";
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tolvane-corpus-exchange-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const settings::TGlobalVars vars = GetParam()(true);
  for (const auto& path : pages) {
    SCOPED_TRACE(path.filename().string());
    std::string bytes = testing::readFile(path);
    ScannedPage page(bytes, vars);
    const Result<ExportReport> exported = ExportDocument(page.list, page.view, path.string(), folder.string() + "/");
    ASSERT_TRUE(exported) << exported.status.error;
    const ExportFileNames& files = exported.value.files;
    const std::string result = (folder / "result.html").string();
    const Status written = ImportDocument(files.textFile, files.templateFile, result);
    ASSERT_TRUE(written) << written.error;
    auto original = html::Document::fromBytes(bytes);
    auto imported = html::Document::fromBytes(testing::readFile(result));
    ASSERT_EQ(testing::contentOf(*imported), testing::contentOf(*original));
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tolvane

namespace tolvane::html {
namespace {

// A page given a language changes in its html start tag only, reads back in that language, and
// changes no more when given it again.
TEST(CorpusPageLanguage, OnlyTheRootsStartTagChanges) {
  auto pages = corpusPages();
  if (pages.empty()) GTEST_SKIP() << "TOLVANE_CORPUS is unset or holds no .html page";
  for (const auto& path : pages) {
    SCOPED_TRACE(path.filename().string());
    const std::string bytes = testing::readFile(path);
    auto page = Document::fromBytes(bytes);
    if (page->source().data() != page->bytes().data()) continue;  // UTF-16: offsets are not the file's
    const SourceRange rootTag = page->startTag(page->documentElement().node());
    if (!SetPageLanguage(*page, "ar")) {
      EXPECT_TRUE(rootTag.empty() || PageLanguage(*page) == "ar");
      continue;
    }
    const std::string saved = page->markup();
    EXPECT_TRUE(sameBytes(bytes.substr(0, rootTag.begin), saved.substr(0, rootTag.begin)));
    const size_t after = bytes.size() - rootTag.end;
    ASSERT_GE(saved.size(), after);
    EXPECT_TRUE(sameBytes(bytes.substr(rootTag.end), saved.substr(saved.size() - after)));
    auto again = Document::fromBytes(saved);
    EXPECT_EQ(PageLanguage(*again), "ar");
    EXPECT_EQ(again->documentElement().attribute("dir"), "rtl");
    EXPECT_FALSE(SetPageLanguage(*again, "AR"));
  }
}

}  // namespace
}  // namespace tolvane::html
