#pragma once

#include <span>
#include <string_view>

namespace tolvane::settings {

// A language the options offer to choose, with its tag in its usual case and its names.
struct KnownLanguage {
  std::string_view tag;
  std::string_view german;
  std::string_view english;
};

// The common languages of web pages, each tag once and in its usual case.
std::span<const KnownLanguage> KnownLanguages();

// The entry whose tag is tag, case ignored; nullptr for a tag not in the list.
const KnownLanguage* FindKnownLanguage(std::string_view tag);

}  // namespace tolvane::settings
