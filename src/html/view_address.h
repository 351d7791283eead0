#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "html/node.h"

namespace tolvane::html {

class Document;

// How a browser finds one of our nodes in the tree it builds from our markup, without walking all
// of it. Its tree may differ from ours (implied elements, text it moves or drops), so a node is
// named by what both trees share, and the browser checks what it finds before it trusts it: the
// number of elements of the name, and the text it expects.

// Which HTML elements of a name are counted: all, or only those with children. The browser adds
// empty elements where ours has none (a P for a stray </p>), never children.
enum class Counted : uint8_t { All, WithChildren };

// An HTML element (not SVG or MathML): its tag name in upper case, its ordinal among the counted
// HTML elements of that name, and how many of them there are. Empty (count 0) for any other node.
struct ElementAddress {
  std::string tag;
  uint32_t ordinal = 0;
  uint32_t count = 0;
  friend bool operator==(const ElementAddress&, const ElementAddress&) = default;
};

// A text node: its whole text; its anchor, the last HTML element with children that starts before
// it in document order, other than a formatting element (B, I, A, ..., which the browser copies
// around misnested tags), counted WithChildren (empty when there is none); and how many text nodes,
// script and style code included, lie between the anchor's start (or the document's start) and it.
struct TextAddress {
  std::string text;
  ElementAddress anchor;
  uint32_t offset = 0;
  friend bool operator==(const TextAddress&, const TextAddress&) = default;
};

// Texts that nodes held before edits a browser has not been shown yet: text node → its text then.
using EarlierTexts = std::unordered_map<NodeId, std::string>;

// The addresses of the elements, in the order given, from one walk over the document.
std::vector<ElementAddress> elementAddresses(const Document& document, const std::vector<NodeId>& elements,
                                             Counted counted = Counted::All);

// The addresses of the text nodes, in the order given, from two walks over the document. A node listed in
// earlier is named by its earlier text, as a browser that has not been shown the edits holds it. A node that
// is no text node gets an empty address.
std::vector<TextAddress> textAddresses(const Document& document, const std::vector<NodeId>& textNodes,
                                       const EarlierTexts& earlier = {});

}  // namespace tolvane::html
