#pragma once

#include <string>
#include <string_view>

namespace tolvane::html {

// What ends the code of a raw text element in the page: its end tag, or the end of the page (an
// element left open).
enum class CodeEnd { EndTag, EndOfPage };

// Whether edited code of a SCRIPT, STYLE or other raw text element (name in lower case) can be
// written as it is: the tokenizer, reading it as the element's content, ends the element right
// after it, where its end comes.
bool codeKeepsItsEnd(std::string_view code, std::string_view element, CodeEnd end);

// Code that cannot be written as it is, made safe: each end tag of the element in it broken up
// ("<\/script"), and in script code that opens a comment ("<!--") each "<script" too ("<\script");
// script strings read both the same.
std::string breakUpEndTags(std::string_view code, std::string_view element);

}  // namespace tolvane::html
