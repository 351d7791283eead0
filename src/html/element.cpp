/*
 * Element is a handle, a document pointer plus a node id, and each method first resolves it
 * through get(). get() returns null for null handles, ids past the node array, and nodes that are
 * neither elements nor comments, so such handles answer empty and change nothing. Reads take a
 * text or attribute edit before the source; text writes go through Document::setText and
 * insertText. Attribute writes go straight into the document's edit tables, after telling the
 * trial recorder and the journal.
 */
#include "html/element.h"

#include "base/ascii.h"
#include "html/document.h"
#include "html/edit_journal.h"
#include "html/serializer.h"
#include "html/tag_traits.h"
#include "html/trial_edits.h"

namespace tolvane::html {
namespace {

// A name that can be written into a start tag without changing its structure.
bool isValidAttributeName(std::string_view name) {
  // Rejects characters that would end the name or the tag: "data-x" passes, while "a b" and "x=y"
  // do not.
  if (name.empty()) return false;
  for (char c : name)
    if (isHtmlSpace(c) || c == '"' || c == '\'' || c == '>' || c == '/' || c == '=' || c == '<' || c == '\0')
      return false;
  return true;
}

}  // namespace

const Node* Element::get() const {
  // An id beyond the node array gives null instead of indexing past the end.
  if (!m_document || m_node >= m_document->nodeCount()) return nullptr;
  const Node& n = m_document->node(m_node);
  return n.type == NodeType::Element || n.type == NodeType::Comment ? &n : nullptr;
}

std::string Element::uniqueID() const {
  const Node* n = get();
  // The first entry of the all collection gets "tv_id1"; Document::elementByUniqueID reverses
  // this.
  return n ? "tv_id" + std::to_string(Document::allIndexOf(*n) + 1) : std::string();
}

std::string Element::tagName() const {
  const Node* n = get();
  return n ? m_document->upperName(*n) : std::string();
}

bool Element::isComment() const {
  const Node* n = get();
  return n && n->type == NodeType::Comment;
}

bool Element::isForeign() const {
  const Node* n = get();
  return n && n->foreign;
}

ElementKind Element::kind() const {
  const Node* n = get();
  if (!n) return ElementKind::Undefined;
  // Comments and foreign elements are always General, so an SVG script is not Script.
  if (n->type == NodeType::Comment || n->foreign) return ElementKind::General;
  const std::string_view name = m_document->lowerName(*n);  // a view compares lengths first
  if (name == "script") return ElementKind::Script;
  if (name == "input") return ElementKind::Input;
  if (name == "br") return ElementKind::LineBreak;
  return ElementKind::General;
}

std::string Element::adjacentText(Adjacent where) const {
  const Node* n = get();
  if (!n) return {};
  NodeId text = where == Adjacent::AfterBegin ? m_document->firstChild(m_node) : n->nextSibling;
  if (text == kNoNode || m_document->node(text).type != NodeType::Text) return {};
  return m_document->textOf(m_document->node(text));
}

bool Element::replaceAdjacentText(Adjacent where, std::string_view text) {
  const Node* n = get();
  if (!n) return false;
  if (where == Adjacent::AfterBegin) {
    // Comments and HTML void elements cannot hold text; foreign elements are not checked for
    // voidness.
    if (n->type == NodeType::Comment || (!n->foreign && (tagTraits(m_document->lowerName(*n)) & kVoid)))
      return false;
    NodeId first = m_document->firstChild(m_node);
    // A leading text node is reused; otherwise a new one is inserted before the first child.
    if (first != kNoNode && m_document->node(first).type == NodeType::Text) {
      m_document->setText(first, text);
    } else {
      const SourceRange& startTag = m_document->dataOf(*n).startTag;
      // The new text's source offset is the end of the start tag, or, when the tag is implied, the
      // first child's start, or else the element's own start. For "<p>" at [0, 3), that offset is
      // 3.
      uint32_t at = !startTag.empty()  ? startTag.end
                    : first != kNoNode ? m_document->node(first).outer.begin
                                       : n->outer.begin;
      m_document->insertText(m_node, first, at, text);
    }
    return true;
  }
  // After the element, an existing text sibling is reused; otherwise a new one goes into the
  // parent at the element's end.
  NodeId next = n->nextSibling;
  if (next != kNoNode && m_document->node(next).type == NodeType::Text)
    m_document->setText(next, text);
  else
    m_document->insertText(n->parent, next, n->outer.end, text);
  return true;
}

std::string Element::innerText() const {
  const Node* n = get();
  if (!n) return {};
  std::string out;
  for (NodeId id = m_document->firstChild(m_node); id != kNoNode;) {
    const Node& c = m_document->node(id);
    bool code = false;
    if (c.type == NodeType::Text) {
      out += m_document->textOf(c);
    } else if (c.type == NodeType::Element && !c.foreign) {
      const std::string& name = m_document->lowerName(c);
      if (name == "br") out += '\n';
      code = name == "script" || name == "style";
    }
    // Passing false for script and style skips their subtree, so their code is left out; the walk
    // stays inside this element.
    id = m_document->nextInOrder(id, m_node, !code);
  }
  return out;
}

std::string Element::textContent() const {
  const Node* n = get();
  if (!n) return {};
  std::string out;
  // Unlike innerText, this walk enters every child, so script and style text is included.
  for (NodeId id = m_document->firstChild(m_node); id != kNoNode; id = m_document->nextInOrder(id, m_node)) {
    const Node& c = m_document->node(id);
    if (c.type == NodeType::Text) out += m_document->textOf(c);
  }
  return out;
}

bool Element::setTextContent(std::string_view text) {
  const Node* n = get();
  if (!n || n->type == NodeType::Comment) return false;
  const NodeId firstChild = m_document->firstChild(m_node);
  // Any non-text child makes the call fail before anything changes.
  for (NodeId c = firstChild; c != kNoNode; c = m_document->node(c).nextSibling)
    if (m_document->node(c).type != NodeType::Text) return false;
  // With no children a text node is inserted; replaceAdjacentText also turns away void elements
  // here.
  if (firstChild == kNoNode) return replaceAdjacentText(Adjacent::AfterBegin, text);
  bool first = true;
  for (NodeId c = firstChild; c != kNoNode; c = m_document->node(c).nextSibling) {
    // The first text takes the value and the others are emptied rather than removed. Children "a"
    // and "b" set to "z" become "z" and "".
    m_document->setText(c, first ? text : std::string_view());
    first = false;
  }
  return true;
}

std::optional<std::string> Element::attribute(std::string_view name) const {
  const Node* n = get();
  if (!n || n->type != NodeType::Element) return std::nullopt;
  std::string_view source = m_document->source();
  const Document::AttributeIndexes own = m_document->attributeIndexes(*n);
  for (uint32_t i = own.begin; i < own.end; ++i) {
    const Attribute& a = m_document->m_attributes[i];
    // Source attributes are searched first and the first match wins; an edit of that attribute
    // wins over its source value, and added attributes are searched only after.
    if (!equalsIgnoringAsciiCase(a.name.in(source), name)) continue;
    auto edit = m_document->m_attributeEdits.find(i);
    if (edit != m_document->m_attributeEdits.end()) return edit->second;
    return decodeText(a.value.in(source), TextKind::AttributeValue, &m_document->sourceCodec());
  }
  auto added = m_document->m_addedAttributes.find(m_node);
  if (added != m_document->m_addedAttributes.end())
    for (const auto& a : added->second)
      if (equalsIgnoringAsciiCase(a.name, name)) return a.value;
  return std::nullopt;
}

size_t Element::attributeCount() const {
  const Node* n = get();
  if (!n || n->type != NodeType::Element) return 0;
  auto added = m_document->m_addedAttributes.find(m_node);
  const Document::AttributeIndexes own = m_document->attributeIndexes(*n);
  return own.end - own.begin + (added == m_document->m_addedAttributes.end() ? 0 : added->second.size());
}

std::string Element::attributeName(size_t index) const {
  const Node* n = get();
  if (!n || index >= attributeCount()) return {};
  const Document::AttributeIndexes own = m_document->attributeIndexes(*n);
  // Indexes below the source count name source attributes as written; indexes above it fall into
  // the added list, which must exist because index is below attributeCount.
  if (index < own.end - own.begin)
    return std::string(m_document->m_attributes[own.begin + index].name.in(m_document->source()));
  return m_document->m_addedAttributes.at(m_node)[index - (own.end - own.begin)].name;
}

bool Element::setAttribute(std::string_view name, std::string_view value) {
  const Node* n = get();
  // An implied start tag has an empty range and nowhere to write an attribute, so it is refused,
  // as are comments and names that would break the tag.
  if (!n || n->type != NodeType::Element || m_document->dataOf(*n).startTag.empty() ||
      !isValidAttributeName(name))
    return false;
  const std::optional<std::string> before = attribute(name);
  // An absent attribute is nullopt and never equals a value, so setting it to "" still adds it.
  if (before == value) return true;  // nothing changes: no edit
  std::string_view source = m_document->source();
  if (TrialEdits* trial = m_document->m_trial) trial->nodeChanging(m_node);
  Node& node = m_document->m_nodes[m_node];
  node.attributesEdited = true;
  m_document->m_edited = true;
  if (m_document->m_journal) m_document->m_journal->attributeChanged(m_node, name, before);
  const Document::AttributeIndexes own = m_document->attributeIndexes(*n);
  for (uint32_t i = own.begin; i < own.end; ++i) {
    const Attribute& a = m_document->m_attributes[i];
    if (equalsIgnoringAsciiCase(a.name.in(source), name)) {
      if (TrialEdits* trial = m_document->m_trial) trial->attributeEditChanging(i);
      // The value the source already holds keeps the source's spelling.
      if (decodeText(a.value.in(source), TextKind::AttributeValue, &m_document->sourceCodec()) == value)
        m_document->m_attributeEdits.erase(i);
      else
        m_document->m_attributeEdits[i] = std::string(value);
      return true;
    }
  }
  if (TrialEdits* trial = m_document->m_trial) trial->addedAttributesChanging(m_node);
  auto& added = m_document->m_addedAttributes[m_node];
  // A repeated added name, compared without regard to case, updates the earlier entry and keeps
  // its first spelling.
  for (auto& a : added) {
    if (equalsIgnoringAsciiCase(a.name, name)) {
      a.value = std::string(value);
      return true;
    }
  }
  added.push_back({std::string(name), std::string(value)});
  return true;
}

std::string Element::outerHTML() const {
  // Serializes only this element's subtree, as UTF-8 text.
  return get() ? Serializer::write(*m_document, m_node, Serializer::Target::Utf8Text) : std::string();
}

}  // namespace tolvane::html
