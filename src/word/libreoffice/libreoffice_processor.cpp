/*
 * Hands out the office's application and document connections, all sharing one OfficeSession. Each
 * document gets an id from m_nextDocument in creation order.
 */
#include "word/libreoffice/libreoffice_processor.h"

#include "word/libreoffice/libreoffice_document.h"

namespace tolvane::word::libreoffice {
namespace {

// The application connection: the office itself, through the shared session.
class LibreOfficeApplication : public WordApplication {
 public:
  explicit LibreOfficeApplication(std::shared_ptr<OfficeSession> session) : m_session(std::move(session)) {}

  Status connect() override { return m_session->connect(); }
  Status setVisible(bool visible) override {
    return call("showing the window", [&] { m_session->setVisible(visible); });
  }
  Status addDocument() override {
    return call("adding a document", [&] { m_session->addDocument(); });
  }
  Status activate() override {
    return call("bringing the window to the front", [&] { m_session->activate(); });
  }
  void quitWithoutSaving() override { m_session->quitWithoutSaving(); }

 private:
  template <typename Call>
  Status call(const char* what, Call body) {
    // Connects first on every call, so each command also works once the office has to be reached
    // anew; only UNO exceptions become a failed status.
    if (Status status = m_session->connect(); !status) return status;
    try {
      body();
      return {};
    } catch (const css::uno::Exception& exception) {
      return failedCall(what, exception);
    }
  }
  std::shared_ptr<OfficeSession> m_session;
};

}  // namespace

std::unique_ptr<WordApplication> LibreOfficeProcessor::createApplication() {
  return std::make_unique<LibreOfficeApplication>(m_session);
}

std::unique_ptr<WordDocument> LibreOfficeProcessor::createDocument() {
  // Post-increment: this document gets the current value, and the next one gets a value one
  // higher.
  return std::make_unique<LibreOfficeDocument>(m_session, m_nextDocument++);
}

}  // namespace tolvane::word::libreoffice
