#include "settings/language_tag.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "base/ascii.h"

namespace tolvane::settings {
namespace {

// Scripts written right to left, as ISO 15924 names them.
constexpr std::string_view kRightToLeftScripts[] = {
    "Adlm", "Arab", "Aran", "Armi", "Avst", "Hebr", "Khar", "Mand", "Mani", "Mend", "Narb",
    "Nbat", "Nkoo", "Palm", "Phnx", "Rohg", "Samr", "Sarb", "Sogd", "Syrc", "Thaa", "Yezi"};

// Languages whose usual script runs right to left ("iw" and "ji" are the old tags of Hebrew and
// Yiddish, still found in pages).
constexpr std::string_view kRightToLeftLanguages[] = {"ar",  "arc", "azb", "ckb", "dv",  "fa",  "glk", "he",
                                                      "iw",  "ji",  "khw", "ks",  "lrc", "mzn", "nqo", "pnb",
                                                      "prs", "ps",  "sd",  "syr", "ug",  "ur",  "yi"};

bool allLetters(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return isAsciiAlpha(c); });
}

std::vector<std::string_view> subtagsOf(std::string_view tag) {
  std::vector<std::string_view> subtags;
  for (size_t start = 0;;) {
    const size_t end = tag.find('-', start);
    subtags.push_back(tag.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return subtags;
    start = end + 1;
  }
}

}  // namespace

std::optional<std::string> CanonicalLanguageTag(std::string_view text) {
  const std::vector<std::string_view> subtags = subtagsOf(trimHtmlSpace(text));
  for (std::string_view subtag : subtags)
    if (subtag.empty() || subtag.size() > 8 ||
        !std::all_of(subtag.begin(), subtag.end(), [](char c) { return isAsciiAlphanumeric(c); }))
      return std::nullopt;
  const std::string first = asciiLowerCopy(subtags.front());
  const bool privateOrOld = first == "x" || first == "i";
  // The syntax allows longer first subtags, but they name no language: a word typed is no tag.
  if (!allLetters(first) || ((first.size() < 2 || first.size() > 3) && !privateOrOld)) return std::nullopt;
  if (subtags.back().size() == 1) return std::nullopt;  // a singleton introduces at least one subtag

  std::string tag = first;
  bool extension = privateOrOld;  // after a singleton every subtag is in lower case
  for (size_t i = 1; i < subtags.size(); ++i) {
    std::string subtag = asciiLowerCopy(subtags[i]);
    extension = extension || subtag.size() == 1;
    if (!extension && subtag.size() == 2 && allLetters(subtag)) subtag = asciiUpperCopy(subtag);    // region
    if (!extension && subtag.size() == 4 && allLetters(subtag)) subtag[0] = asciiUpper(subtag[0]);  // script
    tag += '-' + subtag;
  }
  return tag;
}

bool IsRightToLeft(std::string_view tag) {
  const std::optional<std::string> canonical = CanonicalLanguageTag(tag);
  if (!canonical) return false;
  const std::vector<std::string_view> subtags = subtagsOf(*canonical);
  for (size_t i = 1; i < subtags.size() && subtags[i].size() > 1; ++i)
    if (subtags[i].size() == 4 && allLetters(subtags[i]))
      return std::ranges::find(kRightToLeftScripts, subtags[i]) != std::end(kRightToLeftScripts);
  return std::ranges::find(kRightToLeftLanguages, subtags.front()) != std::end(kRightToLeftLanguages);
}

bool SameLanguageTag(std::string_view a, std::string_view b) {
  return equalsIgnoringAsciiCase(a, b);
}

}  // namespace tolvane::settings
