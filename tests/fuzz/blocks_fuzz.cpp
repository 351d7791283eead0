// Fuzzes the block layer over any page: the scan, the write-back and the exchange files. Writing
// every block's own text back changes no byte; export followed by import gives a page that reads
// as the original. A broken promise aborts, so that libFuzzer keeps the input.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "base/files.h"
#include "blocks/write_back.h"
#include "exchange/export_document.h"
#include "exchange/import_document.h"
#include "support/outline.h"

namespace {

using namespace tolvane;

// The exchange files go to memory-backed storage where there is some: the target writes three
// files per input.
struct WorkFolder {
  WorkFolder() {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    path = base / ("tolvane-blocks-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
  }
  ~WorkFolder() { remove(); }
  void remove() const {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path;
};

const WorkFolder& work() {
  static const WorkFolder folder;
  return folder;
}

void check(bool condition, const char* promise) {
  if (condition) return;
  std::fprintf(stderr, "blocks_fuzz: broken promise: %s\n", promise);
  work().remove();  // abort runs no destructor
  std::abort();
}

void exportThenImport(const std::string& input, const BlockList& list, HeadlessView& view) {
  const std::string page = (work().path / "page.html").string();
  const Result<ExportReport> exported = ExportDocument(list, view, page, work().path.string() + "/");
  check(static_cast<bool>(exported), "the export writes its files");
  const ExportFileNames& files = exported.value.files;
  const std::string result = (work().path / "result.html").string();
  check(static_cast<bool>(ImportDocument(files.textFile, files.templateFile, result)), "the import writes its page");
  Result<std::string> read = readFileBytes(result);
  check(static_cast<bool>(read), "the imported page reads back");
  const std::string& imported = read.value;
  // The import ends the last line with a line end, as it ends every line: where the template's
  // last line had none, the page comes back with one more at its end, in the page's encoding.
  using namespace std::string_literals;
  const std::string expected = testing::contentOf(*html::Document::fromBytes(input));
  const std::string actual = testing::contentOf(*html::Document::fromBytes(imported));
  bool same = actual == expected;
  // CR LF in an ASCII-compatible encoding, in UTF-16LE and in UTF-16BE.
  for (const std::string& lineEnd : {"\r\n"s, "\r\0\n\0"s, "\0\r\0\n"s}) {
    if (same || !imported.ends_with(lineEnd)) continue;
    same = testing::contentOf(
               *html::Document::fromBytes(imported.substr(0, imported.size() - lineEnd.size()))) == expected;
  }
  if (!same) {
    const size_t at = static_cast<size_t>(
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end()).first -
        expected.begin());
    const size_t from = at > 80 ? at - 80 : 0;
    std::fprintf(stderr, "page reads:     ...%s\nimport reads:   ...%s\n", expected.substr(from, 160).c_str(),
                 actual.substr(from, 160).c_str());
  }
  check(same, "export followed by import gives the page back");
}

}  // namespace

// The first byte picks the duplicate filter and the views: the classic ones, every flag, or every
// view with nothing left out; the rest is the page.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool filter = (data[0] & 1) != 0;
  const settings::TGlobalVars vars = (data[0] & 4)   ? testing::everyView(filter)
                                     : (data[0] & 2) ? testing::everyFlag(filter)
                                                     : testing::allViews(filter);
  const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);

  HeadlessView view;
  view.show(html::Document::fromBytes(input));
  BlockList list;
  ScanDocument(list, view, vars);
  for (const BlockRow& row : list.rows())
    for (size_t i = 0; i < row.group->Count(); ++i) DefineText(row.group->GetTag(i), row.text);
  check(view.currentDocument()->markup() == input, "writing every block's own text back changes no byte");

  // The exchange files cannot tell a placeholder from page text that reads like one ("%%_6_%%", or
  // "%%_" and "_%%" that a block's text joins into one, also across NULs, which running text
  // drops): the import fills both, as the format always has. Such pages keep the promise above
  // but are left out of the round trip.
  std::string text = view.currentDocument()->markupText();
  std::erase(text, '\0');
  if (text.find("%%_") != std::string::npos && text.find("_%%") != std::string::npos) return 0;
  exportThenImport(input, list, view);
  return 0;
}
