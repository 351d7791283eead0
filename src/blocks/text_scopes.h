#pragma once

#include <cstdint>
#include <vector>

#include "html/document.h"

namespace tolvane {

// What the page says about the text directly inside an element (or inside the document itself).
struct TextScope {
  // The author left it to be translated: no translate="no" or class notranslate on the element or
  // an ancestor, unless translate="yes" (or an empty translate) on one nearer re-enables it. An
  // element marked both ways is not translated.
  bool translate = true;
  // The page shows it as running text: not inside HEAD or TEMPLATE, not the code or value of
  // SCRIPT, STYLE, TEXTAREA, TITLE (the title is a block of its own) or another raw text element,
  // not directly inside SELECT, OPTGROUP or DATALIST (only their options show), and in SVG or
  // MathML only inside their text elements.
  bool showsText = true;
};

// The scopes of a document's elements, each worked out once from its own marks and its parent's
// scope: asking for every element costs the size of the page. Valid while the document's tree
// does not change.
class TextScopes {
 public:
  explicit TextScopes(html::Document& document);

  // The scope of the text inside the node; the document's own for a node that is no element.
  TextScope of(html::NodeId node);
  // The scope of the text after the element's end tag: its parent's.
  TextScope around(html::NodeId element) { return of(m_document.node(element).parent); }

 private:
  // Node states: bits of what is known, worked out when first asked.
  enum : uint8_t { kKnown = 1, kTranslate = 2, kShowsText = 4, kHidesDescendants = 8 };

  uint8_t state(html::NodeId node);
  uint8_t ownState(html::NodeId node, uint8_t parent) const;

  html::Document& m_document;
  std::vector<uint8_t> m_states;     // by node id; empty until the first question
  std::vector<html::NodeId> m_path;  // the nodes still to work out, kept to spare allocations
};

}  // namespace tolvane
