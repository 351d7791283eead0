#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "word/libreoffice/libreoffice_processor.h"

// Tests against a real, headless soffice with a profile of its own, which the test's main makes.
namespace tolvane::word::libreoffice::testing {

// The profile folder of the offices the tests start, as a file URL.
const std::string& officeProfile();

// The notifications as they come in on the office's threads; the test waits for them, and may
// hand them on in their order, playing the GUI thread.
class EventRecorder : public WordEvents {
 public:
  void documentClosing(const ClosingDocument& document) override;
  void processorQuit() override;
  // True when condition held within 30 seconds.
  bool waitFor(const std::function<bool()>& condition);
  // Hands every notification not handed on yet to target, in the order they came.
  void deliverTo(WordEvents& target);

  std::vector<ClosingDocument> closings;
  int quits = 0;

 private:
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::function<void(WordEvents&)>> m_pending;
};

// A processor on an office of its own, stopped at the end; the user's actions played through the
// office.
class OfficeFixture : public ::testing::Test {
 protected:
  OfficeFixture();
  ~OfficeFixture() override;

  // The text of the document the editor works in, as the office holds it.
  std::string documentText();
  // Changes the document's text in the office.
  void userTypes(const std::string& text);
  // Closes the document's window, as File > Close does.
  void userClosesDocument() { dispatchToDocument(".uno:CloseDoc"); }
  // Ends the office, as File > Exit does.
  void userQuitsOffice() { dispatchToDocument(".uno:Quit"); }

  EventRecorder events;
  LibreOfficeProcessor processor;

 private:
  void dispatchToDocument(const char* command);
};

}  // namespace tolvane::word::libreoffice::testing
