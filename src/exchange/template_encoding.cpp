/*
 * Writes and reads the one-line comment at the head of a template that records the page's
 * encoding. TemplateEncodingFor decides whether a record is needed, TemplateEncodingLine writes
 * it, and TakeTemplateEncoding parses it off the front before recombining. An empty declaration is
 * written as kNothingDeclared and read back as empty.
 */
#include "exchange/template_encoding.h"

#include <algorithm>

#include "html/encoding.h"

namespace tolvane {
namespace {

constexpr std::string_view kOpening = "<!--tolvane-encoding:";
constexpr std::string_view kDeclared = " declared:";
constexpr std::string_view kClosing = "-->";
constexpr std::string_view kNothingDeclared = "none";

}  // namespace

std::optional<TemplateEncoding> TemplateEncodingFor(std::string_view encoding,
                                                    std::string_view untranslated) {
  const std::optional<std::string> declared = html::prescanMetaCharset(untranslated);
  // No record is made when the import would infer the encoding anyway: the declared one, or utf-8
  // when nothing is declared.
  if (encoding == declared.value_or("utf-8")) return std::nullopt;
  return TemplateEncoding{std::string(encoding), declared.value_or("")};
}

std::string TemplateEncodingLine(const TemplateEncoding& record) {
  const std::string_view declared = record.declared.empty() ? kNothingDeclared : record.declared;
  return std::string(kOpening) + record.encoding + std::string(kDeclared) + std::string(declared) +
         std::string(kClosing) + "\r\n";
}

std::optional<TemplateEncoding> TakeTemplateEncoding(std::string_view& templateText) {
  if (!templateText.starts_with(kOpening)) return std::nullopt;
  // find_first_of gives npos when there is no line end, so min clamps the line to the end of the
  // text.
  const size_t lineEnd = std::min(templateText.find_first_of("\r\n"), templateText.size());
  std::string_view line = templateText.substr(kOpening.size(), lineEnd - kOpening.size());
  const size_t declaredAt = line.find(kDeclared);
  // declaredAt of 0 means an empty encoding name, which is refused.
  if (!line.ends_with(kClosing) || declaredAt == std::string_view::npos || declaredAt == 0)
    return std::nullopt;
  line.remove_suffix(kClosing.size());
  TemplateEncoding record{std::string(line.substr(0, declaredAt)),
                          std::string(line.substr(declaredAt + kDeclared.size()))};
  if (record.declared == kNothingDeclared) record.declared.clear();

  size_t next = lineEnd;
  // CR LF is taken off as one line end; a lone CR or LF is taken off as one byte.
  if (templateText.compare(next, 2, "\r\n") == 0)
    next += 2;
  else if (next < templateText.size())
    ++next;
  templateText.remove_prefix(next);
  return record;
}

}  // namespace tolvane
