#pragma once

#include <functional>
#include <string>

namespace tolvane {

// The state of the open page: its file, whether the live document holds edits not yet in that
// file, and the page as it was before the last edit. It is changed only through its transitions,
// one per event of the page's life; whoever shows the state listens.
class DocumentState {
 public:
  DocumentState() = default;
  explicit DocumentState(std::string fileName) : m_fileName(std::move(fileName)) {}

  // Full path of the open page; empty when none.
  const std::string& CurrentFileName() const { return m_fileName; }
  // The live document holds block edits not yet written to CurrentFileName.
  bool DocModified() const { return m_modified; }
  // The page as its file held it before the last block edit (its own encoding); empty when there
  // is nothing to undo. Never stored.
  const std::string& ContentUndo() const { return m_undo; }

  // Told after every transition.
  void setListener(std::function<void()> listener) { m_listener = std::move(listener); }

  // The page of fileName is loaded (or failed to load): no edits, nothing to undo.
  void opened(std::string fileName);
  // The page is loaded again from its file: edits not saved are gone. The undo stays, since it
  // undoes what the file holds.
  void reloaded();
  // A block edit changed the live document; before is the page as it was.
  void edited(std::string before);
  // The live document is written to CurrentFileName.
  void saved();
  // The undo snapshot is written over the file: there is nothing left to undo.
  void undoWritten();

 private:
  void changed() const {
    if (m_listener) m_listener();
  }

  std::string m_fileName;
  bool m_modified = false;
  std::string m_undo;
  std::function<void()> m_listener;
};

}  // namespace tolvane
