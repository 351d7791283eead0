#pragma once

#include <functional>
#include <string>
#include <vector>

#include "blocks/block_list.h"
#include "base/files.h"
#include "exchange/exchange_format.h"

namespace tolvane {

class BrowserView;

// Told how far a long operation has come: done of total steps.
using ProgressCallback = std::function<void(size_t done, size_t total)>;

// What an export wrote: its two files, and the rows whose text stays in the page, fully or in part,
// because no line of the text file can give it back there (a script "string" across lines, a row
// shared by texts that need different lines).
struct ExportReport {
  ExportFileNames files;
  std::vector<size_t> keptRows;  // row numbers, from 1, ascending
};

// Exports the page of browser into a text file (one numbered line per row of list, in list order)
// and a template (the page with every block's text replaced by its row's placeholder), named after
// pagePath inside exportFolder. Each line is written from what its blocks hold now, so that the
// import gives the page back; a row it cannot carry is marked in its line and listed in the result.
// The template starts with a line that records the page's encoding where the import could not tell
// it otherwise. The live document is left as it was: the page shown, its unsaved edits and its
// modified flag stay as they are. Both files are UTF-8 with CR LF line ends (bytes the page's
// encoding does not define stay in the template as they are), and are replaced together or not
// at all. A page without document writes nothing (and reports no files). On failure the message
// names the file and the reason.
Result<ExportReport> ExportDocument(const BlockList& list, BrowserView& browser, const std::string& pagePath,
                                    const std::string& exportFolder, const ProgressCallback& progress = {});

}  // namespace tolvane
