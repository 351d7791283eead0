/*
 * Collects a document's edits that the browser has not shown yet. The maps keep only the first
 * prior value per text node and per (element, lower-case name), and they iterate in node id order.
 * changes() pairs those prior values with the document's current ones and with addresses in the
 * page the browser shows. A reload is flagged when a text node was inserted or when raw text
 * outside a script changed.
 */
#include "html/edit_journal.h"

#include "base/ascii.h"
#include "html/document.h"

namespace tolvane::html {

void EditJournal::textChanged(NodeId text, std::string_view before) {
  // try_emplace leaves an existing entry alone, so a second change to a node keeps the text from
  // before the first change.
  m_texts.try_emplace(text, before);
}

void EditJournal::textInserted(NodeId /*text*/) {
  m_inserted = true;
}

void EditJournal::attributeChanged(NodeId element, std::string_view name,
                                   const std::optional<std::string>& before) {
  // The name is lower-cased, so "ALT" and "alt" count as one attribute.
  m_attributes.try_emplace({element, asciiLowerCopy(name)}, before);
}

void EditJournal::clear() {
  m_texts.clear();
  m_attributes.clear();
  m_inserted = false;
}

EditJournal::Changes EditJournal::changes(Document& document) const {
  Changes changes;
  changes.reloadNeeded = m_inserted;
  std::vector<NodeId> textNodes;
  EarlierTexts earlier;
  for (const auto& [id, before] : m_texts) {
    const Node& node = document.node(id);
    // Script text is dropped silently. Raw text under any other parent, such as style, forces a
    // reload instead.
    if (node.textKind == TextKind::RawText) {
      const bool script =
          node.parent != kNoNode && document.lowerName(document.node(node.parent)) == "script";
      changes.reloadNeeded |= !script;
      continue;
    }
    textNodes.push_back(id);
    earlier.emplace(id, before);
  }
  // textAddresses returns one address per entry of textNodes, in the same order, using the earlier
  // texts to locate each node.
  std::vector<TextAddress> texts = textAddresses(document, textNodes, earlier);
  for (size_t i = 0; i < textNodes.size(); ++i)
    changes.texts.push_back(
        {textNodes[i], std::move(texts[i]), document.textOf(document.node(textNodes[i]))});

  std::vector<NodeId> elements;
  for (const auto& [key, before] : m_attributes) elements.push_back(key.first);
  std::vector<ElementAddress> addresses = elementAddresses(document, elements);
  size_t i = 0;
  // This second pass over the same map runs in the same order as the first, so addresses[i]
  // belongs to this entry.
  for (const auto& [key, before] : m_attributes) {
    const Element element(&document, key.first);
    changes.attributes.push_back(
        {key.first, std::move(addresses[i++]), key.second, before, element.attribute(key.second)});
  }
  return changes;
}

}  // namespace tolvane::html
