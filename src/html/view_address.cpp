/*
 * Gives a browser names for our elements and text nodes that hold in its own tree too. An element
 * is named by its upper-case tag, its zero-based ordinal among the counted HTML elements of that
 * tag, and their total. A text node is named by its text, its anchor (the last element before it
 * that can anchor) and its offset. textAddresses places all wanted texts in one walk, then names
 * their anchors through elementAddresses, which walks the document again. Anchors caches by tag
 * name whether a tag's formatting traits rule it out as an anchor.
 */
#include "html/view_address.h"

#include <unordered_set>

#include "html/document.h"
#include "html/tag_traits.h"

namespace tolvane::html {
namespace {

// Non-element and foreign (SVG, MathML) nodes never count; with WithChildren an element counts
// only if it has a first child.
bool countedElement(const Document& document, NodeId id, Counted counted) {
  const Node& node = document.node(id);
  return node.type == NodeType::Element && !node.foreign &&
         (counted == Counted::All || document.firstChild(id) != kNoNode);
}

// Whether an element can anchor a text: the browser makes copies of formatting elements (B, I, A,
// FONT, ...) around misnested tags, so their numbers in its tree differ from ours.
class Anchors {
 public:
  explicit Anchors(const Document& document) : m_document(document) {}
  // The counted check runs for every node, but tagTraits is looked up once per distinct tag name.
  bool canAnchor(NodeId id) {
    if (!countedElement(m_document, id, Counted::WithChildren)) return false;
    const Node& node = m_document.node(id);
    const uint32_t name = m_document.nameIndex(node);
    auto known = m_byName.find(name);
    if (known == m_byName.end())
      known = m_byName.emplace(name, !(tagTraits(m_document.lowerName(node)) & kFormatting)).first;
    return known->second;
  }

 private:
  const Document& m_document;
  std::unordered_map<uint32_t, bool> m_byName;  // tag name → can anchor
};

}  // namespace

// Only tag names of wanted elements get a counter, so the full walk skips the rest. Example: for
// the second of three counted P elements, the result is "P", ordinal 1, count 3.
std::vector<ElementAddress> elementAddresses(const Document& document, const std::vector<NodeId>& elements,
                                             Counted counted) {
  // Entries for skipped ids stay empty: no tag, ordinal 0, count 0.
  std::vector<ElementAddress> addresses(elements.size());
  std::unordered_map<uint32_t, uint32_t> seen;  // wanted tag name → HTML elements with it so far
  std::unordered_set<NodeId> wanted;
  for (NodeId id : elements) {
    if (id >= document.nodeCount() || !countedElement(document, id, counted)) continue;
    wanted.insert(id);
    seen.emplace(document.nameIndex(document.node(id)), 0);
  }
  if (wanted.empty()) return addresses;
  std::unordered_map<NodeId, uint32_t> ordinals;
  for (NodeId id : document.all()) {
    if (!countedElement(document, id, counted)) continue;
    auto counter = seen.find(document.nameIndex(document.node(id)));
    if (counter == seen.end()) continue;
    // The ordinal is read before the increment, so numbering starts at 0.
    if (wanted.contains(id)) ordinals[id] = counter->second;
    ++counter->second;
  }
  for (size_t i = 0; i < elements.size(); ++i) {
    if (!wanted.contains(elements[i])) continue;
    const Node& node = document.node(elements[i]);
    // After the walk, seen holds the total for each wanted name.
    addresses[i] = {document.upperName(node), ordinals[elements[i]], seen[document.nameIndex(node)]};
  }
  return addresses;
}

std::vector<TextAddress> textAddresses(const Document& document, const std::vector<NodeId>& textNodes,
                                       const EarlierTexts& earlier) {
  struct Place {
    NodeId anchor = kNoNode;
    uint32_t offset = 0;
  };
  std::unordered_map<NodeId, Place> places;  // wanted text node → where it stands
  for (NodeId id : textNodes)
    if (id < document.nodeCount() && document.node(id).type == NodeType::Text) places.emplace(id, Place{});
  // One walk for all nodes: walks back from each could pass the same foreign content many times.
  Anchors anchors(document);
  // Texts before any anchor keep kNoNode as their anchor and are counted from the document's
  // start.
  Place here;
  size_t unplaced = places.size();
  // The walk ends early once every wanted text is placed.
  for (NodeId id = 0; id != kNoNode && unplaced > 0; id = document.nextInOrder(id, 0)) {
    if (anchors.canAnchor(id)) {
      // A new anchor restarts the count.
      here = {id, 0};
    } else if (document.node(id).type == NodeType::Text) {
      if (auto wanted = places.find(id); wanted != places.end()) {
        wanted->second = here;
        --unplaced;
      }
      // Every text node advances the offset, wanted or not. Example: under a DIV anchor with texts
      // t1 and t2, t1 gets offset 0 and t2 gets offset 1.
      ++here.offset;
    }
  }
  std::vector<NodeId> anchorNodes(textNodes.size(), kNoNode);
  std::vector<TextAddress> addresses(textNodes.size());
  for (size_t i = 0; i < textNodes.size(); ++i) {
    auto place = places.find(textNodes[i]);
    if (place == places.end()) continue;
    auto before = earlier.find(textNodes[i]);
    addresses[i].text =
        before != earlier.end() ? before->second : document.textOf(document.node(textNodes[i]));
    addresses[i].offset = place->second.offset;
    anchorNodes[i] = place->second.anchor;
  }
  // Anchors are numbered WithChildren, the same rule canAnchor uses to choose them; the result
  // lines up with textNodes by index.
  std::vector<ElementAddress> anchorAddresses =
      elementAddresses(document, anchorNodes, Counted::WithChildren);
  for (size_t i = 0; i < textNodes.size(); ++i) addresses[i].anchor = std::move(anchorAddresses[i]);
  return addresses;
}

}  // namespace tolvane::html
