#include "word/word_editor.h"

#include "blocks/text_normalization.h"

namespace tolvane::word {

TWordEditor::TWordEditor(WordProcessor& processor, WordEditorHost& host, BlockList& list)
    : m_processor(processor), m_host(host), m_list(list) {
  Prepare();  // only creates the connections: nothing is attached yet, so nothing is asked
}

TWordEditor::~TWordEditor() {
  m_wordDoc.reset();
  if (m_wordApp) m_wordApp->quitWithoutSaving();
}

Status TWordEditor::Prepare() {
  if (m_wordDoc) {
    m_newDocument = false;
    // On the first use this read attaches the connection to a new document, which reports saved.
    const Result<bool> saved = m_wordDoc->saved();
    if (!saved.status) return saved.status;
    // The question runs the event loop, in which the document may be closed or the word
    // processor may end; their own notifications have dealt with the text then.
    if (!saved.value && ShouldTakeBack() && m_wordDoc) {
      const Result<std::string> text = m_wordDoc->text();
      if (!text.status) return text.status;
      TakeTextBack(text.value);
    }
  }
  // Made after the question: the document may have been closed, or the word processor may have
  // ended, while it was open.
  if (!m_wordApp) m_wordApp = m_processor.createApplication();
  if (!m_wordDoc) {
    m_wordDoc = m_processor.createDocument();
    m_newDocument = true;
  }
  return {};
}

Status TWordEditor::Edit(TDuplTags& group) {
  const uint64_t rebuildsBefore = m_rebuilds;
  if (Status status = Prepare(); !status) return failure(status);
  // Taking the text back, or the question, may have rebuilt the list: the group is gone then, and
  // the document holds the text of no row.
  if (m_rebuilds != rebuildsBefore) {
    DropDocument();
    return Status::cancelled();
  }
  if (Status status = Fill(group); !status) return failure(status);
  m_target = &group;
  m_freedTargetText.reset();
  return {};
}

Status TWordEditor::Fill(const TDuplTags& group) {
  if (Status status = m_wordApp->connect(); !status) return status;
  if (Status status = m_wordApp->setVisible(true); !status) return status;
  if (m_newDocument) {
    if (Status status = m_wordApp->addDocument(); !status) return status;
    if (Status status = m_wordDoc->attach(); !status) return status;
  }
  if (Status status = m_wordDoc->setText(""); !status) return status;
  if (Status status = m_wordDoc->insertAfter(group.Text); !status) return status;
  if (Status status = m_wordDoc->select(); !status) return status;
  // From here on any change in the word processor clears the flag: that is the text to take back.
  return m_wordDoc->setSaved(true);
}

Status TWordEditor::failure(const Status& status) {
  DropDocument();
  if (status.kind == Status::Kind::Unreachable) {
    m_host.showError("InstallWordError");
    return Status::cancelled();
  }
  return status;
}

void TWordEditor::DropDocument() {
  if (m_wordDoc) m_wordDoc->closeWithoutSaving();
  m_wordDoc.reset();
  m_target = nullptr;
  m_freedTargetText.reset();
}

void TWordEditor::GroupsFreed() {
  ++m_rebuilds;
  if (!m_target) return;
  for (const BlockRow& row : m_list.rows()) {
    if (row.group.get() == m_target) {
      m_freedTargetText = row.text;
      break;
    }
  }
  m_target = nullptr;
}

std::optional<size_t> TWordEditor::TargetRowIndex() const {
  if (!m_target && !m_freedTargetText) return std::nullopt;
  const std::vector<BlockRow>& rows = m_list.rows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (m_target ? rows[i].group.get() == m_target : rows[i].text == *m_freedTargetText) return i;
  return std::nullopt;
}

std::optional<TargetRow> TWordEditor::FindTargetRow() const {
  const std::optional<size_t> index = TargetRowIndex();
  if (!index) return std::nullopt;
  return TargetRow{*index + 1, m_list.row(*index).text};
}

bool TWordEditor::ShouldTakeBack() {
  const std::optional<TargetRow> row = FindTargetRow();
  return !row || m_host.confirmTakeOver(*row);
}

void TWordEditor::TakeTextBack(std::string_view text) {
  const std::string_view trimmed = trimControlAndSpace(text);  // drops the final paragraph mark
  // Found anew: the question may have rebuilt the list.
  const std::optional<size_t> index = TargetRowIndex();
  if (index)
    m_host.applyText(*m_list.row(*index).group, trimmed);
  else
    m_host.textDropped(trimmed);
}

void TWordEditor::documentClosing(const ClosingDocument& document) {
  if (!m_wordDoc || m_wordDoc->id() != document.document) return;
  // Released before the question, which runs the event loop: the document is gone already.
  m_wordDoc.reset();
  m_host.bringToFront();
  // The backend read the text and marked the document saved before it went, so the word
  // processor does not ask.
  if (!document.saved && ShouldTakeBack()) TakeTextBack(document.text);
}

void TWordEditor::processorQuit() {
  const std::unique_ptr<WordDocument> document = std::move(m_wordDoc);
  m_wordApp.reset();
  // A document that was filled for a row and changed since: what was typed there is gone with it.
  if (document && (m_target || m_freedTargetText) && document->changedWhenLastSeen())
    m_host.textLost(FindTargetRow());
}

}  // namespace tolvane::word
