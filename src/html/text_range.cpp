/*
 * Implements TextRange, a span over a Document's decoded text. A range is kept as a Selection:
 * either Text, with a start and end TextPoint (a text node and a byte offset into its decoded
 * text), or Element, for an element taken as a whole. moveToElementText and moveToAdjacentText set
 * the span, findText narrows it, text reads it, and select publishes it to the document. Every
 * walk follows nextInOrder in document order. The walk passes !isCodeElement as the third
 * argument, which is how the text of script and style elements stays out of every range.
 */
#include "html/text_range.h"

#include <vector>

#include "html/document.h"

namespace tolvane::html {
namespace {

// Code of scripts and style sheets is no text of the page.
bool isCodeElement(const Document& doc, NodeId id) {
  // An element marked foreign is never treated as code, even when it is named script or style.
  const Node& n = doc.node(id);
  if (n.type != NodeType::Element || n.foreign) return false;
  const std::string& name = doc.lowerName(n);
  return name == "script" || name == "style";
}

// The text nodes from first to last (both included) in document order, leaving out code.
template <typename Visit>
void forEachTextNode(const Document& doc, NodeId first, NodeId last, Visit visit) {
  // The walk stops after visiting last. If last is never met, it runs on until nextInOrder returns
  // kNoNode.
  for (NodeId id = first; id != kNoNode;) {
    if (doc.node(id).type == NodeType::Text) {
      visit(id);
      // This end check is made only at text nodes. A Text span always ends at a text node.
      if (id == last) return;
    }
    id = doc.nextInOrder(id, 0, !isCodeElement(doc, id));
  }
}

}  // namespace

// Collects the first and last text nodes under the element. The span then runs from offset 0 of
// the first to the end of the last.
void TextRange::moveToElementText(Element element) {
  // A null element, or one from another document, leaves the range unchanged.
  if (!element || element.document() != m_document) return;
  NodeId root = element.node();
  NodeId first = kNoNode, last = kNoNode;
  const Document& doc = *m_document;
  // The walk starts at the first child and is bounded by root, so it never leaves the element.
  for (NodeId id = doc.firstChild(root); id != kNoNode;) {
    if (doc.node(id).type == NodeType::Text) {
      if (first == kNoNode) first = id;
      last = id;
    }
    id = doc.nextInOrder(id, root, !isCodeElement(doc, id));
  }
  // Resetting the whole selection first keeps stale start, end or element fields from a previous
  // span out of the new one, and out of its == comparisons.
  m_span = Selection{};
  // An element with no text, such as an image, becomes an Element span.
  if (first == kNoNode) {
    m_span.kind = Selection::Kind::Element;
    m_span.element = root;
    return;
  }
  m_span.kind = Selection::Kind::Text;
  m_span.start = {first, 0};
  // The end offset is the byte size of the last node's text. For a last node reading "abc", the
  // offset is 3.
  m_span.end = {last, static_cast<uint32_t>(doc.textOf(doc.node(last)).size())};
}

// Examines exactly one node: the element's first child for AfterBegin, otherwise its next sibling.
bool TextRange::moveToAdjacentText(Element element, Adjacent where) {
  if (!element || element.document() != m_document) return false;
  const Document& doc = *m_document;
  const Node& n = doc.node(element.node());
  NodeId text = where == Adjacent::AfterBegin ? doc.firstChild(element.node()) : n.nextSibling;
  if (text == kNoNode || doc.node(text).type != NodeType::Text) return false;
  const std::string value = doc.textOf(doc.node(text));
  // Bytes up to 32 count as blank. This is the same rule the write-back uses for the layout around
  // a text.
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t begin = 0, end = value.size();
  while (begin < end && blank(value[begin])) ++begin;
  while (end > begin && blank(value[end - 1])) --end;
  // A node that is all blank gives false and leaves the range unchanged. For " Hi\n", begin is 1
  // and end is 3.
  if (begin == end) return false;
  m_span = Selection{};
  m_span.kind = Selection::Kind::Text;
  m_span.start = {text, static_cast<uint32_t>(begin)};
  m_span.end = {text, static_cast<uint32_t>(end)};
  return true;
}

// Joins each node's in-range slice into one string and searches it, so a match may cross node
// boundaries. The match offsets are then mapped back to nodes through the pieces.
bool TextRange::findText(std::string_view text) {
  if (!m_document || m_span.kind != Selection::Kind::Text || text.empty()) return false;
  struct Piece {
    NodeId node;
    size_t at;      // where the piece starts in the joined text
    uint32_t from;  // offset in the node's text where the piece starts
  };
  std::vector<Piece> pieces;
  std::string joined;
  const Document& doc = *m_document;
  forEachTextNode(doc, m_span.start.textNode, m_span.end.textNode, [&](NodeId id) {
    std::string nodeText = doc.textOf(doc.node(id));
    // Offsets past a node's text are clamped, and from is clamped to to. A bad offset therefore
    // gives an empty piece rather than an out-of-range append.
    uint32_t from = id == m_span.start.textNode ? m_span.start.offset : 0;
    size_t to =
        id == m_span.end.textNode ? std::min<size_t>(m_span.end.offset, nodeText.size()) : nodeText.size();
    if (from > to) from = static_cast<uint32_t>(to);
    pieces.push_back({id, joined.size(), from});
    joined.append(nodeText, from, to - from);
  });
  // The search is an exact byte search over the joined text.
  size_t found = joined.find(text);
  if (found == std::string::npos) return false;
  // Searches backwards for the piece that holds offset. A start prefers a piece that begins
  // exactly at offset, while an end needs one that begins before it. For pieces "ab" at 0 and "cd"
  // at 2, a match of "b" ends at offset 2, so the end lands at the end of "ab" rather than at the
  // start of "cd". The first piece begins at 0 and the match is non-empty, so the loop always
  // stops at a piece.
  auto pointAt = [&](size_t offset, bool isEnd) {
    size_t i = pieces.size();
    while (i-- > 0)
      if (pieces[i].at < offset || (!isEnd && pieces[i].at == offset)) break;
    const Piece& piece = pieces[i];
    return TextPoint{piece.node, static_cast<uint32_t>(piece.from + offset - piece.at)};
  };
  m_span.start = pointAt(found, false);
  m_span.end = pointAt(found + text.size(), true);
  return true;
}

// Does nothing when the range has no document.
void TextRange::select() const {
  if (m_document) m_document->setSelection(m_span);
}

// Unlike findText, this does not clamp offsets. A node whose offsets fall outside its text
// contributes nothing.
std::string TextRange::text() const {
  if (!m_document || m_span.kind != Selection::Kind::Text) return {};
  std::string out;
  const Document& doc = *m_document;
  forEachTextNode(doc, m_span.start.textNode, m_span.end.textNode, [&](NodeId id) {
    std::string nodeText = doc.textOf(doc.node(id));
    size_t from = id == m_span.start.textNode ? m_span.start.offset : 0;
    size_t to = id == m_span.end.textNode ? m_span.end.offset : nodeText.size();
    if (from < to && to <= nodeText.size()) out.append(nodeText, from, to - from);
  });
  return out;
}

}  // namespace tolvane::html
