#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tolvane::html {

// What ends the code of a raw text element in the page: its end tag, or the end of the page (an
// element left open).
enum class CodeEnd { EndTag, EndOfPage };

// Whether edited code of a SCRIPT, STYLE or other raw text element (name in lower case) can be
// written as it is: the tokenizer, reading it as the element's content, ends the element right
// after it, where its end comes.
bool codeKeepsItsEnd(std::string_view code, std::string_view element, CodeEnd end);

// Whether script code opens a comment ("<!--"), after which a "<script" would make the tokenizer
// skip the real end tag.
bool opensScriptComment(std::string_view code, std::string_view element);

// Where code that cannot be written as it is must be broken up: the offsets of each "<" that
// starts an end tag of the element, and where commentOpener (see opensScriptComment, asked of the
// whole code) of each "<script" too. A backslash after each makes them "<\/script" and "<\script",
// which script strings read as before.
std::vector<size_t> endTagBreaks(std::string_view code, std::string_view element, bool commentOpener);

// code with a backslash inserted at each of its endTagBreaks.
std::string breakUpEndTags(std::string_view code, std::string_view element, bool commentOpener);

}  // namespace tolvane::html
