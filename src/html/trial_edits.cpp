/*
 * Makes a document's changes undoable by saving, just before each change, what the changed slot
 * held. The constructor notes the node and text-edit counts and the flag, selection and journal,
 * detaches the journal and registers itself as the document's trial. From then on the document
 * calls the Changing methods before it writes, and each appends the old value to a list. The
 * destructor replays those lists from the back, cuts the node and edit arrays back to their
 * starting sizes, and restores the noted state.
 */
#include "html/trial_edits.h"

namespace tolvane::html {

// Nodes and text edits at or past the two counts are created during the trial; they are dropped by
// truncation and never saved.
TrialEdits::TrialEdits(Document& document)
    : m_document(document),
      m_nodeCount(document.m_nodes.size()),
      m_textEditCount(document.m_textEdits.size()),
      m_edited(document.m_edited),
      m_selection(document.m_selection),
      m_journal(document.m_journal) {
  // With no journal, edits made during the trial are recorded nowhere; the destructor puts the
  // journal back.
  document.m_journal = nullptr;
  document.m_trial = this;
}

// Each list is replayed newest first, so a slot saved twice ends with its oldest value. Example:
// node 5 saved as A, then as B after a first change; the writes go B, then A, leaving A.
TrialEdits::~TrialEdits() {
  Document& d = m_document;
  // Nodes first: a text node's edit as it was is in its first edit record where it has one.
  for (auto it = m_nodes.rbegin(); it != m_nodes.rend(); ++it) d.m_nodes[it->first] = it->second;
  for (auto it = m_elementData.rbegin(); it != m_elementData.rend(); ++it)
    d.m_elements[it->first] = it->second;
  // Runs after the node records, so the edit index saved here overrides the one the node record
  // wrote back.
  for (auto it = m_textEditIndexes.rbegin(); it != m_textEditIndexes.rend(); ++it)
    d.m_nodes[it->first].edit = it->second;
  for (auto it = m_textEdits.rbegin(); it != m_textEdits.rend(); ++it)
    d.m_textEdits[it->first] = std::move(it->second);
  // Drops edits appended during the trial; the older ones were restored just above.
  d.m_textEdits.resize(m_textEditCount);
  d.m_textEdits.shrink_to_fit();  // the room the trial's edits took goes back too
  // Drops every node created during the trial.
  d.m_nodes.shrink(m_nodeCount);
  for (auto it = m_attributeEdits.rbegin(); it != m_attributeEdits.rend(); ++it) {
    // nullopt means the attribute had no edit before the trial, so its entry is erased rather than
    // restored.
    if (it->second)
      d.m_attributeEdits[it->first] = std::move(*it->second);
    else
      d.m_attributeEdits.erase(it->first);
  }
  for (auto it = m_addedAttributes.rbegin(); it != m_addedAttributes.rend(); ++it) {
    if (it->second)
      d.m_addedAttributes[it->first] = std::move(*it->second);
    else
      d.m_addedAttributes.erase(it->first);
  }
  d.m_edited = m_edited;
  d.m_selection = m_selection;
  d.m_journal = m_journal;
  // Once this is cleared the document stops calling the hooks.
  d.m_trial = nullptr;
}

// Saves on every call; duplicates are harmless because the first record wins on replay.
void TrialEdits::nodeChanging(NodeId id) {
  if (id >= m_nodeCount) return;
  const Node& node = m_document.m_nodes[id];
  m_nodes.emplace_back(id, node);
  // Element data lives in its own array, indexed by node.elementData, so it is saved alongside the
  // node.
  if (Document::hasElementData(node)) m_elementData.emplace_back(node.elementData, m_document.dataOf(node));
}

void TrialEdits::textEditChanging(NodeId text) {
  if (text >= m_nodeCount) return;
  const int32_t edit = m_document.m_nodes[text].edit;
  m_textEditIndexes.emplace_back(text, edit);
  // Only edits that existed at the start are saved; later ones vanish when the array is resized.
  if (edit >= 0 && static_cast<size_t>(edit) < m_textEditCount)
    m_textEdits.emplace_back(edit, m_document.m_textEdits[static_cast<size_t>(edit)]);
}

void TrialEdits::attributeEditChanging(uint32_t attribute) {
  auto it = m_document.m_attributeEdits.find(attribute);
  // An absent entry is saved as nullopt so the destructor knows to erase it.
  m_attributeEdits.emplace_back(attribute, it == m_document.m_attributeEdits.end()
                                               ? std::nullopt
                                               : std::optional<std::string>(it->second));
}

void TrialEdits::addedAttributesChanging(NodeId element) {
  auto it = m_document.m_addedAttributes.find(element);
  m_addedAttributes.emplace_back(element,
                                 it == m_document.m_addedAttributes.end()
                                     ? std::nullopt
                                     : std::optional<std::vector<Document::AttributeEdit>>(it->second));
}

}  // namespace tolvane::html
