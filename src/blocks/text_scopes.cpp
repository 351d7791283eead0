/*
 * Works out, for each node, whether its direct text is to be translated and whether the page shows
 * it, caching bit states by node id. state climbs the parents up to a known node or the document,
 * then computes each node from the top down with ownState, using its parent's bits, so each node
 * is computed once. The translate and hide bits pass from parent to child; showing text is decided
 * afresh for each element and never inherited.
 */
#include "blocks/text_scopes.h"

#include <array>

#include "base/ascii.h"
#include "html/tag_traits.h"

namespace tolvane {
namespace {

using html::Element;

enum class TranslateMark { Inherit, Yes, No };

// Splits the class attribute on HTML white space and looks for an exact, case-sensitive token: "a
// notranslate" matches, but "notranslate-x" does not.
bool hasClass(std::string_view classes, std::string_view wanted) {
  size_t at = 0;
  while (at < classes.size()) {
    while (at < classes.size() && isHtmlSpace(classes[at])) ++at;
    size_t end = at;
    while (end < classes.size() && !isHtmlSpace(classes[end])) ++end;
    if (classes.substr(at, end - at) == wanted) return true;
    at = end;
  }
  return false;
}

TranslateMark translateMark(const Element& element) {
  // A notranslate class beats any translate attribute on the same element.
  if (hasClass(element.attribute("class").value_or(""), "notranslate")) return TranslateMark::No;
  const std::optional<std::string> translate = element.attribute("translate");
  if (!translate) return TranslateMark::Inherit;
  if (translate->empty() || equalsIgnoringAsciiCase(*translate, "yes")) return TranslateMark::Yes;
  if (equalsIgnoringAsciiCase(*translate, "no")) return TranslateMark::No;
  return TranslateMark::Inherit;  // an invalid value is no mark
}

// SVG and MathML elements whose text the page shows.
bool isForeignTextElement(std::string_view upperName) {
  constexpr std::array<std::string_view, 9> kTextElements = {"TEXT", "TSPAN", "TEXTPATH", "TITLE", "MI",
                                                             "MN",   "MO",    "MS",       "MTEXT"};
  for (std::string_view name : kTextElements)
    if (name == upperName) return true;
  return false;
}

// An HTML element whose direct content the page shows as running text.
bool showsOwnText(std::string_view lowerName) {
  constexpr uint32_t kNoRunningText = html::kVoid | html::kRawText | html::kRcData | html::kScriptData;
  if (html::tagTraits(lowerName) & kNoRunningText) return false;
  return lowerName != "select" && lowerName != "optgroup" && lowerName != "datalist";
}

}  // namespace

TextScopes::TextScopes(html::Document& document) : m_document(document) {}

TextScope TextScopes::of(html::NodeId node) {
  const uint8_t s = state(node);
  return {(s & kTranslate) != 0, (s & kShowsText) != 0};
}

uint8_t TextScopes::state(html::NodeId node) {
  constexpr uint8_t kDocument = kKnown | kTranslate | kShowsText;
  // The table is sized to the node count at the first question; a node id beyond it counts as no
  // element and gets the document's state.
  if (m_states.empty()) m_states.assign(m_document.nodeCount(), 0);  // only once a scope is asked for
  auto isElement = [this](html::NodeId id) {
    if (id >= m_states.size()) return false;
    const html::NodeType type = m_document.node(id).type;
    return type == html::NodeType::Element || type == html::NodeType::Comment;
  };
  if (!isElement(node)) return kDocument;
  // Up to the nearest node already known, then down again: each node is worked out once.
  m_path.clear();
  // Stops at a non-element, such as the document node, or at a node whose state is nonzero; kKnown
  // makes every computed state nonzero, so 0 means not yet worked out.
  for (html::NodeId id = node; isElement(id) && !m_states[id]; id = m_document.node(id).parent)
    m_path.push_back(id);
  // Walking the path in reverse goes from the topmost unknown node down, so each parent's state is
  // set before its child reads it.
  for (auto it = m_path.rbegin(); it != m_path.rend(); ++it) {
    const html::NodeId parent = m_document.node(*it).parent;
    m_states[*it] = ownState(*it, isElement(parent) ? m_states[parent] : kDocument);
  }
  return m_states[node];
}

uint8_t TextScopes::ownState(html::NodeId node, uint8_t parent) const {
  const html::Node& n = m_document.node(node);
  uint8_t s = kKnown | (parent & (kTranslate | kHidesDescendants));
  if (n.type == html::NodeType::Comment) return s;  // holds no text of its own
  const Element element(&m_document, node);
  switch (translateMark(element)) {
    case TranslateMark::Yes:
      s |= kTranslate;
      break;
    case TranslateMark::No:
      s &= static_cast<uint8_t>(~kTranslate);
      break;
    case TranslateMark::Inherit:
      break;
  }
  // A foreign element shows text only when it is an SVG or MathML text element outside hidden
  // parts; HEAD and TEMPLATE, the only elements that hide, are checked by HTML name alone.
  if (n.foreign) {
    if (!(s & kHidesDescendants) && isForeignTextElement(m_document.upperName(n))) s |= kShowsText;
    return s;
  }
  const std::string& name = m_document.lowerName(n);
  if (name == "head" || name == "template") s |= kHidesDescendants;
  if (!(s & kHidesDescendants) && showsOwnText(name)) s |= kShowsText;
  return s;
}

}  // namespace tolvane
