#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "html/node.h"
#include "html/view_address.h"

namespace tolvane::html {

class Document;

// The edits of a document that its browser has not shown yet, recorded as the document makes them
// (Document::setEditJournal), so that the browser can change its page in place instead of loading
// the page again.
class EditJournal {
 public:
  // A text node's text changed; before is its text until now. Only a node's first text is kept.
  void textChanged(NodeId text, std::string_view before);
  // A text node was added to the tree.
  void textInserted(NodeId text);
  // An attribute (name in any case) changed; before is its value until now, nullopt when it was
  // added. Only an attribute's first value is kept.
  void attributeChanged(NodeId element, std::string_view name, const std::optional<std::string>& before);

  bool empty() const { return m_texts.empty() && m_attributes.empty() && !m_inserted; }
  // Forgets every edit: the browser shows the document as it is now.
  void clear();

  struct TextChange {
    NodeId node;
    TextAddress before;  // the node in the page the browser shows
    std::string after;
  };
  struct AttributeChange {
    NodeId node;
    ElementAddress element;
    std::string name;  // in lower case
    std::optional<std::string> before, after;
  };
  // The changes a browser that shows the document as it was before the edits makes to show it as it
  // is, in the order of the nodes' ids. Script code is left out: a browser does not show it.
  struct Changes {
    std::vector<TextChange> texts;
    std::vector<AttributeChange> attributes;
    // A text node was added, or code that a browser shows (style code) changed: the browser has to
    // load the page again.
    bool reloadNeeded = false;
  };
  // Linear in the size of the document.
  Changes changes(Document& document) const;

 private:
  std::map<NodeId, std::string> m_texts;  // node → its first text
  std::map<std::pair<NodeId, std::string>, std::optional<std::string>>
      m_attributes;  // (element, name) → value
  bool m_inserted = false;
};

}  // namespace tolvane::html
