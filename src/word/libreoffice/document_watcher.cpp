/*
 * Implements the watcher's listener calls, which the office makes on its own threads. The
 * close-preparation events and queryClosing take a reading of the text and the saved state through
 * read. OnUnload, notifyClosing and disposing all lead to report, which hands at most one reading
 * to the session. m_mutex orders read, report and detach; modified only updates the atomic flag.
 */
#include "word/libreoffice/document_watcher.h"

#include <com/sun/star/document/DocumentEvent.hpp>
#include <com/sun/star/document/XDocumentEventBroadcaster.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseBroadcaster.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/util/XModifyBroadcaster.hpp>

#include "word/libreoffice/uno_text.h"

namespace tolvane::word::libreoffice {

using css::uno::UNO_QUERY_THROW;

void DocumentWatcher::watch(const Reference<css::frame::XModel>& model) {
  // Each query throws when the model lacks that interface, so watch either subscribes to all three
  // in this order or throws partway.
  Reference<css::document::XDocumentEventBroadcaster>(model, UNO_QUERY_THROW)->addDocumentEventListener(this);
  Reference<css::util::XCloseBroadcaster>(model, UNO_QUERY_THROW)->addCloseListener(this);
  Reference<css::util::XModifyBroadcaster>(model, UNO_QUERY_THROW)->addModifyListener(this);
}

void DocumentWatcher::unwatch(const Reference<css::frame::XModel>& model) {
  try {
    Reference<css::document::XDocumentEventBroadcaster>(model, UNO_QUERY_THROW)
        ->removeDocumentEventListener(this);
    Reference<css::util::XCloseBroadcaster>(model, UNO_QUERY_THROW)->removeCloseListener(this);
    Reference<css::util::XModifyBroadcaster>(model, UNO_QUERY_THROW)->removeModifyListener(this);
  } catch (const css::uno::Exception&) {
    // the document is gone, and its listeners with it
  }
}

void DocumentWatcher::detach() {
  std::lock_guard lock(m_mutex);
  // From here on both read and report return at once, so no closing reaches the session.
  m_reported = true;
}

void DocumentWatcher::documentEventOccured(const css::document::DocumentEvent& event) {
  // Both preparation events can arrive for one close; read keeps only the first reading, because
  // it returns once m_reading is set.
  if (event.EventName == "OnPrepareViewClosing" || event.EventName == "OnPrepareUnload")
    read(event.Source);
  else if (event.EventName == "OnUnload")
    report(event.Source);
}

void DocumentWatcher::queryClosing(const css::lang::EventObject& event, sal_Bool) {
  read(event.Source);
}

void DocumentWatcher::notifyClosing(const css::lang::EventObject& event) {
  report(event.Source);
}

void DocumentWatcher::modified(const css::lang::EventObject& event) {
  try {
    // The flag is asked for rather than set to true, so the stored value follows the document's
    // own flag whichever way it changed.
    m_changed = Reference<css::util::XModifiable>(event.Source, UNO_QUERY_THROW)->isModified();
  } catch (const css::uno::Exception&) {
    // going: its close reading, if any, tells
  }
}

void DocumentWatcher::disposing(const css::lang::EventObject& event) {
  report(event.Source);
}

void DocumentWatcher::read(const Reference<css::uno::XInterface>& source) {
  {
    std::lock_guard lock(m_mutex);
    // Checked under the lock and then released; the UNO calls below run without it, as the mutex's
    // rule requires.
    if (m_reading || m_reported) return;
  }
  ClosingDocument reading{m_id, true, {}};
  try {
    Reference<css::util::XModifiable> modifiable(source, UNO_QUERY_THROW);
    Reference<css::text::XTextDocument> document(source, UNO_QUERY_THROW);
    // Saved means the flag was clear before the next lines clear it; clearing it keeps the office
    // from asking its own save question.
    reading.saved = !modifiable->isModified();
    reading.text = fromOffice(document->getText()->getString());
    modifiable->setModified(false);
  } catch (const css::uno::Exception&) {
    return;  // gone already: a later reading, or none, is reported
  }
  std::lock_guard lock(m_mutex);
  m_reading = std::move(reading);
}

void DocumentWatcher::report(const Reference<css::uno::XInterface>& source) {
  // Defaults to saved with empty text, for a close where no reading was taken, such as a close by
  // other means where read never ran.
  ClosingDocument reading{m_id, true, {}};
  {
    std::lock_guard lock(m_mutex);
    if (m_reported) return;
    // Set before the session is called, so a second end event (notifyClosing, then disposing)
    // finds it reported and returns.
    m_reported = true;
    if (m_reading) reading = std::move(*m_reading);
  }
  // The session may be gone already; then nothing is reported.
  if (auto session = m_session.lock()) {
    session->forgetDocument(source);
    session->notifyClosing(reading);
  }
}

}  // namespace tolvane::word::libreoffice
