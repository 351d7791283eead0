/*
 * Implements the document connection over a Writer model. Each operation first attaches, to a new
 * document in a connected office when none is attached yet. It then runs its UNO calls inside
 * guarded, which turns office exceptions into a failed Status. Attaching creates a DocumentWatcher
 * subscribed to the model and makes the model the session's active one. The watcher keeps the
 * modified flag last seen or set, so changedWhenLastSeen answers without calling the office.
 * detach stops its reports before this object's own close or destruction.
 */
#include "word/libreoffice/libreoffice_document.h"

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "word/libreoffice/document_watcher.h"
#include "word/libreoffice/uno_text.h"

namespace tolvane::word::libreoffice {

using css::uno::UNO_QUERY_THROW;

namespace {

// Runs a call on the document and turns the office's exceptions into a failed status.
template <typename Call>
Status guarded(const char* what, Call call) {
  try {
    call();
    return {};
  } catch (const css::lang::DisposedException&) {
    return Status::failed(std::string("LibreOffice: ") + what +
                              " failed: the document or the office is no longer there");
  } catch (const css::uno::Exception& exception) {
    return failedCall(what, exception);
  }
}

Reference<css::text::XText> textOf(const Reference<css::frame::XModel>& model) {
  // Taken anew on each call, as the class comment requires; it throws when the model is not a text
  // document.
  return Reference<css::text::XTextDocument>(model, UNO_QUERY_THROW)->getText();
}

}  // namespace

LibreOfficeDocument::LibreOfficeDocument(std::shared_ptr<OfficeSession> session, uint64_t id)
    : m_session(std::move(session)), m_id(id) {}

LibreOfficeDocument::~LibreOfficeDocument() {
  // Never attached: there is no watcher to stop.
  if (!m_watcher.is()) return;
  // Detached before unsubscribing, so an event arriving meanwhile reports nothing.
  m_watcher->detach();
  m_watcher->unwatch(m_model);
}

void LibreOfficeDocument::attachTo(const Reference<css::frame::XModel>& model) {
  // The members are set only after watch succeeds, so a throw leaves m_model empty and
  // attachItself tries again on the next call.
  rtl::Reference<DocumentWatcher> watcher = new DocumentWatcher(m_session, m_id);
  watcher->watch(model);
  m_model = model;
  m_watcher = watcher;
  m_session->setActive(model);
}

Status LibreOfficeDocument::attach() {
  // The model the session last saw added, for example after the application's addDocument; empty
  // when there is none.
  Reference<css::frame::XModel> model = m_session->lastAdded();
  if (!model.is()) return Status::failed("LibreOffice: no document was added to attach to");
  return guarded("attaching to the document", [&] { attachTo(model); });
}

Status LibreOfficeDocument::attachItself() {
  // Already attached, through attach or an earlier call: nothing to do.
  if (m_model.is()) return {};
  if (Status status = m_session->connect(); !status) return status;
  return guarded("making a document", [&] { attachTo(m_session->newDocument()); });
}

Result<bool> LibreOfficeDocument::saved() {
  // The attach status becomes the result's; the value is filled only when attaching succeeded.
  Result<bool> result{attachItself()};
  if (result.status)
    result.status = guarded("reading the saved flag", [&] {
      result.value = !Reference<css::util::XModifiable>(m_model, UNO_QUERY_THROW)->isModified();
      // The GUI thread's reading is stored in the watcher as well, so changedWhenLastSeen agrees
      // with it.
      m_watcher->setChanged(!result.value);
    });
  return result;
}

Status LibreOfficeDocument::setSaved(bool saved) {
  if (Status status = attachItself(); !status) return status;
  return guarded("setting the saved flag", [&] {
    // The office's flag is the inverse: saved true clears modified.
    Reference<css::util::XModifiable>(m_model, UNO_QUERY_THROW)->setModified(!saved);
    m_watcher->setChanged(!saved);
  });
}

Result<std::string> LibreOfficeDocument::text() {
  Result<std::string> result{attachItself()};
  if (result.status)
    result.status =
        guarded("reading the text", [&] { result.value = fromOffice(textOf(m_model)->getString()); });
  return result;
}

Status LibreOfficeDocument::setText(std::string_view text) {
  if (Status status = attachItself(); !status) return status;
  return guarded("writing the text", [&] { textOf(m_model)->setString(toOffice(text)); });
}

Status LibreOfficeDocument::insertAfter(std::string_view text) {
  if (Status status = attachItself(); !status) return status;
  return guarded("inserting the text", [&] {
    Reference<css::text::XText> whole = textOf(m_model);
    // Appended at the end of the text; false means the end range is not absorbed, so nothing is
    // replaced.
    whole->insertString(whole->getEnd(), toOffice(text), false);
  });
}

Status LibreOfficeDocument::select() {
  if (Status status = attachItself(); !status) return status;
  return guarded("selecting the text", [&] {
    Reference<css::text::XText> whole = textOf(m_model);
    Reference<css::text::XTextCursor> cursor = whole->createTextCursor();
    // false moves the cursor to the start, and true then extends it to the end, so the range spans
    // the whole text.
    cursor->gotoStart(false);
    cursor->gotoEnd(true);
    // Throws when there is no current controller or it cannot select; guarded turns that into a
    // failed status.
    Reference<css::view::XSelectionSupplier> selection(m_model->getCurrentController(), UNO_QUERY_THROW);
    selection->select(css::uno::Any(Reference<css::text::XTextRange>(cursor.get())));
  });
}

void LibreOfficeDocument::closeWithoutSaving() {
  // Never attached: there is no document to close.
  if (!m_model.is()) return;
  m_watcher->detach();  // our own close: the editor has let the document go already
  m_session->closeDocument(m_model);
}

bool LibreOfficeDocument::changedWhenLastSeen() const {
  // Without a watcher nothing was seen, so the answer is false.
  return m_watcher.is() && m_watcher->changed();
}

}  // namespace tolvane::word::libreoffice
