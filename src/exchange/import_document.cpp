#include "exchange/import_document.h"

#include <filesystem>

#include "exchange/recombine.h"
#include "exchange/result_encoding.h"
#include "exchange/template_encoding.h"

namespace tolvane {

Status ImportDocument(const std::string& textFile, const std::string& templateFile,
                      const std::string& outputFile, const ProgressCallback& progress) {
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
  std::string page = WithCrLfLineEnds(Recombine(templateText, lines));
  if (progress) progress(lines.size(), lines.size());

  const std::string bytes = ImportResultBytes(std::move(page), recorded);
  return writeFileAtomically(outputFile, bytes);
}

}  // namespace tolvane
