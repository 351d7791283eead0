#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane {

// The numbered placeholder of row k in a template: "%%_k_%%".
std::string Placeholder(size_t k);

// How much of a row the template carries: a row whose line cannot give back a block's text keeps
// that block's text in the template, and its line says so after the end mark, where the import
// does not read.
enum class RowCarried { Whole, InPart, Not };

// The line of row k in a text file, without its line end: "<k>" text "</>", and for a row not
// carried whole " (stays untranslated in the page)" or " (stays untranslated in part of the page)".
std::string ExchangeLine(size_t k, std::string_view text, RowCarried carried = RowCarried::Whole);

// The text of entry k read from its line: what follows the expected number mark "<k>" (skipped by
// its length, not compared) up to the first end mark "</>"; empty when the line has no end mark.
std::string_view EntryText(std::string_view line, size_t k);

// Where a text stands in the template, which decides how its line must write it.
enum class ExchangeContext {
  Markup,    // text and attribute values: character references are read
  Verbatim,  // script code, PLAINTEXT, CDATA: taken as it stands
};

// The text a line writes, so that putting it into the template as it stands gives text again;
// nullopt when no line can: a NUL, or in verbatim context a line break or an end mark "</>".
// Markup: "&", "<", ">", '"' and U+00A0 as references ("&nbsp;"), line breaks as "&#13;"/"&#10;".
std::optional<std::string> ExchangeText(std::string_view text, ExchangeContext context);

// The two files of a page's export: folder (used as it stands, normally ending in "/") followed by
// the page's file name, with its extension replaced by ".txt" and ".vexp".
struct ExportFileNames {
  std::string textFile;
  std::string templateFile;
};
ExportFileNames ExportFileNamesFor(std::string_view exportFolder, std::string_view pagePath);

}  // namespace tolvane
