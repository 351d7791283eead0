#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "html/node.h"

namespace tolvane::html {

class Document;

// How a browser finds one of our nodes in the tree it builds from our markup. Its tree may differ
// from ours (implied elements, text it moves, joins or drops), so a node is named by what both trees
// share; the count lets the browser check that its tree agrees with ours before it trusts an ordinal.

// A text node (script and style code left out): its whole text, its ordinal among the text nodes
// holding that same text, and how many of them there are.
struct TextAddress {
  std::string text;
  uint32_t ordinal = 0;
  uint32_t count = 0;
  friend bool operator==(const TextAddress&, const TextAddress&) = default;
};

// An element: its tag name in upper case, its ordinal among the elements of that name, and how many
// of them there are.
struct ElementAddress {
  std::string tag;
  uint32_t ordinal = 0;
  uint32_t count = 0;
  friend bool operator==(const ElementAddress&, const ElementAddress&) = default;
};

// Texts that nodes held before edits a browser has not been shown yet: text node → its text then.
using EarlierTexts = std::unordered_map<NodeId, std::string>;

// The addresses of the text nodes, in the order given, from one pass over the document. A node
// listed in earlier is named by its earlier text and every node is counted with its earlier text,
// which gives the addresses in the page the browser still shows. A node that is no text node, or
// holds script or style code, gets an empty address with count 0.
std::vector<TextAddress> textAddresses(const Document& document, const std::vector<NodeId>& textNodes,
                                       const EarlierTexts& earlier = {});

// The addresses of the elements, in the order given, from one pass over the element collection.
// A node that is no element gets an empty address with count 0.
std::vector<ElementAddress> elementAddresses(const Document& document, const std::vector<NodeId>& elements);

}  // namespace tolvane::html
