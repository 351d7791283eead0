#include "html/view_address.h"

#include <optional>

#include "html/document.h"

namespace tolvane::html {
namespace {

// The addresses of nodes: keyOf gives a node's key (its text, its tag name; nullopt for a node that
// has none), forEachInOrder calls its argument with every node in document order.
template <typename Address, typename KeyOf, typename ForEachInOrder>
std::vector<Address> addressesOf(const std::vector<NodeId>& nodes, size_t nodeCount,
                                 std::string Address::*key, KeyOf keyOf, ForEachInOrder forEachInOrder) {
  std::vector<Address> addresses(nodes.size());
  std::unordered_map<NodeId, size_t> wanted;       // node → index of its address
  std::unordered_map<std::string, uint32_t> seen;  // wanted key → nodes with it so far
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i] >= nodeCount) continue;
    std::optional<std::string> nodeKey = keyOf(nodes[i]);
    if (!nodeKey) continue;
    wanted[nodes[i]] = i;
    seen.emplace(*nodeKey, 0);
    addresses[i].*key = std::move(*nodeKey);
  }
  if (wanted.empty()) return addresses;
  forEachInOrder([&](NodeId id) {
    std::optional<std::string> nodeKey = keyOf(id);
    if (!nodeKey) return;
    auto counter = seen.find(*nodeKey);
    if (counter == seen.end()) return;
    if (auto at = wanted.find(id); at != wanted.end()) addresses[at->second].ordinal = counter->second;
    ++counter->second;
  });
  for (auto [id, i] : wanted) addresses[i].count = seen[addresses[i].*key];
  return addresses;
}

}  // namespace

std::vector<TextAddress> textAddresses(const Document& document, const std::vector<NodeId>& textNodes,
                                       const EarlierTexts& earlier) {
  auto textOf = [&](NodeId id) -> std::optional<std::string> {
    const Node& node = document.node(id);
    // Script and style code is no text of the page, on our side (TextRange) as in the browser's.
    if (node.type != NodeType::Text || node.textKind == TextKind::RawText) return std::nullopt;
    auto before = earlier.find(id);
    return before != earlier.end() ? before->second : document.textOf(node);
  };
  auto forEachInOrder = [&](auto visit) {
    for (NodeId id = 0; id != kNoNode; id = document.nextInOrder(id, 0)) visit(id);
  };
  return addressesOf(textNodes, document.nodeCount(), &TextAddress::text, textOf, forEachInOrder);
}

std::vector<ElementAddress> elementAddresses(const Document& document, const std::vector<NodeId>& elements) {
  auto tagOf = [&](NodeId id) -> std::optional<std::string> {
    const Node& node = document.node(id);
    if (node.type != NodeType::Element) return std::nullopt;
    return document.upperName(node);
  };
  auto forEachInOrder = [&](auto visit) {
    for (NodeId id : document.all()) visit(id);
  };
  return addressesOf(elements, document.nodeCount(), &ElementAddress::tag, tagOf, forEachInOrder);
}

}  // namespace tolvane::html
