#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "html/document.h"

namespace tolvane::html {

// Makes a document's edits provisional: whatever is changed while a TrialEdits lives is undone when
// it ends, and the document (texts, attributes, tree, modified flag, selection) is as it was; the
// edits reach no journal. For a writer that needs the page as it would read after edits without
// copying the whole page (the export's template). Undoing costs what the edits cost, not the size
// of the page. One at a time per document; the document must outlive it.
class TrialEdits {
 public:
  explicit TrialEdits(Document& document);
  ~TrialEdits();
  TrialEdits(const TrialEdits&) = delete;
  TrialEdits& operator=(const TrialEdits&) = delete;

 private:
  friend class Document;
  friend class Element;

  // Told by the document before it changes what is named; whatever was there before the trial is kept.
  void nodeChanging(NodeId id);        // a node's links or flags, or its element data
  void textEditChanging(NodeId text);  // which edit a text node has, or that edit itself
  void attributeEditChanging(uint32_t attribute);
  void addedAttributesChanging(NodeId element);

  Document& m_document;
  const size_t m_nodeCount;
  const size_t m_textEditCount;
  const bool m_edited;
  const Selection m_selection;
  EditJournal* const m_journal;
  // What was there before, in the order it changed; undone from the back.
  std::vector<std::pair<NodeId, Node>> m_nodes;
  std::vector<std::pair<uint32_t, ElementData>> m_elementData;
  std::vector<std::pair<NodeId, int32_t>> m_textEditIndexes;
  std::vector<std::pair<size_t, Document::TextEdit>> m_textEdits;
  std::vector<std::pair<uint32_t, std::optional<std::string>>> m_attributeEdits;
  std::vector<std::pair<NodeId, std::optional<std::vector<Document::AttributeEdit>>>> m_addedAttributes;
};

}  // namespace tolvane::html
