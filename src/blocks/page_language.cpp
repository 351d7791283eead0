/*
 * Reads and sets a page's language on its parsed document. PageLanguage tries the root element's
 * lang, then its xml:lang, then scans every META with an http-equiv of content-language and keeps
 * the last one that holds a single tag. SetPageLanguage canonicalises the target first and writes
 * a root attribute only where it differs, case and end space aside, so its result reports a real
 * edit.
 */
#include "blocks/page_language.h"

#include <algorithm>
#include <optional>

#include "base/ascii.h"
#include "html/document.h"
#include "settings/language_tag.h"

namespace tolvane {
namespace {

// The tag a Content-Language declaration sets, as the HTML standard reads it: none for a list,
// else its first word.
std::optional<std::string> declaredLanguage(std::string_view content) {
  // A comma marks a list, which declares nothing: "de, en" gives none even though its first word
  // is a tag.
  if (content.find(',') != std::string_view::npos) return std::nullopt;
  content = trimHtmlSpace(content);
  const auto end = std::find_if(content.begin(), content.end(), [](char c) { return isHtmlSpace(c); });
  // Empty or all-space content declares nothing.
  if (end == content.begin()) return std::nullopt;
  return std::string(content.begin(), end);
}

std::optional<std::string> contentLanguage(html::Document& document) {
  std::optional<std::string> language;
  for (html::NodeId id : document.all()) {
    const html::Node& node = document.node(id);
    if (node.type != html::NodeType::Element || document.lowerName(node) != "meta") continue;
    html::Element meta(&document, id);
    if (!equalsIgnoringAsciiCase(trimHtmlSpace(meta.attribute("http-equiv").value_or("")),
                                 "content-language"))
      continue;
    // A later list or blank declaration leaves an earlier tag in place.
    if (auto declared = declaredLanguage(meta.content()))
      language = std::move(declared);  // the last one holds
  }
  return language;
}

}  // namespace

std::string PageLanguage(html::Document& document) {
  const html::Element root = document.documentElement();
  // A present lang ends the search even when it is empty, so lang="" gives "" rather than reaching
  // xml:lang or META.
  for (const char* name : {"lang", "xml:lang"})
    if (std::optional<std::string> value = root.attribute(name)) return std::string(trimHtmlSpace(*value));
  return contentLanguage(document).value_or("");
}

std::string SourceLanguageOf(html::Document& document, std::string_view chosen) {
  return chosen.empty() ? PageLanguage(document) : std::string(chosen);
}

bool SetPageLanguage(html::Document& document, std::string_view targetLanguage) {
  const std::optional<std::string> target = settings::CanonicalLanguageTag(targetLanguage);
  if (!target) return false;
  html::Element root = document.documentElement();
  bool changed = false;
  auto set = [&](const char* name, std::string_view value) {
    const std::optional<std::string> current = root.attribute(name);
    if (!current || !equalsIgnoringAsciiCase(trimHtmlSpace(*current), value))
      changed = root.setAttribute(name, value) || changed;
  };
  set("lang", *target);
  if (root.attribute("xml:lang")) set("xml:lang", *target);
  // "auto" lets the browser take the direction from the text, which suits every language.
  const std::string direction = asciiLowerCopy(trimHtmlSpace(root.attribute("dir").value_or("")));
  const bool rightToLeft = settings::IsRightToLeft(*target);
  // Worked cases: a right-to-left target sets rtl unless dir is auto; a left-to-right target turns
  // rtl into ltr and leaves ltr, auto and a missing dir alone.
  if (direction != "auto" && (rightToLeft || direction == "rtl")) set("dir", rightToLeft ? "rtl" : "ltr");
  return changed;
}

}  // namespace tolvane
