#pragma once

#include <string>
#include <string_view>

#include "html/encoding.h"

namespace tolvane {

// Appends markup (program text, a whole page) converted by codec to out. A character the encoding
// cannot hold is written as its context reads it: "\uXXXX" in script code, a CSS escape in a
// style sheet, a numeric character reference everywhere else. The contexts are those the page's
// own reading gives (the tree builder's: a script inside SVG is markup, not code).
void EncodeMarkup(std::string_view markup, const html::Codec& codec, std::string& out);

}  // namespace tolvane
