#include "shell/document_controller.h"

#include <QDir>
#include <QFileInfo>

#include "blocks/browser_view.h"
#include "blocks/page_language.h"
#include "blocks/text_normalization.h"
#include "settings/ui/language_switch.h"
#include "shell/file_kind.h"
#include "shell/user_messages.h"

namespace tolvane::ui {

DocumentController::DocumentController(BrowserView& browser, const settings::TGlobalVars& settings,
                                       QWidget* window)
    : QObject(window), m_browser(browser), m_settings(settings), m_window(window) {
  m_state.setListener([this] { emit stateChanged(); });
}

bool DocumentController::settlePendingEdit() {
  return !m_settlePendingEdit || m_settlePendingEdit();
}

bool DocumentController::settleUnsavedEdits() {
  if (!settlePendingEdit()) return false;
  if (!m_state.DocModified()) return true;
  switch (askQuestion(m_window, messageText("ResSaveDoc"),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
      return save();
    case QMessageBox::No:
      return true;
    default:
      return false;
  }
}

void DocumentController::open() {
  if (!settleUnsavedEdits()) return;
  // The file is kept until another is chosen: a page on view without its file would take later
  // edits (and the save on closing) nowhere.
  const QString path = m_chooseOpenPath();
  if (path.isEmpty()) return;
  // Any file parses as a page; one that is plainly something else is opened only when the user
  // says so.
  if (const QString kind = nonPageKind(path);
      !kind.isEmpty() && askQuestion(m_window,
                                     tr("The file %1 looks like %2, not like an HTML page. Open it anyway?")
                                         .arg(QDir::toNativeSeparators(path), kind),
                                     QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
    return;
  load(path);
}

bool DocumentController::load(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  m_state.opened(absolute.toStdString());  // before the load, whose listeners show the file
  const Status status = m_browser.navigate(m_state.CurrentFileName());
  emit currentFileChanged(absolute);
  return reportStatus(m_window, status);
}

void DocumentController::reload() {
  if (m_state.CurrentFileName().empty()) return;
  m_state.reloaded();
  reportStatus(m_window, m_browser.navigate(m_state.CurrentFileName()));
}

bool DocumentController::save() {
  if (m_state.CurrentFileName().empty()) return saveToChosenFile();
  return reportStatus(m_window, SaveCurrentDocument(m_browser, m_state, m_settings.TargetLanguage));
}

void DocumentController::saveAs() {
  if (!m_browser.currentDocument()) return;
  // No question about the edits: they go into the new file, and the old one stays as it is on
  // disk. Only the editor's text is settled, so that it can go with them.
  if (!settlePendingEdit()) return;
  saveToChosenFile();
}

bool DocumentController::saveToChosenFile() {
  if (!m_browser.currentDocument()) return false;
  QString path = m_chooseSavePath();
  if (path.isEmpty()) return false;
  // A name typed without an extension is a page all the same; Open lists only .html and .htm.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".html");
  const std::string target = QFileInfo(path).absoluteFilePath().toStdString();
  SetPageLanguage(*m_browser.currentDocument(), m_settings.TargetLanguage);
  if (!reportStatus(m_window, writeFileAtomically(target, GetPageMarkup(m_browser)))) return false;
  return load(QString::fromStdString(target));
}

void DocumentController::contentUndo() {
  if (trimControlAndSpace(m_state.ContentUndo()).empty() || m_state.CurrentFileName().empty()) return;
  if (!settlePendingEdit()) return;  // the page loaded again would drop the editor's text
  // The snapshot is the page as the file holds it (its own encoding), so it is written as it is.
  // It is dropped only once it is on disk: after a failed write the undo can be tried again.
  if (reportStatus(m_window,
                       writeFileAtomically(m_state.CurrentFileName(), m_state.ContentUndo()))) {
    m_state.undoWritten();
    reload();
  }
}

bool DocumentController::queryClose() {
  return settleUnsavedEdits();
}

}  // namespace tolvane::ui
