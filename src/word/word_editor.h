#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "blocks/block_list.h"
#include "blocks/text_block.h"
#include "word/word_processor.h"

namespace tolvane::word {

// The row of the block list that text from the word processor belongs to, as the user sees it.
struct TargetRow {
  size_t number = 0;  // its position in the list, from 1
  std::string text;   // its row text
};

// What the word editor needs of the program around it. The desktop program asks in message boxes;
// the calls may run the event loop.
class WordEditorHost {
 public:
  virtual ~WordEditorHost() = default;
  // Asks whether the text changed in the word processor replaces the text of row, with the
  // buttons Yes and No; true on Yes.
  virtual bool confirmTakeOver(const TargetRow& row) = 0;
  // Shows the message-table text of messageKey in an error box with the button OK.
  virtual void showError(std::string_view messageKey) = 0;
  // Brings the program's windows to the front.
  virtual void bringToFront() = 0;
  // Writes text into every block of group, exactly as an edit in the integrated editor does. The
  // edit may rebuild the block list (which calls TWordEditor::GroupsFreed).
  virtual void applyText(TDuplTags& group, std::string_view text) = 0;
  // Text came back for a group that a rebuild destroyed, and no row holds the group's old text.
  virtual void textDropped(std::string_view text) = 0;
  // The word processor ended while its document held changes not taken over, for row (nullopt:
  // a rebuild destroyed its group and no row holds the group's old text). They cannot be read any
  // more; the row keeps its text.
  virtual void textLost(const std::optional<TargetRow>& row) = 0;
};

// Edits the text of one block group at a time in a word processor document. The text comes back,
// trimmed, when the user closes the document or sends another group while the document holds
// changes, in both cases after a Yes to the question that names the row. Runs on one thread (the
// GUI's); the notifications (WordEvents) must be delivered on that thread too.
//
// The document the editor holds always holds the text of the target (or is new and empty): an
// Edit that fails on the way closes its document and forgets the target, so that text typed later
// can never go into a row it does not belong to.
class TWordEditor : public WordEvents {
 public:
  // Runs Prepare. processor, host and list must outlive the editor. The caller routes the
  // processor's notifications to this editor.
  TWordEditor(WordProcessor& processor, WordEditorHost& host, BlockList& list);
  // Releases the document connection and lets the word processor quit without saving.
  ~TWordEditor() override;
  TWordEditor(const TWordEditor&) = delete;
  TWordEditor& operator=(const TWordEditor&) = delete;

  // Offers the changes of the document for the previous group, then fills the document with the
  // group's text, all selected, and shows the word processor. Cancelled: the word processor is
  // missing (already reported to the host), or the group was destroyed while the previous text
  // came back; Failed: a call into the word processor failed. When it does not end Ok, the editor
  // holds no document afterwards.
  Status Edit(TDuplTags& group);
  // The application connection, for bringing the word processor to the front after an Edit;
  // nullptr after the word processor quit.
  WordApplication* WordApp() const { return m_wordApp.get(); }
  // Call before the block list destroys its groups: the target is forgotten, and text that comes
  // back later goes to the first row that then holds the target's old row text, if any.
  void GroupsFreed();

  // DocumentClose: releases the document connection, then offers the closing document's changes
  // for the target. Notifications of a connection released earlier are ignored.
  void documentClosing(const ClosingDocument& document) override;
  // WordQuit: releases both connections; tells the host when the document held changes.
  void processorQuit() override;

 private:
  // With a document connection in place, offers its changes; then creates the missing connections.
  Status Prepare();
  // Steps 3 to 9 of an Edit: shows the word processor and fills the document with the group's text.
  Status Fill(const TDuplTags& group);
  // Asks whether changed text goes into the target's row. True without a question when no row
  // holds the target, so that TakeTextBack drops the text with a message.
  bool ShouldTakeBack();
  // Trims the text and writes it into the target (or the row that holds the target's old text).
  void TakeTextBack(std::string_view text);
  // The row of the target, or of a destroyed target's old text; nullopt when none holds it.
  std::optional<size_t> TargetRowIndex() const;
  std::optional<TargetRow> FindTargetRow() const;
  // Closes the document and forgets the target: the clean state after a step that failed.
  void DropDocument();
  // Drops the document; a missing word processor is reported here and ends the edit silently.
  Status failure(const Status& status);

  WordProcessor& m_processor;
  WordEditorHost& m_host;
  BlockList& m_list;
  std::unique_ptr<WordApplication> m_wordApp;
  std::unique_ptr<WordDocument> m_wordDoc;
  TDuplTags* m_target = nullptr;  // not owned; reset by GroupsFreed
  bool m_newDocument = false;
  std::optional<std::string> m_freedTargetText;  // the row text of a target a rebuild destroyed
  uint64_t m_rebuilds = 0;                       // GroupsFreed calls so far
};

}  // namespace tolvane::word
