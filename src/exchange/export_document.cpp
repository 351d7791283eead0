#include "exchange/export_document.h"

#include <deque>

#include "blocks/headless_view.h"
#include "blocks/write_back.h"
#include "exchange/recombine.h"
#include "exchange/row_line.h"
#include "exchange/template_encoding.h"

namespace tolvane {

ExportResult ExportDocument(const BlockList& list, BrowserView& browser, const std::string& pagePath,
                            const std::string& exportFolder, const ProgressCallback& progress,
                            ExportFileNames* written) {
  html::Document* live = browser.currentDocument();
  if (!live) return {};
  HeadlessView copy;
  copy.show(live->clone());

  ExportResult result;
  BlockTextReader texts;
  const std::unique_ptr<html::Codec> pageEncoding = html::Codec::open(live->encoding());
  std::string text;
  std::vector<std::string> lines;
  std::deque<TTag> blocks;  // the blocks, pointed at the copy
  std::vector<BlockWrite> writes;
  const size_t rows = list.rowCount();
  for (size_t r = 0; r < rows; ++r) {
    const TDuplTags& group = *list.row(r).group;
    const size_t k = r + 1;
    const RowLine row = MakeRowLine(group, texts, *pageEncoding);
    lines.push_back(ExchangeLine(k, row.text, row.carried));
    text += lines.back() + "\r\n";
    if (row.carried != RowCarried::Whole) result.keptRows.push_back(k);
    for (size_t i : row.carriedBlocks) {
      blocks.push_back(group.GetTag(i));
      blocks.back().Browser = &copy;
      writes.push_back({&blocks.back(), Placeholder(k)});
    }
    if (progress) progress(k, rows);
  }
  DefineTexts(writes);

  std::string page = WithCrLfLineEnds(copy.currentDocument()->templateText());
  const std::vector<std::string_view> lineViews(lines.begin(), lines.end());
  const std::optional<TemplateEncoding> encoding =
      TemplateEncodingFor(live->encoding(), Recombine(page, lineViews));
  if (encoding) page.insert(0, TemplateEncodingLine(*encoding));

  ExportFileNames files = ExportFileNamesFor(exportFolder, pagePath);
  result.status = writeFilesAtomically({{files.textFile, text}, {files.templateFile, page}});
  if (result.status && written) *written = files;
  return result;
}

}  // namespace tolvane
