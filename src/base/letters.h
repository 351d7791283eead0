#pragma once

#include <string_view>

namespace tolvane {

// True when the UTF-8 text holds a letter or a digit of any script ("a", "é", "中", "٣"); false
// for text of punctuation, symbols and spaces only ("|", "©", "¶", "»", ")") and for empty text.
// A byte that is not UTF-8 counts as a letter, so that such text is never taken for mere symbols.
bool HoldsLetterOrDigit(std::string_view text);

}  // namespace tolvane
