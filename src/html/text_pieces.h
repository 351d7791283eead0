#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "html/source_range.h"
#include "html/text_decoding.h"

namespace tolvane::html {

class Codec;

// A stretch of an edited text as it is written: bytes of the text's source kept as they are, or
// new text.
struct TextPiece {
  SourceRange kept;  // when not empty: these bytes of the page's source
  std::string text;  // else: this text
};

// value, the new text of a text node of the given kind whose source is page[range], as pieces that
// keep the source's bytes (line ends, NULs, character references, stray bytes) where value leaves
// the text as it was: in raw text (script and style code, whose apostrophes stand for
// themselves) every stretch between two apostrophes that is unchanged, in running text and RCDATA
// the white space before and after the text. Empty when nothing is kept; then value is written
// as a whole. The pieces read as value, as codec decodes the page.
std::vector<TextPiece> keptPieces(std::string_view page, SourceRange range, TextKind kind, const Codec& codec,
                                  std::string_view value);

}  // namespace tolvane::html
