/*
 * Implements the word editor's host for the desktop program. The constructor makes the plugin's
 * word processor, an editor over it and the list, and the queued events object that the processor
 * reports to. Questions and errors appear as message boxes on the top-level window, and
 * bringToFront restores and raises that window before they are shown. Destruction unregisters the
 * events before they are released, and the editor's destructor then quits the word processor
 * without saving.
 */
#include "word/ui/word_session.h"

#include <QCoreApplication>
#include <QWidget>
#include <string>

#include "editing/ui/take_over_question.h"
#include "settings/ui/language_switch.h"
#include "shell/user_messages.h"
#include "word/ui/queued_word_events.h"
#include "word/ui/word_plugin.h"

namespace tolvane::ui {

// The members are set up in the order they are declared: the processor first, then the editor over
// it, then the events over the editor. Each needs the one before it.
WordSession::WordSession(QWidget& window, BlockList& list, ApplyFunction apply)
    : m_window(window),
      m_apply(std::move(apply)),
      m_processor(createWordProcessor()),
      m_editor(
          std::make_unique<word::TWordEditor>(*m_processor, static_cast<word::WordEditorHost&>(*this), list)),
      m_events(std::make_unique<QueuedWordEvents>(*m_editor)) {
  m_processor->setEvents(m_events.get());
}

WordSession::~WordSession() {
  m_processor->setEvents(nullptr);  // the quit below reports nothing more
  // The events go before the editor they were made with.
  m_events.reset();
  m_editor.reset();
}

QWidget& WordSession::mainWindow() const {
  // Climbs the parent chain to the widget that has no parent. This works for a floating tool
  // window too.
  QWidget* top = &m_window;
  while (top->parentWidget()) top = top->parentWidget();
  return *top;
}

bool WordSession::confirmTakeOver(const word::TargetRow& row) {
  bringToFront();
  return askTakeOver(&mainWindow(), row.number, row.text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

void WordSession::showError(std::string_view messageKey) {
  ui::showError(&m_window, messageText(std::string(messageKey).c_str()));
}

void WordSession::bringToFront() {
  QWidget& main = mainWindow();
  // Clears only the minimized bit. A maximized or full-screen state stays as it was.
  main.setWindowState(main.windowState() & ~Qt::WindowMinimized);
  main.show();
  main.raise();
  main.activateWindow();
  // A tool window that floats stays above the main window.
  if (QWidget* own = m_window.window(); own != &main) own->raise();
}

void WordSession::textDropped(std::string_view text) {
  showMessage(&m_window,
              QCoreApplication::translate(
                  "tolvane::ui::WordSession",
                  "The page has been reloaded since the text was sent to the word processor, and no row "
                  "holds it any more. The text that came back was not written:\n\n%1")
                  .arg(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))));
}

void WordSession::textLost(const std::optional<word::TargetRow>& row) {
  bringToFront();
  const QString text =
      row ? QCoreApplication::translate(
                "tolvane::ui::WordSession",
                "The word processor ended; the text of row %1, '%2' was not taken over. The changes "
                "made there could not be recovered; the row keeps its text.")
                .arg(static_cast<qulonglong>(row->number))
                .arg(rowLabel(row->text))
          : QCoreApplication::translate(
                "tolvane::ui::WordSession",
                "The word processor ended; its changed text was not taken over, and no row of the "
                "reloaded page holds the text it was sent any more. The changes made there could not "
                "be recovered.");
  ui::showError(&mainWindow(), text);
}

}  // namespace tolvane::ui
