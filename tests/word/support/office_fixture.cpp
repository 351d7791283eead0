/*
 * Implements the test support for a real office. EventRecorder takes notifications on the office's
 * threads under one mutex: it records them for assertions, wakes any waiter and queues each one
 * for later delivery. OfficeFixture builds the processor with the test profile and registers the
 * recorder. It plays the user's actions by reaching the active document directly through UNO.
 */
#include "support/office_fixture.h"

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/URLTransformer.hpp>

#include "word/libreoffice/uno_text.h"

namespace tolvane::word::libreoffice::testing {

using css::uno::UNO_QUERY_THROW;

void EventRecorder::documentClosing(const ClosingDocument& document) {
  std::lock_guard lock(m_mutex);
  closings.push_back(document);
  // The lambda captures its own copy of document, so a later delivery does not depend on the
  // caller's object.
  m_pending.emplace_back([document](WordEvents& target) { target.documentClosing(document); });
  m_changed.notify_all();
}

void EventRecorder::processorQuit() {
  std::lock_guard lock(m_mutex);
  ++quits;
  m_pending.emplace_back([](WordEvents& target) { target.processorQuit(); });
  m_changed.notify_all();
}

bool EventRecorder::waitFor(const std::function<bool()>& condition) {
  std::unique_lock lock(m_mutex);
  // With a predicate, wait_for re-checks the condition after every wakeup and returns false only
  // if it still fails after 30 seconds.
  return m_changed.wait_for(lock, std::chrono::seconds(30), condition);
}

void EventRecorder::deliverTo(WordEvents& target) {
  std::vector<std::function<void(WordEvents&)>> pending;
  {
    std::lock_guard lock(m_mutex);
    // Swapping takes the queue out under the lock, so targets run without the mutex held.
    // Notifications arriving meanwhile wait for the next call.
    pending.swap(m_pending);
  }
  for (const auto& deliver : pending) deliver(target);
}

OfficeFixture::OfficeFixture() : processor(WordProcessorOptions{officeProfile(), true}) {
  processor.setEvents(&events);
}

OfficeFixture::~OfficeFixture() {
  // Unregistering first keeps the quit that follows from being recorded into events.
  processor.setEvents(nullptr);
  processor.session()->quitWithoutSaving();  // stops the soffice this test started
}

std::string OfficeFixture::documentText() {
  // UNO_QUERY_THROW throws when the active document is not a text document.
  Reference<css::text::XTextDocument> document(processor.session()->activeDocument(), UNO_QUERY_THROW);
  return fromOffice(document->getText()->getString());
}

void OfficeFixture::userTypes(const std::string& text) {
  Reference<css::text::XTextDocument> document(processor.session()->activeDocument(), UNO_QUERY_THROW);
  document->getText()->setString(rtl::OUString::fromUtf8(text.c_str()));
}

void OfficeFixture::dispatchToDocument(const char* command) {
  Reference<css::frame::XFrame> frame =
      processor.session()->activeDocument()->getCurrentController()->getFrame();
  css::util::URL url;
  url.Complete = rtl::OUString::createFromAscii(command);
  // parseStrict fills the URL's remaining fields from Complete before the dispatch lookup.
  css::util::URLTransformer::create(processor.session()->context())->parseStrict(url);
  Reference<css::frame::XDispatch> dispatch =
      Reference<css::frame::XDispatchProvider>(frame, UNO_QUERY_THROW)->queryDispatch(url, "_self", 0);
  ASSERT_TRUE(dispatch.is()) << command;
  dispatch->dispatch(url, {});
}

}  // namespace tolvane::word::libreoffice::testing
