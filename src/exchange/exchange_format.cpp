/*
 * Builds and reads the parts of an export: row placeholders for the template, numbered lines for
 * the text file, escaping so that a line's text can go back into the template, and the two file
 * names. ExchangeLine writes each line and EntryText reads it back.
 */
#include "exchange/exchange_format.h"

namespace tolvane {

std::string Placeholder(size_t k) {
  return "%%_" + std::to_string(k) + "_%%";
}

std::string ExchangeLine(size_t k, std::string_view text, RowCarried carried) {
  std::string line = "<" + std::to_string(k) + ">" + std::string(text) + "</>";
  if (carried == RowCarried::InPart) line += " (stays untranslated in part of the page)";
  if (carried == RowCarried::Not) line += " (stays untranslated in the page)";
  return line;
}

std::string_view EntryText(std::string_view line, size_t k) {
  // The mark '<k>' is skipped by its length, which is k's digits plus the two brackets. For k = 12
  // and '<12>Hallo</>', mark is 4, end is 9 and the text is 'Hallo'.
  const size_t mark = std::to_string(k).size() + 2;
  const size_t end = line.find("</>");
  if (end == std::string_view::npos || end <= mark) return {};
  return line.substr(mark, end - mark);
}

std::optional<std::string> ExchangeText(std::string_view text, ExchangeContext context) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;  // it would end the text file
  if (context == ExchangeContext::Verbatim) {
    // EntryText stops at the first '</>', and a line break would split the line.
    if (text.find_first_of("\r\n") != std::string_view::npos || text.find("</>") != std::string_view::npos)
      return std::nullopt;
    return std::string(text);
  }
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    switch (const char c = text[i]) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\r':
        out += "&#13;";
        break;
      case '\n':
        out += "&#10;";
        break;
      default:
        // The UTF-8 bytes of U+00A0 become one reference; every other byte passes through
        // unchanged.
        if (c == '\xC2' && i + 1 < text.size() && text[i + 1] == '\xA0') {
          out += "&nbsp;";
          ++i;
        } else {
          out += c;
        }
    }
  }
  return out;
}

ExportFileNames ExportFileNamesFor(std::string_view exportFolder, std::string_view pagePath) {
  std::string_view name = pagePath.substr(
      pagePath.find_last_of('/') == std::string_view::npos ? 0 : pagePath.find_last_of('/') + 1);
  // For folder 'out/' and page '/site/index.html' the base is 'out/index'. A name without a dot is
  // kept whole, because substr up to npos takes all of it.
  std::string base = std::string(exportFolder) + std::string(name.substr(0, name.find_last_of('.')));
  return {base + ".txt", base + ".vexp"};
}

}  // namespace tolvane
