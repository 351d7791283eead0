#pragma once

#include <cstdint>
#include <limits>

#include "html/source_range.h"
#include "html/text_decoding.h"

namespace tolvane::html {

using NodeId = uint32_t;
inline constexpr NodeId kNoNode = std::numeric_limits<NodeId>::max();

enum class NodeType : uint8_t { Document, Doctype, Element, Comment, Text };

// One node of the document tree, stored in the document's node array: what every node has. Nodes
// keep the byte ranges of their source so that untouched markup is written back by copying it.
// About half the nodes of a page are texts, so what only elements need lives in ElementData.
struct Node {
  NodeType type = NodeType::Element;
  TextKind textKind = TextKind::Data;  // Text: how its source decodes
  bool foreign = false;                // Element: SVG or MathML content
  bool attributesEdited = false;       // Element: an attribute was changed or added
  NodeId parent = kNoNode;
  NodeId previousSibling = kNoNode;
  NodeId nextSibling = kNoNode;
  SourceRange outer;  // the whole node (a text node's text, a comment's or doctype's token); empty at its
                      // place for implied elements and inserted text
  union {
    int32_t edit = -1;     // Text: index of the text that replaced the source, -1 while untouched
    uint32_t elementData;  // Document, Element, Comment: index of its ElementData; Doctype: unused
  };
};

// What only the document node, elements and comments have (a comment is an element named "!"), in
// the document's element data array: the document's at 0, then one for each entry of the "all"
// collection in its order, so all()[i] has entry i + 1.
struct ElementData {
  uint32_t name = 0;  // index into the document's tag name table; 0 is "!", the name of nodes without a tag
  NodeId firstChild = kNoNode;
  NodeId lastChild = kNoNode;
  SourceRange startTag;  // Element: its start tag, empty when implied; Comment: the whole token
  SourceRange endTag;    // Element: its explicit end tag, empty when there is none
  // Index of its first attribute in the document's attribute array; its attributes run up to the next
  // entry's first (or the array's end), as each element's attributes are stored right after it is made.
  uint32_t firstAttribute = 0;
};

}  // namespace tolvane::html
