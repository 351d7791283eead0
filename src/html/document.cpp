/*
 * Loads a page's bytes into a Document and answers document-wide queries and text edits. fromBytes
 * sniffs the encoding, picks a codec (windows-1252 when none opens), keeps either the bytes or
 * their UTF-8 transcoding as the tokenized source, and only then runs the tree builder over it.
 * Nodes, element data and attributes sit in arrays linked by indexes. Text edits are held apart
 * from the source in m_textEdits, referenced by Node::edit, so untouched text keeps its source
 * bytes. Each edit tells the optional journal and trial recorder before it changes any state.
 */
#include "html/document.h"

#include <charconv>

#include "base/ascii.h"

#include "html/edit_journal.h"
#include "html/serializer.h"
#include "html/tree_builder.h"
#include "html/trial_edits.h"

namespace tolvane::html {
namespace {

// Element::uniqueID writes this same prefix followed by the 1-based position in the all
// collection.
constexpr std::string_view kUniqueIdPrefix = "tv_id";


// White space stripped at both ends and collapsed to one space inside, as a document's title reads.
std::string collapseSpace(std::string_view text) {
  std::string out;
  bool pendingSpace = false;
  for (char c : text) {
    if (isHtmlSpace(c)) {
      // A space is only remembered once some text has been kept, and it is only written before the
      // next kept character, so leading and trailing runs vanish: "  a \n b  " gives "a b".
      pendingSpace = !out.empty();
      continue;
    }
    if (pendingSpace) out += ' ';
    pendingSpace = false;
    out += c;
  }
  return out;
}

}  // namespace

std::unique_ptr<Document> Document::fromBytes(std::string bytes) {
  std::unique_ptr<Document> doc(new Document);
  doc->m_bytes = std::move(bytes);
  SniffResult sniffed = sniffEncoding(doc->m_bytes);
  doc->m_encoding = sniffed.encoding;
  doc->m_bomLength = sniffed.bomLength;
  std::unique_ptr<Codec> codec = Codec::open(doc->m_encoding);
  if (!codec) {
    // An encoding the system cannot convert: every byte still has a character in windows-1252, so
    // nothing is lost and the page is written back as it came.
    doc->m_encoding = "windows-1252";
    codec = Codec::open(doc->m_encoding);
  }
  // m_source holds the whole page, BOM included, so tokenizing begins just past it.
  uint32_t start = static_cast<uint32_t>(doc->m_bomLength);
  // An ASCII-compatible page is tokenized straight from its own bytes, so source offsets are byte
  // offsets in the page.
  if (codec->asciiCompatible()) {
    doc->m_source = doc->m_bytes;
    doc->m_sourceCodec = std::move(codec);
  } else {
    // Other pages (UTF-16) are decoded after the BOM into UTF-8. m_pageCodec is kept to encode
    // them back, and the source is then read as UTF-8 from offset 0.
    codec->decode(std::string_view(doc->m_bytes).substr(doc->m_bomLength), doc->m_transcoded);
    doc->m_source = doc->m_transcoded;
    doc->m_pageCodec = std::move(codec);
    doc->m_sourceCodec = Codec::open("utf-8");
    start = 0;
  }
  // The builder reads m_source and m_sourceCodec, so both must be set before this call.
  TreeBuilder::build(*doc, start);
  return doc;
}

uint32_t Document::internName(std::string_view lowerName) {
  // Repeated names map to one id; a new name gets the next slot in m_names, and the map and vector
  // grow together.
  auto it = m_nameIndex.find(std::string(lowerName));
  if (it != m_nameIndex.end()) return it->second;
  TagName name{std::string(lowerName), asciiUpperCopy(lowerName)};
  m_names.push_back(std::move(name));
  uint32_t id = static_cast<uint32_t>(m_names.size() - 1);
  m_nameIndex.emplace(std::string(lowerName), id);
  return id;
}

NodeId Document::nextInOrder(NodeId id, NodeId root, bool enterChildren) const {
  if (enterChildren) {
    const NodeId first = firstChild(id);
    if (first != kNoNode) return first;
  }
  while (id != root && m_nodes[id].nextSibling == kNoNode) id = m_nodes[id].parent;
  return id == root ? kNoNode : m_nodes[id].nextSibling;
}

NodeId Document::appendNode(Node node) {
  m_nodes.push_back(node);
  return static_cast<NodeId>(m_nodes.size() - 1);
}

NodeId Document::appendNode(Node node, const ElementData& data) {
  // The data index is its position in m_elements; allIndexOf takes one off it to find the position
  // in m_all.
  node.elementData = static_cast<uint32_t>(m_elements.size());
  m_elements.push_back(data);
  return appendNode(node);
}

Document::AttributeIndexes Document::attributeIndexes(const Node& element) const {
  if (!hasElementData(element)) return {};
  // An element's attributes are stored contiguously, in the same order as m_elements, so its range
  // ends where the next element data's range starts, or at the end of m_attributes for the last
  // one. With firstAttribute 5 and then 8, the range is [5, 8).
  const size_t next = element.elementData + 1;
  const uint32_t end =
      next < m_elements.size() ? m_elements[next].firstAttribute : static_cast<uint32_t>(m_attributes.size());
  return {dataOf(element).firstAttribute, end};
}

Element Document::item(size_t i) {
  return i < m_all.size() ? Element(this, m_all[i]) : Element();
}

Element Document::elementByUniqueID(std::string_view id) {
  if (!id.starts_with(kUniqueIdPrefix)) return {};
  std::string_view digits = id.substr(kUniqueIdPrefix.size());
  size_t number = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Rejects empty digits, a leading zero, trailing characters and overflow, so each element has
  // exactly one spelling. "tv_id17" gives item 16; "tv_id0", "tv_id017" and "tv_id" give a null
  // handle.
  if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '0')
    return {};
  return item(number - 1);
}

std::string Document::title() {
  for (NodeId id : m_all) {
    const Node& n = m_nodes[id];
    // Foreign elements are skipped, so an SVG title never counts; the first HTML title in document
    // order wins.
    if (n.type == NodeType::Element && !n.foreign && lowerName(n) == "title")
      return collapseSpace(Element(this, id).textContent());
  }
  return {};
}

bool Document::setTitle(std::string_view text) {
  for (NodeId id : m_all) {
    const Node& n = m_nodes[id];
    if (n.type == NodeType::Element && !n.foreign && lowerName(n) == "title")
      return Element(this, id).setTextContent(text);
  }
  return false;
}

std::string Document::markup() const {
  // The three writers each serialize from node 0 and differ only in the Serializer target.
  return Serializer::write(*this, 0, Serializer::Target::PageBytes);
}

std::string Document::markupText() const {
  return Serializer::write(*this, 0, Serializer::Target::Utf8Text);
}

std::string Document::templateText() const {
  return Serializer::write(*this, 0, Serializer::Target::TemplateText);
}

std::unique_ptr<Document> Document::clone() const {
  std::unique_ptr<Document> copy(new Document);
  copy->m_bytes = m_bytes;
  copy->m_transcoded = m_transcoded;
  // The view must point into the copy's own strings; a view into this document's strings would
  // dangle once this document is gone. m_pageCodec is set exactly when the page was transcoded.
  copy->m_source = m_pageCodec ? std::string_view(copy->m_transcoded) : std::string_view(copy->m_bytes);
  copy->m_encoding = m_encoding;
  copy->m_bomLength = m_bomLength;
  // Codecs are reopened by name because a unique_ptr cannot be copied. m_journal and m_trial stay
  // null, so a clone records nothing.
  copy->m_sourceCodec = Codec::open(m_sourceCodec->name());
  if (m_pageCodec) copy->m_pageCodec = Codec::open(m_pageCodec->name());
  copy->m_nodes = m_nodes;
  copy->m_elements = m_elements;
  copy->m_attributes = m_attributes;
  copy->m_names = m_names;
  copy->m_nameIndex = m_nameIndex;
  copy->m_all = m_all;
  copy->m_html = m_html;
  copy->m_textEdits = m_textEdits;
  copy->m_attributeEdits = m_attributeEdits;
  copy->m_addedAttributes = m_addedAttributes;
  copy->m_edited = m_edited;
  copy->m_selection = m_selection;
  return copy;
}

std::string Document::textOf(const Node& text) const {
  if (text.edit < 0) return sourceTextOf(text);
  // A stored edit keeps NULs as they were given; they are dropped only when the text is read, as
  // for source text.
  std::string edited = m_textEdits[static_cast<size_t>(text.edit)].value;
  if (text.textKind == TextKind::Data) std::erase(edited, '\0');  // as the page will read
  return edited;
}

std::string Document::sourceTextOf(const Node& text) const {
  std::string decoded = decodeText(text.outer.in(m_source), text.textKind, m_sourceCodec.get());
  if (text.textKind == TextKind::Data) std::erase(decoded, '\0');  // browsers drop NUL in running text
  return decoded;
}

void Document::setText(NodeId text, std::string_view value) {
  Node& n = m_nodes[text];
  const std::string before = textOf(n);
  // An unchanged text makes no edit and no journal entry, and leaves m_edited as it was.
  if (before == value) return;
  m_edited = true;
  // The journal and trial recorder are told before n.edit changes, so they see the text as it was;
  // the journal keeps only the first before.
  if (m_journal) m_journal->textChanged(text, before);
  if (m_trial) m_trial->textEditChanging(text);
  // Setting the source's own text again removes the edit, so the source bytes are written back,
  // although m_edited stays true.
  if (sourceTextOf(n) == value) {
    n.edit = -1;  // back to what the source says: its bytes are written again as they were
    return;
  }
  // keptPieces keeps the source's bytes wherever the new value still matches them.
  TextEdit edit{std::string(value), keptPieces(m_source, n.outer, n.textKind, *m_sourceCodec, value)};
  // A node's first edit appends a slot and later edits overwrite that slot, so each node uses at
  // most one entry.
  if (n.edit < 0) {
    n.edit = static_cast<int32_t>(m_textEdits.size());
    m_textEdits.push_back(std::move(edit));
  } else {
    m_textEdits[static_cast<size_t>(n.edit)] = std::move(edit);
  }
}

NodeId Document::insertText(NodeId parent, NodeId next, uint32_t where, std::string_view value) {
  Node n;
  n.type = NodeType::Text;
  const Node& p = m_nodes[parent];
  // The text kind follows the parent: script and style hold raw text, title and textarea hold
  // RCDATA; foreign parents and all others keep the node's default kind.
  if (p.type == NodeType::Element && !p.foreign) {
    const std::string& name = lowerName(p);
    if (name == "script" || name == "style")
      n.textKind = TextKind::RawText;
    else if (name == "title" || name == "textarea")
      n.textKind = TextKind::RcData;
  }
  // The empty range gives the new node empty source text, so setText stores value as its edit; an
  // empty value records no edit.
  n.outer = SourceRange{where, where};
  n.parent = parent;
  n.nextSibling = next;
  // Appending at the end links after the parent's last child; otherwise the node links after
  // next's previous sibling.
  n.previousSibling = next == kNoNode ? lastChild(parent) : m_nodes[next].previousSibling;
  // Every node whose links change is reported before it changes: the parent, the previous sibling
  // and next.
  if (m_trial) {
    m_trial->nodeChanging(parent);
    if (n.previousSibling != kNoNode) m_trial->nodeChanging(n.previousSibling);
    if (next != kNoNode) m_trial->nodeChanging(next);
  }
  NodeId id = appendNode(n);
  Node& inserted = m_nodes[id];
  // With no previous sibling the node becomes the parent's first child, and with no next it
  // becomes the last. This needs a parent with element data.
  if (inserted.previousSibling != kNoNode)
    m_nodes[inserted.previousSibling].nextSibling = id;
  else
    dataOf(m_nodes[parent]).firstChild = id;
  if (next != kNoNode)
    m_nodes[next].previousSibling = id;
  else
    dataOf(m_nodes[parent]).lastChild = id;
  // The insertion is journaled before setText, which then journals the text change against the
  // empty text.
  if (m_journal) m_journal->textInserted(id);
  setText(id, value);
  return id;
}

}  // namespace tolvane::html
