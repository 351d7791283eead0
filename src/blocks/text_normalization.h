#pragma once

#include <string>
#include <string_view>

#include "blocks/text_block.h"

namespace tolvane {

// Removes leading and trailing characters whose code is 32 or less.
std::string_view trimControlAndSpace(std::string_view text);

// A block's text as the list shows it. Page text: every no-break space written as the five
// characters "&nbsp" (no semicolon), then trimmed. A quoted string of script code or an event
// attribute (kind other than None) is code, whose "&nbsp" means itself: it is only trimmed.
std::string normalizeBlockText(std::string_view text, ScriptStringKind kind = ScriptStringKind::None);

}  // namespace tolvane
