/*
 * Checks that openCommandLinePage opens a page named on the command line, given absolute or
 * relative to the working folder. With no argument it leaves the window empty, and for a missing
 * file or a folder it asks one question. Each row gives a file name, whether to pass it relative,
 * and whether the page should open.
 */
#include <QDir>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "blocks/ui/web_browser.h"
#include "editing/ui/tags_list.h"
#include "shell/document_controller.h"
#include "shell/startup.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

// The page named on the command line, as a shell or a file manager's "Open with" gives it.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void theNamedPageOpensAtStart_data() {
    QTest::addColumn<QString>("fileName");  // in the fixture's folder; empty: no argument
    QTest::addColumn<bool>("relative");     // given relative to the working folder
    QTest::addColumn<bool>("opens");
    QTest::newRow("no argument") << "" << false << false;
    QTest::newRow("a page") << "gui_page.html" << false << true;
    QTest::newRow("a page relative to the working folder") << "gui_page.html" << true << true;
    QTest::newRow("a missing file") << "missing.html" << false << false;
    QTest::newRow("a folder") << "." << false << false;
  }
  void theNamedPageOpensAtStart() {
    MainWindowFixture f;
    QFETCH(QString, fileName);
    QFETCH(bool, relative);
    // Only the existing page is resolved through the fixture's page(); the other names are just
    // joined to its folder.
    const QString path = fileName == "gui_page.html" ? f.page(fileName) : QDir(f.folder()).filePath(fileName);
    QStringList arguments{QStringLiteral("tolvane")};
    if (!fileName.isEmpty()) arguments << (relative ? fileName : path);
    const QString workingFolder = QDir::currentPath();
    // A relative argument resolves against the fixture's folder; the old working folder comes back
    // right after the call.
    QDir::setCurrent(f.folder());
    QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
    openCommandLinePage(f.window(), arguments);
    QDir::setCurrent(workingFolder);

    QFETCH(bool, opens);
    if (opens) {
      QVERIFY(!shown.isEmpty() || shown.wait());
      QCOMPARE(f.window().document()->currentFile(), path);
      QVERIFY(f.window().tagsList()->lvTags()->model()->rowCount() > 0);
      QCOMPARE(f.questions, QStringList());
    } else if (fileName.isEmpty()) {
      QCOMPARE(f.window().document()->currentFile(), QString());
      QCOMPARE(f.questions, QStringList());
    } else {
      // The question names the file by its absolute path, also when it was given relative.
      QCOMPARE(f.questions.size(), 1);
      QVERIFY2(f.questions.first().contains(QFileInfo(path).absoluteFilePath()),
               qPrintable(f.questions.first()));
      QVERIFY(f.window().isVisible());
    }
  }
};

TOLVANE_GUI_TEST(CommandLineTest);
#include "command_line_test.moc"
