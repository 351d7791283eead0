#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolvane::settings {

// A BCP 47 language tag in its usual case ("DE-ch" → "de-CH", "zh-hant-tw" → "zh-Hant-TW"), with
// white space at the ends dropped. nullopt when text is no tag: subtags of 1 to 8 ASCII letters or
// digits between single hyphens, the first a language of 2 or 3 letters or the singleton "x" or "i".
std::optional<std::string> CanonicalLanguageTag(std::string_view text);

// True when text in the language of tag runs right to left: a script subtag decides where the tag
// has one ("az-Arab" yes, "sd-Deva" no), else the language ("ar", "he", "fa", "ur", "yi", ...).
// Case is ignored; false for an empty or malformed tag.
bool IsRightToLeft(std::string_view tag);

// True when a and b are the same tag: tags do not distinguish case.
bool SameLanguageTag(std::string_view a, std::string_view b);

}  // namespace tolvane::settings
