#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// What a template records of its page's encoding where the page put back would not tell it: an
// undeclared page read as windows-1252 and one read as UTF-8 give the same UTF-8 template, and a
// UTF-16 page's template is UTF-8.
struct TemplateEncoding {
  std::string encoding;  // the encoding the page was read in
  std::string declared;  // what the page put back untranslated declares (by the prescan); empty: nothing
};

// The record for a page read in encoding, whose import without translation gives untranslated
// (program text; its first html::kPrescanLength bytes are enough); nullopt when the import tells the
// encoding from that page's own declaration, or from its having none (UTF-8).
std::optional<TemplateEncoding> TemplateEncodingFor(std::string_view encoding, std::string_view untranslated);

// The record as the first line of a template, CR LF included:
// "<!--tolvane-encoding:windows-1252 declared:none-->".
std::string TemplateEncodingLine(const TemplateEncoding& record);

// The record in the very first line of templateText, which is then taken off it; nullopt, and
// templateText as it was, when that line is no record.
std::optional<TemplateEncoding> TakeTemplateEncoding(std::string_view& templateText);

}  // namespace tolvane
