#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "blocks/text_block.h"

namespace tolvane {

// What a write may have done beyond its own block's text.
enum class WriteEffect : uint8_t {
  None,
  // Script code or an event attribute was written: the numbers of its later quoted strings may
  // have moved, so a block list made before needs a new scan.
  ScriptStringsMayHaveMoved,
};

// Writes newText at the block's place in its browser's live document: as adjacent text, the title,
// META content, an alt text, an input value, an attribute text (that one attribute alone), or one
// quoted string of script code or an event attribute. The white space that the scan trimmed from
// the old text stays around the new one. In page text "&nbsp" becomes a no-break space again; a
// script string is code, written as it is but for its apostrophes (\u0027) and, in script code,
// for what could move the script's end ("<\/script", "<\script", "<\!--", "--\>"). Nothing is
// written for a block whose text the scan would list as newText already, so that a row's own text
// written back changes no byte. Running text and image captions are selected after a write.
// Nothing is written for a block whose element no longer exists.
WriteEffect DefineText(const TTag& block, std::string_view newText);

// One text to write into one block.
struct BlockWrite {
  const TTag* block;
  std::string text;
};

// Writes many blocks as DefineText does one after the other, but the strings of one script's code
// or of one event attribute in a single pass over it, so that many strings cost its size once,
// not once per string. The effect is the strongest of any block's.
WriteEffect DefineTexts(const std::vector<BlockWrite>& writes);

// text with the contents of its k-th quoted string (between apostrophes 2k-1 and 2k) replaced by
// newString; nullopt when k < 1 or the string is not there.
std::optional<std::string> ReplaceQuoted(std::string_view text, std::string_view newString, int32_t k);

// The contents of the k-th quoted string of text; nullopt when it is not there.
std::optional<std::string_view> QuotedString(std::string_view text, int32_t k);

}  // namespace tolvane
