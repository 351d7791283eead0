/*
 * Tracks the open file's name, whether it is modified, and the text an undo would restore. Each
 * event updates these fields and then calls changed().
 */
#include "blocks/document_state.h"

namespace tolvane {

void DocumentState::opened(std::string fileName) {
  m_fileName = std::move(fileName);
  m_modified = false;
  m_undo.clear();
  changed();
}

void DocumentState::reloaded() {
  m_modified = false;
  changed();
}

void DocumentState::edited(std::string before) {
  m_undo = std::move(before);
  m_modified = true;
  changed();
}

void DocumentState::saved() {
  m_modified = false;
  changed();
}

void DocumentState::undoWritten() {
  m_undo.clear();
  changed();
}

}  // namespace tolvane
