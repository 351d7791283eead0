/*
 * Provides a word application and a word document that fail every operation with Unreachable and
 * the reason given when they were made. Quitting and closing do nothing, and the document always
 * has id 1 and never reports a change. TWordEditor::failure turns that Unreachable into the
 * install error message and a cancelled edit.
 */
#include "word/unavailable_word_processor.h"

namespace tolvane::word {
namespace {

class UnavailableApplication : public WordApplication {
 public:
  explicit UnavailableApplication(std::string reason) : m_reason(std::move(reason)) {}
  Status connect() override { return Status::unreachable(m_reason); }
  Status setVisible(bool /*visible*/) override { return connect(); }
  Status addDocument() override { return connect(); }
  Status activate() override { return connect(); }
  void quitWithoutSaving() override {}

 private:
  std::string m_reason;
};

class UnavailableDocument : public WordDocument {
 public:
  explicit UnavailableDocument(std::string reason) : m_reason(std::move(reason)) {}
  uint64_t id() const override { return 1; }
  Status attach() override { return Status::unreachable(m_reason); }
  // The Result holds only attach()'s failed status. Callers check the status first and never read
  // the value.
  Result<bool> saved() override { return {attach()}; }
  Status setSaved(bool /*saved*/) override { return attach(); }
  Result<std::string> text() override { return {attach()}; }
  Status setText(std::string_view /*text*/) override { return attach(); }
  Status insertAfter(std::string_view /*text*/) override { return attach(); }
  Status select() override { return attach(); }
  void closeWithoutSaving() override {}
  // False, so processorQuit never reports lost text for this document.
  bool changedWhenLastSeen() const override { return false; }

 private:
  std::string m_reason;
};

}  // namespace

std::unique_ptr<WordApplication> UnavailableWordProcessor::createApplication() {
  return std::make_unique<UnavailableApplication>(m_reason);
}

std::unique_ptr<WordDocument> UnavailableWordProcessor::createDocument() {
  return std::make_unique<UnavailableDocument>(m_reason);
}

}  // namespace tolvane::word
