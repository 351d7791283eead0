#include "blocks/attribute_texts.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"

namespace tolvane {
namespace {

// An attribute text and the HTML elements that have it; no elements: any element.
struct AttributeTextRule {
  std::string_view name;
  std::array<std::string_view, 3> elements;
};

constexpr std::array<AttributeTextRule, 10> kRules = {{
    {"TITLE", {}},
    {"PLACEHOLDER", {}},
    {"ARIA-LABEL", {}},
    {"ARIA-DESCRIPTION", {}},
    {"ARIA-ROLEDESCRIPTION", {}},
    {"ARIA-PLACEHOLDER", {}},
    {"LABEL", {"OPTION", "OPTGROUP", "TRACK"}},
    {"ABBR", {"TH"}},
    {"ALT", {"AREA"}},
    {"VALUE", {"INPUT"}},
}};

// The input types whose value is the caption of a button.
bool isButtonInput(const html::Element& element) {
  const std::string type = asciiUpperCopy(element.inputType());
  return type == "BUTTON" || type == "SUBMIT" || type == "RESET";
}

bool applies(const AttributeTextRule& rule, const html::Element& element, std::string_view tag,
             bool fieldValuesListed) {
  if (rule.elements[0].empty()) return true;
  if (element.isForeign() ||
      std::find(rule.elements.begin(), rule.elements.end(), tag) == rule.elements.end())
    return false;
  return rule.name != "VALUE" || (!fieldValuesListed && isButtonInput(element));
}

}  // namespace

std::vector<std::string_view> AttributeTextNames(const html::Element& element, bool fieldValuesListed) {
  std::vector<std::string_view> names;
  const size_t count = element.attributeCount();
  if (count == 0) return names;
  std::vector<size_t> present;
  for (size_t i = 0; i < count; ++i) {
    const std::string name = asciiUpperCopy(element.attributeName(i));
    for (size_t r = 0; r < kRules.size(); ++r)
      if (kRules[r].name == name) present.push_back(r);
  }
  if (present.empty()) return names;
  // Table order, each once: a name written twice in the tag is one attribute.
  std::sort(present.begin(), present.end());
  present.erase(std::unique(present.begin(), present.end()), present.end());
  const std::string tag = element.tagName();
  for (size_t r : present)
    if (applies(kRules[r], element, tag, fieldValuesListed)) names.push_back(kRules[r].name);
  return names;
}

}  // namespace tolvane
