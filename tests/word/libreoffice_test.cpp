// The LibreOffice backend against a real, headless soffice.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "support/office_fixture.h"

namespace tolvane::word::libreoffice {
namespace {

using LibreOfficeTest = testing::OfficeFixture;

TEST_F(LibreOfficeTest, FillsChangesAndReadsBackTheWholeText) {
  auto application = processor.createApplication();
  auto document = processor.createDocument();
  ASSERT_TRUE(application->connect()) << application->connect().error;
  ASSERT_TRUE(application->setVisible(true));
  ASSERT_TRUE(application->addDocument());
  ASSERT_TRUE(document->attach());

  ASSERT_TRUE(document->setText(""));
  ASSERT_TRUE(document->insertAfter("Grüße aus Köln 😀\r\nzweite Zeile\ndritte"));
  ASSERT_TRUE(document->select());
  ASSERT_TRUE(document->setSaved(true));
  EXPECT_TRUE(document->saved().value);
  EXPECT_FALSE(document->changedWhenLastSeen());
  // Every kind of line break became a paragraph; paragraphs come back ended with CR.
  EXPECT_EQ(document->text().value, "Grüße aus Köln 😀\rzweite Zeile\rdritte");

  ASSERT_TRUE(document->insertAfter(" und mehr"));
  EXPECT_TRUE(document->changedWhenLastSeen()) << "the office tells of a change as it happens";
  const Result<bool> saved = document->saved();
  ASSERT_TRUE(saved.status);
  EXPECT_FALSE(saved.value);
  EXPECT_EQ(document->text().value, "Grüße aus Köln 😀\rzweite Zeile\rdritte und mehr");

  ASSERT_TRUE(document->setText("replaced"));
  EXPECT_EQ(document->text().value, "replaced");
  EXPECT_TRUE(application->activate());
}

TEST_F(LibreOfficeTest, FirstUseAttachesToANewDocumentByItself) {
  auto document = processor.createDocument();
  const Result<bool> saved = document->saved();  // starts the office
  ASSERT_TRUE(saved.status) << saved.status.error;
  EXPECT_TRUE(saved.value);
  EXPECT_EQ(document->text().value, "");
  EXPECT_NE(processor.session()->officeProcessId(), 0);
}

// The user closes the document: the listener reads it before it is gone and clears its modified
// flag (so the office asks nothing); the document's objects are not used after the close.
TEST_F(LibreOfficeTest, TheUsersCloseReportsTheTextReadBeforeTheDocumentWent) {
  struct Case {
    const char* name;
    bool change;
  };
  auto application = processor.createApplication();
  ASSERT_TRUE(application->setVisible(true));  // as Edit does; the user closes a window on view
  for (const Case& c : {Case{"changed", true}, Case{"unchanged", false}}) {
    SCOPED_TRACE(c.name);
    auto document = processor.createDocument();
    ASSERT_TRUE(document->setText("Hello"));
    ASSERT_TRUE(document->setSaved(true));
    if (c.change) userTypes("Hello, world");
    const size_t before = events.closings.size();
    userClosesDocument();
    ASSERT_TRUE(events.waitFor([&] { return events.closings.size() == before + 1; }));
    const ClosingDocument closing = events.closings.back();
    EXPECT_EQ(closing.document, document->id());
    EXPECT_EQ(closing.saved, !c.change);
    EXPECT_EQ(closing.text, c.change ? "Hello, world" : "Hello");
    EXPECT_FALSE(processor.session()->activeDocument().is()) << "a closed document is forgotten";

    const Status gone = document->setText("too late");
    EXPECT_EQ(gone.kind, Status::Kind::Failed);
    EXPECT_NE(processor.session()->officeProcessId(), 0)
        << "the office must survive a call on a closed document";
  }
  EXPECT_EQ(events.quits, 0);
}

// The editor's own close, after a step failed: the office asks nothing, no close is reported, and
// nothing refers to the document any more.
TEST_F(LibreOfficeTest, ClosingWithoutSavingLeavesNothingBehind) {
  auto application = processor.createApplication();
  ASSERT_TRUE(application->setVisible(true));
  auto document = processor.createDocument();
  ASSERT_TRUE(document->setText("half done"));
  userTypes("changed by the user");
  document->closeWithoutSaving();
  EXPECT_FALSE(processor.session()->activeDocument().is());
  EXPECT_EQ(document->text().status.kind, Status::Kind::Failed) << "the document is closed";
  EXPECT_TRUE(application->setVisible(true)) << "showing the windows skips it";
  EXPECT_TRUE(application->activate());
  EXPECT_TRUE(events.closings.empty());
  EXPECT_NE(processor.session()->officeProcessId(), 0);
}

// soffice killed while connected: the quit is reported, calls fail instead of crashing, and the
// next connect starts a new office.
TEST_F(LibreOfficeTest, AKilledOfficeIsReportedAndStartedAgain) {
  auto application = processor.createApplication();
  auto document = processor.createDocument();
  ASSERT_TRUE(document->setText("before"));
  const pid_t office = processor.session()->officeProcessId();
  ASSERT_NE(office, 0);
  ASSERT_EQ(kill(office, SIGKILL), 0);  // our own unreaped child
  ASSERT_TRUE(events.waitFor([&] { return events.quits == 1; }));
  EXPECT_FALSE(document->text().status);
  // Reaped as it ended, not at the next connect: no zombie is left meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (kill(office, 0) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_NE(kill(office, 0), 0) << "soffice was left a zombie";

  ASSERT_TRUE(application->connect());
  EXPECT_NE(processor.session()->officeProcessId(), office);
  auto again = processor.createDocument();
  ASSERT_TRUE(again->setText("after"));
  EXPECT_EQ(again->text().value, "after");
}

// The bridge sends on the office's pipe without MSG_NOSIGNAL: once connected, a send just after the
// office ended fails instead of ending the program with SIGPIPE. A handler of the program's own
// is left alone.
TEST_F(LibreOfficeTest, ABrokenPipeToTheOfficeCannotEndTheProgram) {
  struct Case {
    const char* name;
    void (*before)(int);
    void (*after)(int);
  };
  static void (*const ownHandler)(int) = [](int) {};
  const Case cases[] = {{"default", SIG_DFL, SIG_IGN}, {"the program's own", ownHandler, ownHandler}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    void (*const saved)(int) = signal(SIGPIPE, c.before);
    auto application = processor.createApplication();
    ASSERT_TRUE(application->connect());
    EXPECT_EQ(signal(SIGPIPE, saved), c.after);
    application->quitWithoutSaving();
  }
}

TEST_F(LibreOfficeTest, QuitEndsTheOfficeItStartedWithoutSaving) {
  auto application = processor.createApplication();
  auto document = processor.createDocument();
  ASSERT_TRUE(document->setText("never saved"));
  const pid_t office = processor.session()->officeProcessId();
  ASSERT_NE(office, 0);
  application->quitWithoutSaving();
  EXPECT_EQ(processor.session()->officeProcessId(), 0);
  EXPECT_NE(kill(office, 0), 0) << "the child is gone and reaped";
}

}  // namespace
}  // namespace tolvane::word::libreoffice
