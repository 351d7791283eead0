#include "exchange/export_document.h"

#include <deque>

#include "blocks/browser_view.h"
#include "blocks/write_back.h"
#include "exchange/recombine.h"
#include "exchange/row_line.h"
#include "exchange/template_encoding.h"
#include "html/document.h"
#include "html/trial_edits.h"

namespace tolvane {

Result<ExportReport> ExportDocument(const BlockList& list, BrowserView& browser, const std::string& pagePath,
                                    const std::string& exportFolder, const ProgressCallback& progress) {
  html::Document* live = browser.currentDocument();
  if (!live) return {};

  std::vector<size_t> keptRows;
  BlockTextReader texts;
  const std::unique_ptr<html::Codec> pageEncoding = html::Codec::open(live->encoding());
  std::string text;
  std::vector<std::pair<size_t, size_t>> lineSpans;  // where each line stands in text
  std::deque<TTag> redirected;  // copies of blocks that name another view, pointed at this one
  std::vector<BlockWrite> writes;
  const size_t rows = list.rowCount();
  for (size_t r = 0; r < rows; ++r) {
    const TDuplTags& group = *list.row(r).group;
    const size_t k = r + 1;
    const RowLine row = MakeRowLine(group, texts, *pageEncoding);
    const size_t lineStart = text.size();
    text += ExchangeLine(k, row.text, row.carried);
    lineSpans.emplace_back(lineStart, text.size() - lineStart);
    text += "\r\n";
    if (row.carried != RowCarried::Whole) keptRows.push_back(k);
    for (size_t i : row.carriedBlocks) {
      const TTag* block = &group.GetTag(i);
      if (block->Browser != &browser) {
        redirected.push_back(*block);
        redirected.back().Browser = &browser;
        block = &redirected.back();
      }
      writes.push_back({block, Placeholder(k)});
    }
    if (progress) progress(k, rows);
  }

  std::string page;
  {
    // The placeholders are written into the live page only for as long as it takes to write it out.
    html::TrialEdits trial(*live);
    DefineTexts(writes);
    // Done with: their memory goes back before the page is written out.
    writes.clear();
    writes.shrink_to_fit();
    redirected.clear();
    page = live->templateText();
  }
  ToCrLfLineEnds(page);
  std::vector<std::string_view> lines;
  lines.reserve(lineSpans.size());
  for (const auto& [start, size] : lineSpans) lines.push_back(std::string_view(text).substr(start, size));
  // Only the start of the page put back tells its encoding: it is not built as a whole.
  const std::optional<TemplateEncoding> encoding =
      TemplateEncodingFor(live->encoding(), RecombinedStart(page, lines, html::kPrescanLength));
  if (encoding) page.insert(0, TemplateEncodingLine(*encoding));

  ExportFileNames files = ExportFileNamesFor(exportFolder, pagePath);
  if (Status status = writeFilesAtomically({{files.textFile, text}, {files.templateFile, page}}); !status)
    return {std::move(status)};
  return {{}, {std::move(files), std::move(keptRows)}};
}

}  // namespace tolvane
