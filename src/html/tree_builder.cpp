/*
 * Builds a Document's node tree from the Tokenizer's tokens over the document's source, following
 * the HTML standard's tree construction through the modes up to "in body". TreeBuilderRun pulls
 * one token at a time, hands it to a handler by type, and keeps a stack of open elements with the
 * document node at index 0. A start tag may switch the tokenizer's content state before the next
 * token is pulled, and the CDATA permission is refreshed before every pull. Each element's outer
 * range starts at its start tag, or as an empty range where it was implied, and is widened when
 * popped to cover its last child and end tag. Tag names are interned to indexes that key parallel
 * vectors of traits and open-element counts.
 */
#include "html/tree_builder.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "html/document.h"
#include "html/tag_traits.h"
#include "html/tokenizer.h"

namespace tolvane::html {
namespace {

// Deeper nesting than this closes the innermost element first, as browsers do; it keeps every
// search of the open elements short, so that no input takes more than linear time.
constexpr size_t kMaximumDepth = 512;


// Counts the HTML whitespace bytes at the start of text; for "  \nab" it returns 3, and for
// all-space text its whole length.
uint32_t leadingSpace(std::string_view text) {
  uint32_t n = 0;
  while (n < text.size() && isHtmlSpace(text[n])) ++n;
  return n;
}

// Which elements end a search of the open elements: Default stops at kScopeBoundary, ListItem and
// Button add their own boundary traits, and Table uses kTableScopeBoundary alone.
enum class Scope { Default, ListItem, Button, Table };

// Slots in intern's name cache; the slot hash is taken modulo this.
constexpr size_t kNameCacheSize = 64;

}  // namespace

// The builder's working state; the public face is TreeBuilder::build.
class TreeBuilderRun {
 public:
  // Every cache slot starts at the largest uint32_t, which no name index reaches, so intern misses
  // until a slot is filled.
  TreeBuilderRun(Document& document, uint32_t start)
      : m_doc(document), m_tokenizer(document.m_source, start), m_start(start) {
    m_nameCache.fill(std::numeric_limits<uint32_t>::max());
  }

  void run();

 private:
  // Once InBody is reached the builder stays there; table, list and select structure is handled by
  // the implied closing in closeForStartTag.
  enum class Mode { BeforeHtml, BeforeHead, InHead, AfterHead, InBody };

  // The open elements and the document node all have element data.
  const ElementData& dataOf(NodeId id) const { return m_doc.dataOf(m_doc.m_nodes[id]); }
  ElementData& dataOf(NodeId id) { return m_doc.dataOf(m_doc.m_nodes[id]); }
  // Non-elements give no traits: the document node, comments (named "!") and text all give 0.
  uint32_t traitsOf(NodeId id) const {
    const Node& n = m_doc.m_nodes[id];
    return n.type == NodeType::Element ? m_traits[m_doc.dataOf(n).name] : 0;
  }
  uint32_t nameOf(NodeId id) const { return dataOf(id).name; }
  // The stack holds the document node from the start of run, so this is 0 when only it is open.
  NodeId current() const { return m_open.empty() ? 0 : m_open.back(); }
  bool inForeignContent() const;

  uint32_t intern(std::string_view lowerName);
  void append(NodeId parent, NodeId child);
  NodeId createElement(uint32_t name, SourceRange startTag, uint32_t position, bool foreign);
  void copyAttributes(const Token& token);
  void push(NodeId element);
  void popCurrent();
  void popThrough(size_t index, const SourceRange* endTag);
  std::optional<size_t> findInScope(uint32_t name, Scope scope) const;
  std::optional<size_t> findHeadingInScope() const;
  bool closeInScope(uint32_t name, Scope scope, const Token& endTag);

  void ensureHtml(uint32_t position);
  void ensureHead(uint32_t position);
  void closeHead(uint32_t position);
  void ensureBody(uint32_t position);

  void addText(SourceRange range, TextKind kind);
  void handleText(const Token& token);
  void handleComment(const Token& token);
  void handleDoctype(const Token& token);
  void handleStartTag(const Token& token);
  bool fontBreaksOut(const Token& token) const;
  void insertHtmlElement(const Token& token, uint32_t name);
  void closeForStartTag(uint32_t name);
  void handleEndTag(const Token& token);
  void handleEndTagInBody(const Token& token, uint32_t name);
  void finish();

  Document& m_doc;
  Tokenizer m_tokenizer;
  uint32_t m_start;
  Mode m_mode = Mode::BeforeHtml;
  std::vector<NodeId> m_open;         // the stack of open elements, the document node at the bottom
  std::vector<uint32_t> m_traits;     // by name index
  // Counts foreign elements too, so a zero proves no element of that name is open, while a nonzero
  // count still needs the walk.
  std::vector<uint32_t> m_openCount;  // open elements per name index, to skip hopeless searches
  std::array<uint32_t, kNameCacheSize> m_nameCache;  // name indexes; beyond m_traits while empty
  // kNoNode until created, explicitly or implied; once set, a repeated start tag for it is
  // ignored.
  NodeId m_head = kNoNode;
  NodeId m_body = kNoNode;
  // Index of "!", given to comment nodes so they carry element data like elements do.
  uint32_t m_commentName = 0;
};

// The cache hit needs the stored index to be below m_traits.size() and its lower-case name to
// match, so a collision only costs a lookup. Example: "div" gives 3*31 + 'd'*7 + 'v' = 93 + 700 +
// 118 = 911, and 911 % 64 = 15. A miss stores the new index in that slot, replacing whatever was
// there.
uint32_t TreeBuilderRun::intern(std::string_view lowerName) {
  // A page repeats a few names in most of its tags: a small cache, checked by comparing the name,
  // spares hashing it for the name table.
  const size_t slot =
      lowerName.empty() ? 0 : (lowerName.size() * 31 + lowerName.front() * 7 + lowerName.back()) % kNameCacheSize;
  const uint32_t cached = m_nameCache[slot];
  if (cached < m_traits.size() && m_doc.m_names[cached].lower == lowerName) return cached;
  uint32_t id = m_doc.internName(lowerName);
  m_nameCache[slot] = id;
  // A name new to the run grows both per-name vectors together, so every interned index can be
  // used in m_traits and m_openCount.
  if (id >= m_traits.size()) {
    m_traits.resize(id + 1, 0);
    m_openCount.resize(id + 1, 0);
    m_traits[id] = tagTraits(lowerName);
  }
  return id;
}

// True only when the current node is an SVG or MathML element that is not an integration point;
// the document node and HTML elements give false.
bool TreeBuilderRun::inForeignContent() const {
  NodeId top = current();
  const Node& n = m_doc.m_nodes[top];
  return n.type == NodeType::Element && n.foreign && !(m_traits[m_doc.dataOf(n).name] & kIntegrationPoint);
}

// Links child as the parent's last child in a doubly linked sibling list, without unlinking it
// from anywhere, so each node must be appended once. The parent needs element data: the document
// node or an element.
void TreeBuilderRun::append(NodeId parent, NodeId child) {
  ElementData& p = dataOf(parent);
  Node& c = m_doc.m_nodes[child];
  c.parent = parent;
  c.previousSibling = p.lastChild;
  if (p.lastChild != kNoNode)
    m_doc.m_nodes[p.lastChild].nextSibling = child;
  else
    p.firstChild = child;
  p.lastChild = child;
}

// firstAttribute is the attribute count now, so the copyAttributes call right after places this
// element's attributes from there on.
NodeId TreeBuilderRun::createElement(uint32_t name, SourceRange startTag, uint32_t position, bool foreign) {
  Node n;
  n.type = NodeType::Element;
  n.foreign = foreign;
  n.outer = startTag.empty() ? SourceRange{position, position} : startTag;
  ElementData data;
  data.name = name;
  data.startTag = startTag;
  data.firstAttribute = static_cast<uint32_t>(m_doc.m_attributes.size());
  // Past the limit the current element is closed first, so the new one becomes its sibling; with
  // push after it, the stack never exceeds 513 entries, the document node and 512 elements.
  if (m_open.size() > kMaximumDepth) popCurrent();
  NodeId id = m_doc.appendNode(n, data);
  // m_all collects elements and comments in creation order; text and doctype nodes stay out of it.
  m_doc.m_all.push_back(id);
  append(current(), id);
  return id;
}

// The attributes belong to the element made last: an element's attributes end where the next one's begin.
void TreeBuilderRun::copyAttributes(const Token& token) {
  for (const Attribute& attribute : token.attributes) m_doc.m_attributes.push_back(attribute);
}

// Each pop goes through popCurrent, which undoes this count.
void TreeBuilderRun::push(NodeId element) {
  m_open.push_back(element);
  ++m_openCount[nameOf(element)];
}

// Closes the current element where it implicitly ends: after its last child.
void TreeBuilderRun::popCurrent() {
  NodeId id = m_open.back();
  m_open.pop_back();
  --m_openCount[nameOf(id)];
  Node& n = m_doc.m_nodes[id];
  const ElementData& data = m_doc.dataOf(n);
  // The end is the latest of the start tag, the last child and the end tag. Example: a P at 10..13
  // whose text child spans 13..20, with no end tag, gets 10..20; an implied element with no
  // children stays empty at its position. Children are popped before their parent, so the last
  // child's end is already final.
  uint32_t end = std::max(n.outer.begin, data.startTag.end);
  if (data.lastChild != kNoNode) end = std::max(end, m_doc.m_nodes[data.lastChild].outer.end);
  n.outer.end = std::max(end, data.endTag.end);
}

// Closes the open elements above index, and the one at index itself, which ends at endTag when given.
void TreeBuilderRun::popThrough(size_t index, const SourceRange* endTag) {
  while (m_open.size() > index + 1) popCurrent();
  // Only the element at index takes the end tag; those above it end implicitly after their
  // children.
  if (endTag) dataOf(m_open.back()).endTag = *endTag;
  popCurrent();
}

// Walks down from the top to index 1 and returns the index of the nearest HTML element with that
// name, or nothing once an HTML boundary element or a foreign integration point comes first. A
// foreign element of the same name never matches.
std::optional<size_t> TreeBuilderRun::findInScope(uint32_t name, Scope scope) const {
  if (m_openCount[name] == 0) return std::nullopt;
  uint32_t boundary = 0;
  switch (scope) {
    case Scope::Default:
      boundary = kScopeBoundary;
      break;
    case Scope::ListItem:
      boundary = kScopeBoundary | kListScopeBoundary;
      break;
    case Scope::Button:
      boundary = kScopeBoundary | kButtonScopeBoundary;
      break;
    case Scope::Table:
      boundary = kTableScopeBoundary;
      break;
  }
  for (size_t i = m_open.size(); i-- > 1;) {
    const Node& n = m_doc.m_nodes[m_open[i]];
    const uint32_t openName = m_doc.dataOf(n).name;
    if (!n.foreign && openName == name) return i;
    bool foreignBoundary = n.foreign && (m_traits[openName] & kIntegrationPoint);
    if ((!n.foreign && (m_traits[openName] & boundary)) || foreignBoundary) return std::nullopt;
  }
  return std::nullopt;
}

// Any element with kHeading matches, whichever heading the end tag names; any foreign element ends
// the search with nothing.
std::optional<size_t> TreeBuilderRun::findHeadingInScope() const {
  for (size_t i = m_open.size(); i-- > 1;) {
    const Node& n = m_doc.m_nodes[m_open[i]];
    if (n.foreign) return std::nullopt;
    const uint32_t traits = m_traits[m_doc.dataOf(n).name];
    if (traits & kHeading) return i;
    if (traits & kScopeBoundary) return std::nullopt;
  }
  return std::nullopt;
}

// Returns whether an element was closed; if none is in scope, the end tag adds and closes nothing.
bool TreeBuilderRun::closeInScope(uint32_t name, Scope scope, const Token& endTag) {
  std::optional<size_t> at = findInScope(name, scope);
  if (!at) return false;
  popThrough(*at, &endTag.range);
  return true;
}

// The implied root has an empty start tag and an empty range at position.
void TreeBuilderRun::ensureHtml(uint32_t position) {
  if (m_doc.m_html != kNoNode) return;
  m_doc.m_html = createElement(intern("html"), {}, position, false);
  push(m_doc.m_html);
  m_mode = Mode::BeforeHead;
}

// Implies html too; the mode moves to InHead only when the head is created here.
void TreeBuilderRun::ensureHead(uint32_t position) {
  ensureHtml(position);
  if (m_head != kNoNode) return;
  m_head = createElement(intern("head"), {}, position, false);
  push(m_head);
  m_mode = Mode::InHead;
}

// A page without a head gets an empty implied one; the head is closed with whatever is still open
// above it. If it was already closed, only the mode changes.
void TreeBuilderRun::closeHead(uint32_t position) {
  ensureHead(position);
  auto it = std::find(m_open.begin(), m_open.end(), m_head);
  if (it != m_open.end()) popThrough(static_cast<size_t>(it - m_open.begin()), nullptr);
  m_mode = Mode::AfterHead;
}

// From the modes before AfterHead this implies html and head as well, all three empty at the same
// position.
void TreeBuilderRun::ensureBody(uint32_t position) {
  if (m_body != kNoNode) return;
  if (m_mode != Mode::AfterHead) closeHead(position);
  m_body = createElement(intern("body"), {}, position, false);
  push(m_body);
  m_mode = Mode::InBody;
}

// Empty ranges make no node; text nodes go under the current element and are never pushed.
void TreeBuilderRun::addText(SourceRange range, TextKind kind) {
  if (range.empty()) return;
  Node n;
  n.type = NodeType::Text;
  n.textKind = kind;
  n.outer = range;
  append(current(), m_doc.appendNode(n));
}

// Runs of TITLE, SCRIPT, STYLE and the like keep their text kind and join the current element in
// any mode.
void TreeBuilderRun::handleText(const Token& token) {
  SourceRange range = token.data;
  if (token.textKind != TextKind::Data && token.textKind != TextKind::CData) {
    addText(range, token.textKind);  // the content of TITLE, SCRIPT, STYLE, ... wherever they stand
    return;
  }
  // Before the body, leading whitespace is split off: it stays as a text node in InHead and
  // AfterHead, and gets no node before html or head. Any remaining text implies the body at its
  // first non-space byte; for "  hi" after the head, two bytes of text join html and the body
  // starts at "hi".
  if (m_mode != Mode::InBody) {
    uint32_t space = leadingSpace(range.in(m_doc.m_source));
    SourceRange white{range.begin, range.begin + space};
    range.begin += space;
    if (m_mode == Mode::InHead || m_mode == Mode::AfterHead) addText(white, TextKind::Data);
    if (range.empty()) return;
    ensureBody(range.begin);
  }
  addText(range, token.textKind);
}

// A comment's data has the "!" name, its whole range as startTag, and the current attribute count,
// so it owns no attributes. It joins the current node without changing the mode; before html it
// becomes a child of the document node.
void TreeBuilderRun::handleComment(const Token& token) {
  Node n;
  n.type = NodeType::Comment;
  n.outer = token.range;
  ElementData data;
  data.name = m_commentName;
  data.startTag = token.range;
  data.firstAttribute = static_cast<uint32_t>(m_doc.m_attributes.size());
  NodeId id = m_doc.appendNode(n, data);
  m_doc.m_all.push_back(id);
  append(current(), id);
}

void TreeBuilderRun::handleDoctype(const Token& token) {
  if (m_doc.m_html != kNoNode) return;  // a late DOCTYPE stays in the source, as ignored markup
  Node n;
  n.type = NodeType::Doctype;
  n.outer = token.range;
  // Always a child of the document node, whatever is open.
  append(0, m_doc.appendNode(n));
}

void TreeBuilderRun::handleStartTag(const Token& token) {
  uint32_t name = intern(token.name);
  uint32_t traits = m_traits[name];
  uint32_t at = token.range.begin;
  // Compared as a view: its length first, so most comparisons stop before the letters.
  const std::string_view tag = token.name;
  // The first html start tag makes the root with its attributes; one after the root exists is
  // ignored below.
  const bool isHtml = tag == "html";
  if (isHtml && m_doc.m_html == kNoNode) {
    m_doc.m_html = createElement(name, token.range, at, false);
    copyAttributes(token);
    push(m_doc.m_html);
    m_mode = Mode::BeforeHead;
    return;
  }
  if (isHtml || (tag == "head" && m_head != kNoNode) ||
      ((tag == "body" || tag == "frameset") && m_body != kNoNode))
    return;  // a repeated root tag stays in the source as ignored markup
  ensureHtml(at);
  // An explicit head is taken only directly after the root.
  if (m_mode == Mode::BeforeHead && tag == "head") {
    m_head = createElement(name, token.range, at, false);
    copyAttributes(token);
    push(m_head);
    m_mode = Mode::InHead;
    return;
  }
  // Head content before the body goes into the head, implying it; anything else closes the head.
  // For a DIV as the first tag: html is implied, an empty head is implied and closed, then
  // AfterHead implies the body.
  if (m_mode == Mode::BeforeHead || m_mode == Mode::InHead) {
    if (traits & kHeadContent) {
      ensureHead(at);
      insertHtmlElement(token, name);
      return;
    }
    closeHead(at);
  }
  // After the head, head content goes under html between head and body, and BODY or FRAMESET
  // becomes the body.
  if (m_mode == Mode::AfterHead) {
    if (tag == "body" || tag == "frameset") {
      m_body = createElement(name, token.range, at, false);
      copyAttributes(token);
      push(m_body);
      m_mode = Mode::InBody;
      return;
    }
    if (traits & kHeadContent) {
      insertHtmlElement(token, name);
      return;
    }
    ensureBody(at);
  }

  const bool foreign = inForeignContent();
  // In foreign content a breakout tag, or a FONT with colour, face or size, closes the foreign
  // elements on top and is then inserted as HTML. Otherwise, inside foreign content or at SVG or
  // MATH, a foreign element is made with no implied closing and no state switch; a self-closing
  // one is not pushed, so it stays empty.
  if (foreign && ((traits & kBreaksOutOfForeign) || (tag == "font" && fontBreaksOut(token)))) {
    while (m_open.size() > 1 && inForeignContent()) popCurrent();
  } else if (foreign || tag == "svg" || tag == "math") {
    NodeId id = createElement(name, token.range, at, true);
    copyAttributes(token);
    if (!token.selfClosing) push(id);
    return;
  }
  closeForStartTag(name);
  insertHtmlElement(token, name);
}

// A FONT with a colour, face or size ends SVG and MathML content.
bool TreeBuilderRun::fontBreaksOut(const Token& token) const {
  // Attribute names keep their source case, so they are compared ignoring ASCII case.
  return std::any_of(token.attributes.begin(), token.attributes.end(), [&](const Attribute& a) {
    std::string_view name = a.name.in(m_doc.m_source);
    return equalsIgnoringAsciiCase(name, "color") || equalsIgnoringAsciiCase(name, "face") ||
           equalsIgnoringAsciiCase(name, "size");
  });
}

// The implied end tags that a start tag causes in the body.
void TreeBuilderRun::closeForStartTag(uint32_t name) {
  const uint32_t traits = m_traits[name];
  const std::string_view tag = m_doc.m_names[name].lower;
  // Closes an open P in button scope together with everything above it.
  auto closeParagraph = [&] {
    if (auto p = findInScope(intern("p"), Scope::Button)) popThrough(*p, nullptr);
  };
  // Walks down from the top: closes through the first HTML node isTarget accepts, and stops at the
  // first node isStop accepts; the target test comes first, so a node passing both is closed.
  auto closeUpTo = [&](auto isStop, auto isTarget) {
    for (size_t i = m_open.size(); i-- > 1;) {
      const Node& n = m_doc.m_nodes[m_open[i]];
      if (!n.foreign && isTarget(n)) {
        popThrough(i, nullptr);
        return;
      }
      if (isStop(n)) return;
    }
  };
  auto named = [&](std::initializer_list<std::string_view> names) {
    return [this, names](const Node& n) {
      const std::string& lower = m_doc.lowerName(n);
      return std::find(names.begin(), names.end(), lower) != names.end();
    };
  };
  // Example for LI: with LI then DIV open on top, the DIV is passed and both close.
  auto specialExceptAddressDivP = [this, named](const Node& n) {
    return (m_traits[m_doc.dataOf(n).name] & kSpecial) && !named({"address", "div", "p"})(n);
  };

  if (tag == "li") {
    closeUpTo(specialExceptAddressDivP, named({"li"}));
    closeParagraph();
  } else if (tag == "dd" || tag == "dt") {
    closeUpTo(specialExceptAddressDivP, named({"dd", "dt"}));
    closeParagraph();
  } else if (traits & kClosesParagraph) {
    closeParagraph();
    if ((traits & kHeading) && (traitsOf(current()) & kHeading)) popCurrent();
  } else if (tag == "option" || tag == "optgroup") {
    if (m_doc.m_names[nameOf(current())].lower == "option") popCurrent();
    if (tag == "optgroup" && m_doc.m_names[nameOf(current())].lower == "optgroup") popCurrent();
  } else if (tag == "a" || tag == "nobr" || tag == "button") {
    if (auto open = findInScope(name, Scope::Default)) popThrough(*open, nullptr);
  } else if (tag == "td" || tag == "th" || tag == "tr" || tag == "tbody" || tag == "thead" ||
             tag == "tfoot" || tag == "caption" || tag == "colgroup") {
    // Close the open cell, row or section down to the structure that holds the new one.
    auto holds = [&](std::string_view holder) {
      if (holder == "table") return true;
      if (holder == "tr") return tag == "td" || tag == "th";
      if (holder == "tbody" || holder == "thead" || holder == "tfoot")
        return tag == "td" || tag == "th" || tag == "tr";
      return false;
    };
    // TABLE holds any of these; TR holds TD and TH; a section holds TD, TH and TR. At the first
    // HTML holder everything above it closes and the holder stays open; a table-scope boundary, or
    // no holder, leaves the stack as it is.
    for (size_t i = m_open.size(); i-- > 1;) {
      const Node& n = m_doc.m_nodes[m_open[i]];
      if (n.foreign) continue;
      const uint32_t openName = m_doc.dataOf(n).name;
      if (holds(m_doc.m_names[openName].lower)) {
        while (m_open.size() > i + 1) popCurrent();
        return;
      }
      if (m_traits[openName] & kTableScopeBoundary) return;
    }
  }
}

// A void element is not pushed and its range is just the tag. Others are pushed, and an RCDATA,
// RAWTEXT, script-data or PLAINTEXT element switches the tokenizer here, before run pulls the next
// token; setLastStartTag gives the name its end tag must match.
void TreeBuilderRun::insertHtmlElement(const Token& token, uint32_t name) {
  const uint32_t traits = m_traits[name];
  NodeId id = createElement(name, token.range, token.range.begin, false);
  copyAttributes(token);
  if (traits & kVoid) {
    m_doc.m_nodes[id].outer.end = token.range.end;
    return;
  }
  push(id);
  Tokenizer::State state = Tokenizer::State::Data;
  if (traits & kRcData)
    state = Tokenizer::State::RcData;
  else if (traits & kRawText)
    state = Tokenizer::State::RawText;
  else if (traits & kScriptData)
    state = Tokenizer::State::ScriptData;
  else if (traits & kPlaintext)
    state = Tokenizer::State::Plaintext;
  if (state != Tokenizer::State::Data) {
    m_tokenizer.switchTo(state);
    m_tokenizer.setLastStartTag(token.name);
  }
}

void TreeBuilderRun::handleEndTag(const Token& token) {
  uint32_t name = intern(token.name);
  const std::string_view tag = token.name;
  uint32_t at = token.range.begin;
  if (m_mode != Mode::InBody) {
    const bool structural = tag == "head" || tag == "body" || tag == "html" || tag == "br";
    // In the head, a non-structural end tag closes the nearest open element of that name above the
    // head, or is ignored.
    if (m_mode == Mode::InHead && !structural) {
      // TITLE, SCRIPT, STYLE, NOSCRIPT, ... inside the head
      for (size_t i = m_open.size(); i-- > 1 && m_open[i] != m_head;)
        if (nameOf(m_open[i]) == name) return popThrough(i, &token.range);
      return;
    }
    if (m_mode == Mode::AfterHead && !structural) {
      // After the head, only a current element of the same name, other than html, is closed.
      if (nameOf(current()) == name && current() != m_doc.m_html) popThrough(m_open.size() - 1, &token.range);
      return;
    }
    // Before html or head, non-structural end tags are ignored.
    if (!structural) return;
    if (tag == "head") {
      // A </head> before any head implies html and head; ensureHead sets InHead, so the check
      // below then closes that head with this end tag. After the head, </head> is ignored.
      if (m_mode == Mode::BeforeHtml || m_mode == Mode::BeforeHead) ensureHead(at);
      if (m_mode == Mode::InHead) {
        auto it = std::find(m_open.begin(), m_open.end(), m_head);
        if (it != m_open.end()) popThrough(static_cast<size_t>(it - m_open.begin()), &token.range);
        m_mode = Mode::AfterHead;
      }
      return;
    }
    // BODY, HTML and BR end tags imply the body and then follow the in-body rules.
    ensureBody(at);
  }
  handleEndTagInBody(token, name);
}

void TreeBuilderRun::handleEndTagInBody(const Token& token, uint32_t name) {
  const std::string_view tag = token.name;
  const uint32_t traits = m_traits[name];
  uint32_t at = token.range.begin;

  // With a foreign current node, the nearest foreign element of that name is closed, searching
  // only through the foreign elements on top; otherwise the HTML rules below apply.
  if (m_doc.m_nodes[current()].foreign) {
    for (size_t i = m_open.size(); i-- > 1;) {
      const Node& n = m_doc.m_nodes[m_open[i]];
      if (!n.foreign) break;
      if (m_doc.dataOf(n).name == name) return popThrough(i, &token.range);
    }
  }
  if (tag == "body" || tag == "html") {
    // The element stays open: whatever follows still belongs to it, as in a browser.
    NodeId element = tag == "body" ? m_body : m_doc.m_html;
    // Only the first such end tag is recorded.
    if (element != kNoNode && dataOf(element).endTag.empty()) dataOf(element).endTag = token.range;
    return;
  }
  if (tag == "br") {
    // A </br> becomes a BR element, not pushed, whose range is the end tag.
    NodeId id = createElement(name, token.range, at, false);
    m_doc.m_nodes[id].outer.end = token.range.end;
    return;
  }
  // A </p> with no P in button scope changes nothing.
  if (tag == "p") {
    closeInScope(name, Scope::Button, token);
    return;
  }
  if (tag == "li") {
    closeInScope(name, Scope::ListItem, token);
    return;
  }
  // Closes the nearest heading in scope, whatever level the end tag names.
  if (traits & kHeading) {
    if (auto i = findHeadingInScope()) popThrough(*i, &token.range);
    return;
  }
  if (traits & kTableStructure || tag == "td" || tag == "th" || tag == "caption" || tag == "colgroup") {
    closeInScope(name, Scope::Table, token);
    return;
  }
  // Closes the named element in default scope with everything above it.
  if ((traits & kFormatting) || (traits & kSpecial)) {
    closeInScope(name, Scope::Default, token);
    return;
  }
  // Other names close the nearest open HTML element of that name, unless an HTML special element
  // stands above it; foreign elements are passed.
  if (m_openCount[name] == 0) return;
  for (size_t i = m_open.size(); i-- > 1;) {
    const Node& n = m_doc.m_nodes[m_open[i]];
    const uint32_t openName = m_doc.dataOf(n).name;
    if (!n.foreign && openName == name) return popThrough(i, &token.range);
    if (!n.foreign && (m_traits[openName] & kSpecial)) return;
  }
}

void TreeBuilderRun::finish() {
  uint32_t end = static_cast<uint32_t>(m_doc.m_source.size());
  // A page that never reached the body gets html, head and body implied at the end of the source;
  // the pops then widen each open element over its children.
  ensureBody(end);
  while (m_open.size() > 1) popCurrent();
  Node& document = m_doc.m_nodes[0];
  document.outer = {m_start, end};
}

// The document node gets empty element data so children can be linked to it, and it stays at the
// bottom of the stack. The code takes its id to be 0, so the document should hold no nodes yet.
void TreeBuilderRun::run() {
  Node document;
  document.type = NodeType::Document;
  m_doc.appendNode(document, ElementData{});
  m_open.push_back(0);
  m_commentName = intern("!");  // the first name: 0 is "!", the name of nodes without a tag
  m_openCount.resize(m_traits.size(), 0);
  // "!" gets no traits whatever tagTraits gives it, so comments never count as any kind of
  // element.
  m_traits[m_commentName] = 0;

  Token token;
  while (true) {
    // The current node changes with every token, so the CDATA permission is recomputed before each
    // pull.
    m_tokenizer.setCDataAllowed(inForeignContent());
    if (!m_tokenizer.next(token) || token.type == TokenType::EndOfFile) break;
    switch (token.type) {
      case TokenType::Character:
        handleText(token);
        break;
      case TokenType::Comment:
        handleComment(token);
        break;
      case TokenType::Doctype:
        handleDoctype(token);
        break;
      case TokenType::StartTag:
        handleStartTag(token);
        break;
      case TokenType::EndTag:
        handleEndTag(token);
        break;
      case TokenType::EndOfFile:
        break;
    }
  }
  finish();
}

void TreeBuilder::build(Document& document, uint32_t start) {
  // A fresh run per call: the builder's state lasts only for one document.
  TreeBuilderRun(document, start).run();
}

}  // namespace tolvane::html
