#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "html/chunked_vector.h"
#include "html/element.h"
#include "html/encoding.h"
#include "html/node.h"
#include "html/text_pieces.h"
#include "html/text_range.h"
#include "html/tokenizer.h"

namespace tolvane::html {

// A loaded HTML page: a tolerant tree over the page's source that keeps every byte of it.
// Untouched markup is written back by copying the source, so a page that was not edited is
// saved byte for byte; edits re-serialise only the text node or attribute they changed.
class TreeBuilderRun;
class Serializer;
class EditJournal;
class TrialEdits;

class Document {
 public:
  // Builds the document from a page's bytes. Any byte sequence loads, in linear time.
  static std::unique_ptr<Document> fromBytes(std::string bytes);

  // The elements and comments in document order (the platform's "all" collection).
  const std::vector<NodeId>& all() const { return m_all; }
  size_t length() const { return m_all.size(); }
  // Entry i of the collection; a null handle when i is out of range.
  Element item(size_t i);
  // The element whose uniqueID is id; a null handle when there is none.
  Element elementByUniqueID(std::string_view id);
  // The HTML root element (it always exists, implied when the source has none).
  Element documentElement() { return Element(this, m_html); }

  // The text of the first TITLE element, white space stripped and collapsed; empty when none.
  std::string title();
  // Sets the first TITLE element's text. Returns false when the page has no TITLE.
  bool setTitle(std::string_view text);

  // The selection the browser view shows.
  const Selection& selection() const { return m_selection; }
  void setSelection(const Selection& selection) { m_selection = selection; }
  void emptySelection() { m_selection = Selection{}; }
  // A text range at the current selection.
  TextRange createRange() { return TextRange(this, m_selection); }

  // The whole page in its own encoding: its source where untouched, edits written in.
  std::string markup() const;
  // The page's bytes as they were read: what markup() gives while the page is not edited().
  std::string_view bytes() const { return m_bytes; }
  // The whole page as UTF-8 program text, without a byte order mark.
  std::string markupText() const;
  // As markupText, but bytes that the page's encoding does not define (or invalid UTF-8 in a UTF-8
  // page) are kept as they are instead of U+FFFD, so that Codec::encode in the page's encoding
  // gives them back: for a template the page is made from again. Not UTF-8 where such bytes are.
  std::string templateText() const;
  // An independent copy with the same tree, edits, unique ids and selection.
  std::unique_ptr<Document> clone() const;
  // The encoding the page was read in, e.g. "utf-8" or "windows-1252".
  const std::string& encoding() const { return m_encoding; }
  // True once any text or attribute was changed.
  bool edited() const { return m_edited; }
  // Records every later change of a text or attribute in journal (nullptr: none). The journal must
  // outlive the document or be unset first; a clone records nothing.
  void setEditJournal(EditJournal* journal) { m_journal = journal; }

  // Low-level access for the element handles and the tree builder.
  const Node& node(NodeId id) const { return m_nodes[id]; }
  size_t nodeCount() const { return m_nodes.size(); }
  // The first and last child of a node; kNoNode when it has none (texts and doctypes never have any).
  NodeId firstChild(NodeId id) const {
    return hasElementData(m_nodes[id]) ? dataOf(m_nodes[id]).firstChild : kNoNode;
  }
  NodeId lastChild(NodeId id) const {
    return hasElementData(m_nodes[id]) ? dataOf(m_nodes[id]).lastChild : kNoNode;
  }
  // An element's start tag in the source; empty when implied, and for nodes without a tag.
  SourceRange startTag(NodeId id) const {
    return m_nodes[id].type == NodeType::Element ? dataOf(m_nodes[id]).startTag : SourceRange{};
  }
  // The index of the node's tag name, the same for all elements of one name; "!" for nodes without a tag.
  uint32_t nameIndex(const Node& n) const { return hasElementData(n) ? dataOf(n).name : 0; }
  const std::string& lowerName(const Node& n) const { return m_names[nameIndex(n)].lower; }
  const std::string& upperName(const Node& n) const { return m_names[nameIndex(n)].upper; }
  // The node after id in document order within root's subtree, entering id's children when
  // enterChildren is set; kNoNode at the end of the subtree.
  NodeId nextInOrder(NodeId id, NodeId root, bool enterChildren = true) const;
  // The decoded text of a text node: its edit, or its source.
  std::string textOf(const Node& text) const;
  // What was tokenized (the page's bytes, or their UTF-8 form for UTF-16 pages) and its codec.
  std::string_view source() const { return m_source; }
  const Codec& sourceCodec() const { return *m_sourceCodec; }

 private:
  friend class Element;
  friend class TextRange;
  friend class TreeBuilderRun;
  friend class Serializer;
  friend class TrialEdits;

  struct TagName {
    std::string lower, upper;
  };
  struct TextEdit {
    std::string value;
    std::vector<TextPiece> pieces;  // how it is written, keeping source bytes; empty: value as a whole
  };
  struct AttributeEdit {
    std::string name;  // for added attributes; empty for a changed one
    std::string value;
  };

  // The indexes [begin, end) of an element's own attributes in m_attributes.
  struct AttributeIndexes {
    uint32_t begin = 0;
    uint32_t end = 0;
  };

  Document() = default;
  uint32_t internName(std::string_view lowerName);
  NodeId appendNode(Node node);
  // Appends a node that has element data (the document node, an element or a comment).
  NodeId appendNode(Node node, const ElementData& data);

  static bool hasElementData(const Node& n) {
    return n.type != NodeType::Text && n.type != NodeType::Doctype;
  }
  const ElementData& dataOf(const Node& n) const { return m_elements[n.elementData]; }
  ElementData& dataOf(const Node& n) { return m_elements[n.elementData]; }
  // The position of an element or comment in the "all" collection.
  static uint32_t allIndexOf(const Node& n) { return n.elementData - 1; }
  AttributeIndexes attributeIndexes(const Node& element) const;

  std::string sourceTextOf(const Node& text) const;
  // Sets the text of a text node. Where the new text leaves the old one as it was, its source's
  // bytes are kept (see keptPieces).
  void setText(NodeId text, std::string_view value);
  // Inserts a new text node holding value as child of parent, before next (kNoNode: at the end),
  // at the source offset where.
  NodeId insertText(NodeId parent, NodeId next, uint32_t where, std::string_view value);

  std::string m_bytes;        // the page as read
  std::string m_transcoded;   // UTF-8 form of a page whose encoding is not ASCII-compatible
  std::string_view m_source;  // what was tokenized: m_bytes or m_transcoded
  std::string m_encoding;
  size_t m_bomLength = 0;
  std::unique_ptr<Codec> m_sourceCodec;  // decodes m_source
  std::unique_ptr<Codec> m_pageCodec;    // encodes a transcoded page back (null when not transcoded)

  ChunkedVector<Node> m_nodes;
  ChunkedVector<ElementData> m_elements;  // indexed by Node::elementData
  ChunkedVector<Attribute> m_attributes;
  std::vector<TagName> m_names;
  std::unordered_map<std::string, uint32_t> m_nameIndex;
  std::vector<NodeId> m_all;
  NodeId m_html = kNoNode;

  std::vector<TextEdit> m_textEdits;                           // indexed by Node::edit
  std::unordered_map<uint32_t, std::string> m_attributeEdits;  // attribute index → new value
  std::unordered_map<NodeId, std::vector<AttributeEdit>> m_addedAttributes;
  bool m_edited = false;
  Selection m_selection;
  EditJournal* m_journal = nullptr;
  TrialEdits* m_trial = nullptr;  // set while edits are to be undone (see TrialEdits)
};

}  // namespace tolvane::html
