#pragma once

#include <string>
#include <string_view>

#include "document/encoding.h"

namespace tolvane {

// Appends markup (program text, a whole page) converted by codec to out. A character the encoding
// cannot hold is written as its context reads it: "\uXXXX" in script code, a CSS escape in a
// style sheet, a numeric character reference everywhere else. The contexts come from one pass of
// the tokenizer, switched after start tags as the tree builder switches it.
void EncodeMarkup(std::string_view markup, const html::Codec& codec, std::string& out);

}  // namespace tolvane
