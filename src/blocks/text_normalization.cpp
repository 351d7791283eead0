#include "blocks/text_normalization.h"

namespace tolvane {

std::string_view trimControlAndSpace(std::string_view text) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::string normalizeBlockText(std::string_view text, ScriptStringKind kind) {
  // Trimming first gives the same text: the bytes of a no-break space and of "&nbsp" are no blanks.
  text = trimControlAndSpace(text);
  if (kind != ScriptStringKind::None) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (size_t start = 0;;) {
    const size_t space = text.find("\xC2\xA0", start);
    out.append(text, start, space == std::string_view::npos ? std::string_view::npos : space - start);
    if (space == std::string_view::npos) return out;
    out += "&nbsp";
    start = space + 2;
  }
}

}  // namespace tolvane
