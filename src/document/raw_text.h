#pragma once

#include <string>
#include <string_view>

namespace tolvane::html {

// What ends the code of a raw text element in the page: its end tag, or the end of the page (an
// element left open).
enum class CodeEnd { EndTag, EndOfPage };

// Edited code of a SCRIPT, STYLE or other raw text element (name in lower case) as the serializer
// writes it. The code is written as it is when the tokenizer, reading it as the element's content,
// ends the element right after it, where its end comes. Otherwise each end tag of the element in
// it is broken up ("<\/script"), and in script code that opens a comment ("<!--") each "<script"
// too ("<\script"); script strings read both the same.
std::string rawTextAsWritten(std::string_view code, std::string_view element, CodeEnd end);

}  // namespace tolvane::html
