#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <thread>

#include "../word/support/fake_word_processor.h"
#include "editing/ui/tags_list.h"
#include "shell/user_messages.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"
#include "word/ui/word_plugin.h"

using namespace tolvane::ui;
using tolvane::word::testing::FakeWordProcessor;

namespace {

const QString kSettings = QStringLiteral("[MainOptions]\r\nAutoSave=0\r\nUseMSWord=1\r\n");
// The question names the row whose text the changes replace: row 4 of gui_page.html is "Home".
const QString kSaveQuestion = QStringLiteral("Den geänderten Text in Zeile 4, „Home“, übernehmen?");

// Hands the window a word processor whose state the test keeps.
class SharedFake : public tolvane::word::WordProcessor {
 public:
  explicit SharedFake(FakeWordProcessor& fake) : m_fake(fake) {}
  std::unique_ptr<tolvane::word::WordApplication> createApplication() override {
    return m_fake.createApplication();
  }
  std::unique_ptr<tolvane::word::WordDocument> createDocument() override { return m_fake.createDocument(); }
  void setEvents(tolvane::word::WordEvents* events) override { m_fake.setEvents(events); }

 private:
  FakeWordProcessor& m_fake;
};

}  // namespace

// The tags list with the word processor as its editor: rows go to it, text comes back into the page.
class WordEditingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    m_fake = std::make_unique<FakeWordProcessor>();
    setWordProcessorFactory([this] { return std::make_unique<SharedFake>(*m_fake); });
  }
  void cleanup() {
    setWordProcessorFactory({});
    m_fake.reset();
  }

  void selectionFillsTheDocumentAndDoubleClickActivates() {
    MainWindowFixture f(kSettings);
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(4);
    QVERIFY(m_fake->current());
    QCOMPARE(QString::fromStdString(m_fake->current()->text), QStringLiteral("Grüße & more"));
    QVERIFY(!m_fake->log.empty() && m_fake->log.back() == "saved 1");

    QTableView* list = f.window().tagsList()->lvTags();
    emit list->doubleClicked(list->currentIndex());
    QCOMPARE(QString::fromStdString(m_fake->log.back()), QStringLiteral("activate"));
    QVERIFY(f.questions.isEmpty());
  }

  // The changes come back when the next row is sent, or when the user closes the document; the
  // close is reported on another thread, as the office's listener does.
  void changedTextComesBackIntoThePage_data() {
    QTest::addColumn<bool>("byClose");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<QString>("pageText");
    QTest::newRow("next row, Yes") << false << QMessageBox::Yes << "Translated home";
    QTest::newRow("next row, No") << false << QMessageBox::No << "Home";
    QTest::newRow("closed, Yes") << true << QMessageBox::Yes << "Translated home";
    QTest::newRow("closed, No") << true << QMessageBox::No << "Home";
  }
  void changedTextComesBackIntoThePage() {
    QFETCH(bool, byClose);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(QString, pageText);
    MainWindowFixture f(kSettings);
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(3);
    m_fake->userTypes("  Translated home\r");
    f.answers = {answer};
    if (byClose) {
      std::thread([this] { m_fake->userClosesDocument(); }).join();
      QTRY_COMPARE(f.questions, QStringList{kSaveQuestion});
    } else {
      f.selectRow(4);
      QCOMPARE(f.questions, QStringList{kSaveQuestion});
      QCOMPARE(QString::fromStdString(m_fake->current()->text), QStringLiteral("Grüße & more"));
    }
    QCOMPARE(QString::fromStdString(f.window().tagsList()->blocks().row(3).text), pageText);
    QTRY_COMPARE(f.evaluate("document.getElementById('first').textContent").toString(), pageText);
  }

  // A rebuild between the Edit and the close: the text goes to the row that has the old text.
  void textAfterAReloadFindsItsRow() {
    MainWindowFixture f(kSettings);
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    f.selectRow(3);
    m_fake->userTypes("Translated home\r");
    QVERIFY(f.open(page));  // frees every group
    std::thread([this] { m_fake->userClosesDocument(); }).join();
    QTRY_COMPARE(f.questions, QStringList{kSaveQuestion});
    QCOMPARE(QString::fromStdString(f.window().tagsList()->blocks().row(3).text),
             QStringLiteral("Translated home"));
    QTRY_COMPARE(f.evaluate("document.getElementById('first').textContent").toString(),
                 QStringLiteral("Translated home"));
  }

  // The user closes the document in the word processor, whose window is in front: the question
  // names the row (its text on one line, elided when long) and comes with the main window active,
  // also when the tags list floats in a window of its own.
  void closeQuestionNamesTheRowWithTheMainWindowInFront_data() {
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("question");
    QTest::newRow("short") << "Home, sweet home"
                           << QStringLiteral(
                                  "Den geänderten Text in Zeile 3, „Home, sweet home“, übernehmen?");
    QTest::newRow("long, over two lines")
        << "Process parameters of the second stage, with\nthe limits and the units they are given in"
        << QStringLiteral(
               "Den geänderten Text in Zeile 3, „Process parameters of the second stage, with the "
               "limits and…“, übernehmen?");
  }
  void closeQuestionNamesTheRowWithTheMainWindowInFront() {
    QFETCH(QString, rowText);
    QFETCH(QString, question);
    MainWindowFixture f(kSettings);
    const QString page = f.folder() + "/rows.html";
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Rows</title></head><body><p>Home</p><p>" +
        rowText.toUtf8() + "</p></body></html>");
    file.close();
    QVERIFY(f.open(page));
    const auto& rows = f.window().tagsList()->blocks().rows();
    int row = 0;
    while (row < static_cast<int>(rows.size()) && QString::fromStdString(rows[row].text) != rowText) ++row;
    QVERIFY(row < static_cast<int>(rows.size()));
    f.selectRow(row);

    f.window().tagsList()->setFloating(true);
    QWidget office;  // the word processor's window, where the user works
    office.show();
    office.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&office));
    m_fake->userTypes("Translated\r");
    QStringList asked;
    bool mainWindowActive = false;
    setQuestionAnswerer([&](const QString& text, QMessageBox::StandardButtons) {
      asked << text;
      mainWindowActive = QTest::qWaitFor([&] { return f.window().isActiveWindow(); }, 5000);
      return QMessageBox::No;
    });
    std::thread([this] { m_fake->userClosesDocument(); }).join();
    QTRY_COMPARE(asked, QStringList{question});
    QVERIFY(mainWindowActive);
  }

  // The word processor dies with changes in the document: the user is told which row's text was
  // not taken over, and the page keeps the row's text.
  void changesLostWithTheWordProcessorAreReported() {
    MainWindowFixture f(kSettings);
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(3);
    m_fake->userTypes("Translated home\r");
    std::thread([this] { m_fake->userQuits(); }).join();  // reported from the office's thread
    QTRY_COMPARE(f.questions, QStringList{QStringLiteral(
                                  "Die Textverarbeitung wurde beendet; der Text der Zeile 4, „Home“, "
                                  "wurde nicht übernommen. Die dort gemachten Änderungen lassen sich "
                                  "nicht wiederherstellen; die Zeile behält ihren Text.")});
    QCOMPARE(QString::fromStdString(f.window().tagsList()->blocks().row(3).text), QStringLiteral("Home"));

    f.selectRow(4);  // the word processor starts again, and asks nothing
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(QString::fromStdString(m_fake->current()->text), QStringLiteral("Grüße & more"));
  }

  void missingWordProcessorShowsTheErrorAndActivatesNothing() {
    setWordProcessorFactory({});
    qputenv("TOLVANE_WORD_PLUGIN", "/nonexistent/libtolvane_word_libreoffice.so");
    MainWindowFixture f(kSettings);
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(3);
    QCOMPARE(f.questions,
             QStringList{QStringLiteral("Die Textverarbeitung ist wahrscheinlich nicht installiert!")});
    QTableView* list = f.window().tagsList()->lvTags();
    emit list->doubleClicked(list->currentIndex());
    QCOMPARE(f.questions.size(), 2);  // the error once more, and nothing after it
    qunsetenv("TOLVANE_WORD_PLUGIN");
  }

  // Not a check: with TOLVANE_SCREENSHOTS set to a folder, saves a picture of the question that
  // names the row, as it comes up when the user closes a changed document in the word processor.
  void screenshotOfTheQuestion() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    MainWindowFixture f(kSettings);
    f.page("gui_page.css");
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(3);
    m_fake->userTypes("Translated home\r");
    setQuestionAnswerer({});  // the real message box
    QDir().mkpath(folder);
    bool saved = false;
    whenModal<QMessageBox>([&](QMessageBox* box) {
      QTest::qWait(500);  // let it paint; a picture, not a check
      saved = QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/word-question.png");
      box->done(QMessageBox::No);
    });
    std::thread([this] { m_fake->userClosesDocument(); }).join();
    QTRY_VERIFY(saved);
  }

  // Not a check: with TOLVANE_SCREENSHOTS set to a folder, saves a picture of the program beside
  // LibreOffice Writer holding a row's text, for a person to look at.
  void screenshotWithWriter() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    setWordProcessorFactory({});  // the real plugin
    MainWindowFixture f(kSettings);
    f.page("gui_page.css");
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(4);
    QVERIFY2(f.questions.isEmpty(), qPrintable(f.questions.join('\n')));
    QTest::qWait(3000);  // let Writer open its window and paint; a picture, not a check
    // Writer takes the whole screen on a display without a window manager: the program's windows
    // go on its empty right half, in front.
    f.window().setGeometry(930, 30, 646, 521);
    f.window().tagsList()->setGeometry(930, 600, 284, 364);
    f.window().raise();
    f.window().tagsList()->raise();
    QTest::qWait(1000);
    QDir().mkpath(folder);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/tolvane-writer.png"));
  }

 private:
  std::unique_ptr<FakeWordProcessor> m_fake;
};

TOLVANE_GUI_TEST(WordEditingTest);
#include "word_editing_test.moc"
