#include "exchange/import_document.h"

#include <filesystem>
#include <memory>

#include "blocks/page_language.h"
#include "exchange/recombine.h"
#include "exchange/result_encoding.h"
#include "exchange/template_encoding.h"
#include "html/document.h"

namespace tolvane {
namespace {

// page (program text) with its root element marked as written in targetLanguage. Its bytes are read
// as a page is read; whatever encoding that takes them for, an edit leaves the bytes around it as
// they are, and the attribute it writes is ASCII.
std::string withLanguage(std::string page, std::string_view targetLanguage) {
  if (targetLanguage.empty()) return page;
  const std::unique_ptr<html::Document> document = html::Document::fromBytes(std::move(page));
  return SetPageLanguage(*document, targetLanguage) ? document->markup() : std::string(document->bytes());
}

}  // namespace

Status ImportDocument(const std::string& textFile, const std::string& templateFile,
                      const std::string& outputFile, std::string_view targetLanguage,
                      const ProgressCallback& progress) {
  for (const std::string& input : {textFile, templateFile}) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(input, ignored))
      return Status::missing(input);
  }
  // The template is taken whole: it keeps the page's own NUL bytes, and what follows them.
  const Result<std::string> text = loadTextFromFile(textFile);
  if (!text) return text.status;
  const Result<std::string> templateBytes = readFileBytes(templateFile);
  if (!templateBytes) return templateBytes.status;

  std::string_view templateText = templateBytes.value;
  const std::optional<TemplateEncoding> recorded = TakeTemplateEncoding(templateText);
  std::vector<std::string_view> lines = TextLines(text.value);
  if (progress) progress(0, lines.size());
  std::string page = withLanguage(WithCrLfLineEnds(Recombine(templateText, lines)), targetLanguage);
  if (progress) progress(lines.size(), lines.size());

  const std::string bytes = ImportResultBytes(std::move(page), recorded);
  return writeFileAtomically(outputFile, bytes);
}

}  // namespace tolvane
