#pragma once

#include <com/sun/star/document/XDocumentEventListener.hpp>
#include <com/sun/star/util/XCloseListener.hpp>
#include <com/sun/star/util/XModifyListener.hpp>
#include <cppuhelper/implbase3.hxx>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

#include "word/libreoffice/office_session.h"

namespace tolvane::word::libreoffice {

// Watches one Writer document on the office's threads, where the office waits for it; it never
// waits for the GUI. When the user closes the window it reads the text and the modified flag and
// clears the flag (OnPrepareViewClosing and OnPrepareUnload come before the office's own save
// question, so the office asks nothing); when the document goes (OnUnload, or the close
// listener's calls for a close by other means) the session forgets it and the reading is reported
// as plain data. It also keeps the modified flag as last told, which still answers once the office
// has died.
class DocumentWatcher : public cppu::WeakImplHelper3<css::document::XDocumentEventListener,
                                                     css::util::XCloseListener, css::util::XModifyListener> {
 public:
  DocumentWatcher(std::weak_ptr<OfficeSession> session, uint64_t id)
      : m_session(std::move(session)), m_id(id) {}

  // Subscribes to the document's events, its close and its changes.
  void watch(const Reference<css::frame::XModel>& model);
  // Unsubscribes; the document may be gone already.
  void unwatch(const Reference<css::frame::XModel>& model);
  // The connection was released, or closes the document itself: nothing more is reported.
  void detach();

  // Whether the document had changes not marked saved when the office last told of it.
  bool changed() const { return m_changed; }
  // What the GUI thread has just read or set itself.
  void setChanged(bool changed) { m_changed = changed; }

  void SAL_CALL documentEventOccured(const css::document::DocumentEvent& event) override;
  void SAL_CALL queryClosing(const css::lang::EventObject& event, sal_Bool) override;
  void SAL_CALL notifyClosing(const css::lang::EventObject& event) override;
  void SAL_CALL modified(const css::lang::EventObject& event) override;
  void SAL_CALL disposing(const css::lang::EventObject& event) override;

 private:
  void read(const Reference<css::uno::XInterface>& source);
  void report(const Reference<css::uno::XInterface>& source);

  std::weak_ptr<OfficeSession> m_session;
  const uint64_t m_id;
  std::atomic<bool> m_changed = false;
  std::mutex m_mutex;  // guards the two fields below; never held around a UNO call
  std::optional<ClosingDocument> m_reading;
  bool m_reported = false;
};

}  // namespace tolvane::word::libreoffice
