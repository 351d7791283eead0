/*
 * Drives the main window end to end through MainWindowFixture: each slot builds a fresh fixture,
 * optionally from settings text, opens a page from the fixture's folder, fires commands by their
 * QAction object names and then checks the tags list rows, status panels, command states, the
 * shown page through evaluated JavaScript, and the file on disk. Questions the window raises are
 * checked through f.questions, and f.answers gives the buttons to answer them with. Each slot
 * ending in _data feeds the slot of the same name one row per case, read back with QFETCH.
 */
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocalServer>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTcpServer>
#include <QTest>
#include <QWindow>

#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

// The main window's file commands, counts and command states on a real page.
class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  // Finds the action among the window's children by its object name, such as mniSichern, and
  // reports whether it is enabled.
  static bool enabled(MainWindowFixture& f, const char* action) {
    return f.window().findChild<QAction*>(action)->isEnabled();
  }

 private slots:
  // Before any page is loaded the save, save-as, export and content-undo commands are off, while
  // open, both languages, both view toggles and the about item are on.
  void commandStatesAtStart() {
    MainWindowFixture f;
    for (const char* off : {"mniSichern", "mniSichernals", "mniExportiren", "btnContentUndo"})
      QVERIFY2(!enabled(f, off), off);
    for (const char* on :
         {"mniOffnen", "mniEnglish", "mniDeutsch", "mniTagList", "mniInplaceEditor", "berdasProgramm1"})
      QVERIFY2(enabled(f, on), on);
    // No document yet, so both the window title and the title panel are empty.
    QCOMPARE(f.window().windowTitle(), QString());
    QCOMPARE(f.window().titlePanel()->text(), QString());
    QVERIFY(f.window().tagsList()->isVisible());
    // The tags list starts shown and checked, the editor starts hidden.
    QVERIFY(!f.window().editor()->isVisible());
    QVERIFY(f.window().findChild<QAction*>("mniTagList")->isChecked());
  }

  // Each row gives a key, the object name of the view action it toggles, and whether that window
  // starts visible: F12 and the tags list start shown, F11 and the editor start hidden.
  void viewTogglesByKey_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QByteArray>("toggle");
    QTest::addColumn<bool>("visibleAtStart");
    QTest::newRow("F12 the tags list") << int(Qt::Key_F12) << QByteArray("mniTagList") << true;
    QTest::newRow("F11 the editor") << int(Qt::Key_F11) << QByteArray("mniInplaceEditor") << false;
  }
  void viewTogglesByKey() {
    QFETCH(int, key);
    QFETCH(QByteArray, toggle);
    QFETCH(bool, visibleAtStart);
    MainWindowFixture f;
    // Picks the window that belongs to the toggle by comparing the action's name.
    QWidget* window = toggle == "mniTagList" ? static_cast<QWidget*>(f.window().tagsList())
                                             : static_cast<QWidget*>(f.window().editor());
    QAction* item = f.window().findChild<QAction*>(QString::fromLatin1(toggle));
    QApplication::setActiveWindow(&f.window());  // no window manager activates it under Xvfb
    // Checks the start state, then after one key press the opposite, then after a second press the
    // start state again; the third press only leaves the window toggled and is not checked.
    for (bool visible : {visibleAtStart, !visibleAtStart, visibleAtStart}) {
      QCOMPARE(window->isVisible(), visible);
      QCOMPARE(item->isChecked(), visible);
      QTest::keyClick(&f.window(), Qt::Key(key));
    }
  }

  // The same page read with two settings: without the filter every copy is a row, 9 rows and 21
  // words; with it one repeated text is dropped, leaving 8 rows, 20 words, and panel 2 reporting
  // one filtered entry.
  void openShowsRowsAndCounts_data() {
    QTest::addColumn<QString>("settings");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("blocks");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("filtered");
    QTest::newRow("every copy a row") << "[MainOptions]\r\nItemsFilter=0\r\n"
                                      << 9 << " Textblöcke: 9"
                                      << "Wörter:  21"
                                      << "";
    QTest::newRow("equal texts filtered") << "[MainOptions]\r\nItemsFilter=1\r\n"
                                          << 8 << " Textblöcke: 8"
                                          << "Wörter:  20"
                                          << "Doppelte Einträge gefiltert: 1";
  }
  // Status panels 0, 1 and 2 hold the block count, the word count and the filter report, in that
  // order.
  void openShowsRowsAndCounts() {
    QFETCH(QString, settings);
    MainWindowFixture f(settings);
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    QFETCH(int, rows);
    QCOMPARE(f.window().tagsList()->lvTags()->model()->rowCount(), rows);
    QFETCH(QString, blocks);
    QCOMPARE(f.window().statusPanel(0)->text(), blocks);
    QFETCH(QString, words);
    QCOMPARE(f.window().statusPanel(1)->text(), words);
    QFETCH(QString, filtered);
    QCOMPARE(f.window().statusPanel(2)->text(), filtered);
    QCOMPARE(f.window().windowTitle(), page + "[*]");  // Qt shows the mark only while modified
    QVERIFY(!f.window().isWindowModified());
    // The panel shows the page's own title, the same text that document.title gives in the
    // stylesheet test.
    QCOMPARE(f.window().titlePanel()->text(), QStringLiteral(" Dokumentenname: Fixture page"));
    // A clean load leaves Save off; only Save as is offered.
    QVERIFY(!enabled(f, "mniSichern"));
    QVERIFY(enabled(f, "mniSichernals"));
  }

  void pageViewLoadsTheStyleSheetBesideThePage() {
    MainWindowFixture f;
    // Called for its effect only, with the returned path unused, so the stylesheet is present in
    // the folder before the page opens.
    f.page("gui_page.css");
    QVERIFY(f.open(f.page("gui_page.html")));
    // The stylesheet beside the page is served (as text/css, or the engine would ignore it).
    QCOMPARE(f.evaluate("getComputedStyle(document.getElementById('first')).color").toString(),
             QStringLiteral("rgb(0, 128, 0)"));
    // Both checks read from the loaded page, so they also wait for nothing else than what
    // f.evaluate returns.
    QCOMPARE(f.evaluate("document.title").toString(), QStringLiteral("Fixture page"));
  }

  // Local files show wherever they are (the page's scripts are off, so showing them reveals nothing);
  // the network stays out of reach.
  void pageViewLoadsLocalImagesButNothingFromTheNetwork_data() {
    // Each row gives an img src and the naturalWidth expected: 4 for the 4 by 4 image once it has
    // loaded, 0 when it did not load.
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("width");
    QTest::newRow("image in the page's folder") << "inside.png" << 4;
    QTest::newRow("image in a subfolder") << "pictures/below.png" << 4;
    QTest::newRow("image above the page's folder") << "../outside.png" << 4;
    QTest::newRow("image by absolute path outside") << "/OUTSIDE" << 4;
    QTest::newRow("image from the network") << "/NETWORK" << 0;
  }
  void pageViewLoadsLocalImagesButNothingFromTheNetwork() {
    QFETCH(QString, source);
    QFETCH(int, width);
    MainWindowFixture f;
    // The page lives in site, so pictures/below.png lies under it and ../outside.png one folder
    // above it.
    QDir(f.folder()).mkpath("site/pictures");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (const char* name : {"site/inside.png", "site/pictures/below.png", "outside.png"})
      QVERIFY(picture.save(f.folder() + "/" + name));
    // Nothing is served here; any connection at all would mean the page reached the network.
    QTcpServer server;  // a request that got through would connect here
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // The fixture folder and the server's port are only known at run time, so the absolute row
    // becomes the folder's outside.png and the network row an http address on that port.
    source.replace("/OUTSIDE", f.folder() + "/outside.png");
    source.replace("/NETWORK", QStringLiteral("http://127.0.0.1:%1/remote.png").arg(server.serverPort()));
    const QString page = f.folder() + "/site/page.html";
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("<html><body><p>Pictures</p><img id=\"picture\" src=\"%1\"></body></html>")
                   .arg(source)
                   .toUtf8());
    // Closed before opening so that all bytes are on disk when the window reads the file.
    file.close();
    QVERIFY(f.open(page));
    // naturalWidth stays 0 for an image that was never loaded.
    QCOMPARE(f.evaluate("document.getElementById('picture').naturalWidth").toInt(), width);
    QVERIFY(!server.hasPendingConnections());
  }

  // The title panel follows an edit of the page's title, as it follows a load.
  void titlePanelShowsAnEditedTitle() {
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    // Row 0 holds the page's title, so inserting there renames the document.
    f.selectRow(0);
    QVERIFY(f.insert("Neue Seite"));
    QCOMPARE(f.window().titlePanel()->text(), QStringLiteral(" Dokumentenname: Neue Seite"));
  }

  void insertChangesPageRowAndCommands() {
    MainWindowFixture f;
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    // Both #first and #cell read Home; row 3 belongs to #first, and the checks below show that
    // only that element changes, not every element with equal text.
    QCOMPARE(f.selectRow(3), QStringLiteral("Home"));
    QPushButton* insert = f.window().editor()->btnSetText();
    // The insert button stays off until the editor text differs from the row.
    QVERIFY(!insert->isEnabled());  // nothing changed since the load
    QVERIFY(f.insert("Start"));

    const QModelIndex row = f.window().tagsList()->lvTags()->model()->index(3, 1);
    QCOMPARE(row.data().toString(), QStringLiteral("Start"));
    QCOMPARE(f.evaluate("document.getElementById('first').textContent").toString(), QStringLiteral("Start"));
    QCOMPARE(f.evaluate("document.getElementById('cell').textContent").toString(), QStringLiteral("Home"));
    // After the insert the page's selection covers exactly the new text.
    QCOMPARE(f.evaluate("getSelection().getRangeAt(0).toString()").toString(), QStringLiteral("Start"));
    QVERIFY(!insert->isEnabled());
    QVERIFY(f.window().document()->isModified());
    QVERIFY(f.window().isWindowModified());
    QVERIFY(enabled(f, "mniSichern"));
    QVERIFY(enabled(f, "btnContentUndo"));
    // Without AutoSave the edit stays in memory until Save.
    QVERIFY(!readFile(page).contains("Start"));

    // Saving writes both elements, the edited one and its untouched twin, and clears the modified
    // state and Save.
    f.trigger("mniSichern");
    QVERIFY(readFile(page).contains(QStringLiteral("<p id=\"first\">Start</p>")));
    QVERIFY(readFile(page).contains(QStringLiteral("<td id=\"cell\">Home</td>")));
    QVERIFY(!f.window().document()->isModified());
    QVERIFY(!f.window().isWindowModified());
    QVERIFY(!enabled(f, "mniSichern"));
  }

  void editKeepsTheScrollPosition() {
    MainWindowFixture f;
    QString body;
    // 200 paragraphs make the page tall enough to scroll; row i shows Paragraph i here, held by
    // element p<i>.
    for (int i = 0; i < 200; ++i) body += QStringLiteral("<p id=\"p%1\">Paragraph %1</p>\n").arg(i);
    const QString page = f.folder() + "/long.html";
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("<html><body>" + body + "</body></html>").toUtf8());
    file.close();
    QVERIFY(f.open(page));
    QCOMPARE(f.selectRow(150), QStringLiteral("Paragraph 150"));
    // A place of the user's own, with the selection still in view.
    const int scrolled = f.evaluate("window.scrollBy(0, 40); window.scrollY").toInt();
    QVERIFY(scrolled > 0);
    QVERIFY(f.insert("Absatz"));
    QCOMPARE(f.evaluate("document.getElementById('p150').textContent").toString(), QStringLiteral("Absatz"));
    QCOMPARE(f.evaluate("window.scrollY").toInt(), scrolled);
  }

  void contentUndoRestoresTheFile() {
    // With AutoSave=1 every insert is written at once, so Save stays off while content undo is on.
    MainWindowFixture f(QStringLiteral("[MainOptions]\r\nAutoSave=1\r\n"));
    const QString page = f.page("gui_page.html");
    // Read before the load so that undo can be compared byte for byte with the file as it was.
    const QString original = readFile(page);
    QVERIFY(f.open(page));
    f.selectRow(2);
    QVERIFY(f.insert("Hello"));
    QVERIFY(readFile(page).contains("Hello"));  // AutoSave wrote it at once
    QVERIFY(!enabled(f, "mniSichern"));
    QVERIFY(enabled(f, "btnContentUndo"));
    f.trigger("btnContentUndo");
    // Undo restores the file exactly, the row shows Welcome again, and undo turns off, so there is
    // only one step to undo.
    QCOMPARE(readFile(page), original);
    QCOMPARE(f.window().tagsList()->lvTags()->model()->index(2, 1).data().toString(),
             QStringLiteral("Welcome"));
    QVERIFY(!enabled(f, "btnContentUndo"));
  }

  void failedContentUndoKeepsTheSnapshot() {
    MainWindowFixture f(QStringLiteral("[MainOptions]\r\nAutoSave=1\r\n"));
    const QString page = f.page("gui_page.html");
    const QString original = readFile(page);
    QVERIFY(f.open(page));
    f.selectRow(2);
    QVERIFY(f.insert("Hello"));
    const QString edited = readFile(page);
    // A folder where the file was: even root cannot write the page there.
    QVERIFY(QFile::remove(page));
    // With a folder at the page's path the undo's write fails: one question naming the path, and
    // undo stays on.
    QVERIFY(QDir().mkdir(page));
    f.trigger("btnContentUndo");
    QCOMPARE(f.questions.size(), 1);
    QVERIFY2(f.questions.first().contains(page), qPrintable(f.questions.first()));
    QVERIFY(enabled(f, "btnContentUndo"));

    // Once the folder is gone the second undo succeeds without a new question, so the count stays
    // 1.
    QVERIFY(QDir().rmdir(page));
    f.trigger("btnContentUndo");  // the second try finds the snapshot still there
    QCOMPARE(f.questions.size(), 1);
    QCOMPARE(readFile(page), original);
    QVERIFY(!enabled(f, "btnContentUndo"));
  }

  void anUnreadableSettingsFileIsKeptAndReportedOnce() {
    MainWindowFixture f;
    const QString settings = f.settingsPath();
    // The socket takes the settings file's path, which makes every read and write of the settings
    // fail.
    QLocalServer socket;  // a socket where the file was: it exists, and no one, root included, can read it
    QVERIFY(QFile::remove(settings));
    QVERIFY(socket.listen(settings));
    {
      TfrmTranslator window(settings);  // its start stores the settings
      window.show();
      QCOMPARE(f.questions.size(), 1);
      QVERIFY2(f.questions.first().contains(settings), qPrintable(f.questions.first()));
      window.findChild<QAction*>("mniEnglish")->trigger();  // stores them again
      QVERIFY(window.close());                              // stores the layout
    }
    // Three stores failed, at start, on the language change and on close, yet only the first was
    // reported.
    QCOMPARE(f.questions.size(), 1);
    // lstat looks at the path itself without following it; the socket still being there shows the
    // failed writes did not replace it.
    struct stat info {};
    QCOMPARE(::lstat(QFile::encodeName(settings).constData(), &info), 0);
    QVERIFY(S_ISSOCK(info.st_mode));
  }

  // Save as writes the edited page to the new file only, without a question about the old file,
  // which stays as it is on disk; the page goes on under the new name, and Save writes there. A
  // cancelled choice changes nothing.
  void saveAsLeavesTheOldFileAsItIs_data() {
    // A name typed with its extension, one without it that must get .html so the file is copy.html
    // and no bare copy exists, and an empty string that stands for the cancelled dialog.
    QTest::addColumn<QString>("typed");
    QTest::newRow("a name with its extension") << "copy.html";
    QTest::newRow("a name without one gets .html") << "copy";
    QTest::newRow("the choice cancelled") << "";
  }
  void saveAsLeavesTheOldFileAsItIs() {
    QFETCH(QString, typed);
    MainWindowFixture f;
    const QString page = f.page("gui_page.html");
    const QString original = readFile(page);
    QVERIFY(f.open(page));
    f.selectRow(2);
    QVERIFY(f.insert("Hello"));
    const QString target = f.folder() + "/copy.html";
    // The chooser captures typed and f by reference; both live until the end of the slot, past
    // every call of it.
    f.window().setSavePathChooser([&] { return typed.isEmpty() ? QString() : f.folder() + "/" + typed; });
    f.trigger("mniSichernals");
    QVERIFY2(f.questions.isEmpty(), qPrintable(f.questions.join('|')));
    QCOMPARE(readFile(page), original);
    // Cancelled: nothing is written, the document keeps its old file and is still modified.
    if (typed.isEmpty()) {
      QVERIFY(!QFile::exists(target));
      QCOMPARE(f.window().document()->currentFile(), page);
      QVERIFY(f.window().document()->isModified());  // the edit is still to be saved
      return;
    }
    // Row 2 is the h1 heading, so the copy has the inserted text in it.
    QVERIFY(readFile(target).contains("<h1 id=\"heading\">Hello</h1>"));
    QVERIFY(!QFile::exists(f.folder() + "/copy"));
    // The page now goes on under the new name, and the save clears the modified state.
    QCOMPARE(f.window().windowTitle(), target + "[*]");
    QCOMPARE(f.window().tagsList()->lvTags()->model()->index(2, 1).data().toString(),
             QStringLiteral("Hello"));
    QVERIFY(!f.window().document()->isModified());

    // A second edit and a plain Save go to the new file; the old file stays as it was read at the
    // start.
    f.selectRow(2);
    QVERIFY(f.insert("Hello again"));
    f.trigger("mniSichern");
    QVERIFY(readFile(target).contains("<h1 id=\"heading\">Hello again</h1>"));
    QCOMPARE(readFile(page), original);
  }

  void unreadablePageIsReported() {
    MainWindowFixture f;
    const QString missing = f.folder() + "/missing.html";
    // Opening is expected to fail, so its result is not checked; one question names the path, and
    // the list stays empty.
    f.open(missing);
    QCOMPARE(f.questions.size(), 1);
    QVERIFY2(f.questions.first().contains(missing), qPrintable(f.questions.first()));
    QCOMPARE(f.window().tagsList()->lvTags()->model()->rowCount(), 0);
  }

  void failedSaveIsReportedAndNothingIsLost() {
    MainWindowFixture f;
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    f.selectRow(2);
    QVERIFY(f.insert("Hello"));
    // A folder where the file was: even root cannot write the page there.
    QVERIFY(QFile::remove(page));
    // A folder in the file's place makes the save fail even for root.
    QVERIFY(QDir().mkdir(page));
    f.trigger("mniSichern");
    QCOMPARE(f.questions.size(), 1);
    QVERIFY2(f.questions.first().contains(page), qPrintable(f.questions.first()));
    // The failed save keeps the edit: still modified and Save still offered.
    QVERIFY(f.window().document()->isModified());
    QVERIFY(enabled(f, "mniSichern"));
    f.answers = {QMessageBox::Yes};  // save before closing: it fails again, so the window stays
    QVERIFY(!f.window().close());
    // Three questions in all: the failed save, then on closing the unsaved-edits question and the
    // report of the second failed save.
    QCOMPARE(f.questions.size(), 3);
  }

  // Each answer with whether the first file got the edit and whether the second page opened in its
  // place.
  void unsavedEditsQuestionOnOpen_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("oldFileSaved");
    QTest::addColumn<bool>("newPageOpened");
    QTest::newRow("Yes saves, then opens") << QMessageBox::Yes << true << true;
    QTest::newRow("No drops the edit, then opens") << QMessageBox::No << false << true;
    QTest::newRow("Cancel stays") << QMessageBox::Cancel << false << false;
  }
  void unsavedEditsQuestionOnOpen() {
    QFETCH(QMessageBox::StandardButton, answer);
    MainWindowFixture f;
    const QString first = f.page("gui_page.html");
    const QString second = f.page("scripts.html");
    QVERIFY(f.open(first));
    f.selectRow(2);
    QVERIFY(f.insert("Hello"));
    f.answers = {answer};
    f.open(second);
    // Exactly one question, with this exact text, for every answer.
    QCOMPARE(f.questions, QStringList{"Das Dokument wurde verändert. Änderungen speichern?"});
    QFETCH(bool, oldFileSaved);
    QCOMPARE(readFile(first).contains("Hello"), oldFileSaved);
    QFETCH(bool, newPageOpened);
    const bool opened = newPageOpened;
    QCOMPARE(f.window().document()->currentFile(), opened ? second : first);
    // A page that opened is clean; after Cancel the edit is still pending.
    QCOMPARE(f.window().document()->isModified(), !opened);
  }

  // Closing asks the window manager's way (the close box, Alt+F4) or through File > Exit; the
  // floating tool windows must not keep the program alive.
  void closingTheMainWindowEndsTheProgram_data() {
    // byMenu picks File > Exit over the window handle's close request; edited adds an unsaved edit
    // and the answer to the question it raises; ends is whether everything closes. Rows without an
    // edit pass NoButton since no question comes.
    QTest::addColumn<bool>("byMenu");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("File > Exit") << true << false << QMessageBox::NoButton << true;
    QTest::newRow("the close box") << false << false << QMessageBox::NoButton << true;
    QTest::newRow("edited, Yes to the question") << false << true << QMessageBox::Yes << true;
    QTest::newRow("edited, No to the question") << true << true << QMessageBox::No << true;
    QTest::newRow("edited, Cancel to the question") << true << true << QMessageBox::Cancel << false;
  }
  void closingTheMainWindowEndsTheProgram() {
    QFETCH(bool, byMenu);
    QFETCH(bool, edited);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, ends);
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    // Shows the editor, so both tool windows are open as windows of their own when the main window
    // closes.
    f.trigger("mniInplaceEditor");
    if (edited) {
      f.selectRow(2);
      QVERIFY(f.insert("Hello"));
      f.answers = {answer};
    }
    QVERIFY(f.window().tagsList()->isWindow() && f.window().tagsList()->isVisible());
    QVERIFY(f.window().editor()->isWindow() && f.window().editor()->isVisible());
    // closed must fire once when the program ends and not at all after Cancel.
    QSignalSpy closed(&f.window(), &TfrmTranslator::closed);
    if (byMenu)
      f.trigger("Beenden1");
    else
      f.window().windowHandle()->close();  // what the window manager's close request does
    QCOMPARE(closed.size(), ends ? 1 : 0);
    QCOMPARE(f.window().isVisible(), !ends);
    QCOMPARE(f.window().tagsList()->isVisible(), !ends);
    QCOMPARE(f.window().editor()->isVisible(), !ends);
    QStringList open;  // a window left on view keeps the program running
    // Collects the class names of top-level widgets still on view, so a failure lists the ones
    // left.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible()) open << window->metaObject()->className();
    QCOMPARE(open.isEmpty(), ends);
  }

  // Ctrl+O, then Escape in the file dialog: the page keeps its file, so no later edit is lost.
  void cancelledOpenKeepsThePageAndItsFile_data() {
    // With AutoSave the next edit is written at once and nothing is asked; without it, closing
    // asks once and the file is written on closing.
    QTest::addColumn<bool>("autoSave");
    QTest::newRow("AutoSave writes the next edit at once") << true;
    QTest::newRow("Yes to the question on closing writes it") << false;
  }
  void cancelledOpenKeepsThePageAndItsFile() {
    QFETCH(bool, autoSave);
    MainWindowFixture f(QStringLiteral("[MainOptions]\r\nAutoSave=%1\r\n").arg(autoSave ? 1 : 0));
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    // A chooser that returns an empty string is what the cancelled dialog looks like to the
    // window.
    f.window().setOpenPathChooser([] { return QString(); });  // the dialog cancelled
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    // The shortcut reaches the window only once it is active, which is why it is activated and
    // waited for above.
    QTest::keyClick(&f.window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(f.window().document()->currentFile(), page);
    // remove strips the modified mark, so the comparison holds whether or not the page is marked.
    QCOMPARE(f.window().windowTitle().remove("[*]"), page);
    QVERIFY(enabled(f, "mniSichernals"));

    f.selectRow(2);
    QVERIFY(f.insert("Hello"));
    if (!autoSave) QVERIFY(f.window().close());  // answered Yes
    QVERIFY(readFile(page).contains("<h1 id=\"heading\">Hello</h1>"));
    // No question with AutoSave; only the closing question without it.
    QVERIFY(f.questions.size() == (autoSave ? 0 : 1));
  }

  // Open asks before it shows a file that is plainly no page, and names what it looks like.
  void aFileThatIsNoPageOpensOnlyWhenAsked_data() {
    // kind is the label the question must contain; the PNG image is offered with both answers, the
    // binary data only with No.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::newRow("a PNG image, No keeps the page") << "PNG-Bild" << QMessageBox::No;
    QTest::newRow("a PNG image, Yes opens it") << "PNG-Bild" << QMessageBox::Yes;
    QTest::newRow("binary data, No keeps the page") << "Binärdaten" << QMessageBox::No;
  }
  void aFileThatIsNoPageOpensOnlyWhenAsked() {
    QFETCH(QString, kind);
    QFETCH(QMessageBox::StandardButton, answer);
    MainWindowFixture f;
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    // The file's path follows its kind: a real PNG image or a file of mixed bytes.
    const QString other = f.folder() + (kind == "PNG-Bild" ? "/picture.png" : "/data.bin");
    if (kind == "PNG-Bild") {
      QImage picture(40, 40, QImage::Format_RGB32);
      picture.fill(Qt::blue);
      QVERIFY(picture.save(other));
    } else {
      QFile file(other);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // The explicit length keeps the bytes after the embedded NUL, which a QByteArray built from
      // the bare pointer would cut off, so the file starts like HTML but holds control bytes.
      file.write(QByteArray("<p>text</p>\0\x01\x02 more", 20));
    }
    f.answers = {answer};
    f.open(other);
    QCOMPARE(f.questions.size(), 1);
    QVERIFY2(f.questions.first().contains(other) && f.questions.first().contains(kind),
             qPrintable(f.questions.first()));
    // Yes opens the other file; No keeps the page it had.
    QCOMPARE(f.window().document()->currentFile(), answer == QMessageBox::Yes ? other : page);
  }

  // Each answer with whether close succeeds and whether the edit reaches the file.
  void unsavedEditsQuestionOnClose_data() {
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Yes saves and closes") << QMessageBox::Yes << true << true;
    QTest::newRow("No closes without saving") << QMessageBox::No << true << false;
    QTest::newRow("Cancel keeps the program open") << QMessageBox::Cancel << false << false;
  }
  void unsavedEditsQuestionOnClose() {
    QFETCH(QMessageBox::StandardButton, answer);
    MainWindowFixture f;
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    // A clean page closes without a question.
    QVERIFY(f.window().close());  // nothing to ask about yet
    QVERIFY(f.questions.isEmpty());
    // Shown again, since the close above hid the window.
    f.window().show();
    f.selectRow(2);
    QVERIFY(f.insert("Hello"));
    f.answers = {answer};
    QFETCH(bool, closed);
    QCOMPARE(f.window().close(), closed);
    // One question for every answer, including Cancel, which keeps the window and leaves the file
    // unsaved.
    QCOMPARE(f.questions.size(), 1);
    QFETCH(bool, saved);
    QCOMPARE(readFile(page).contains("Hello"), saved);
  }
};

// Registers the class with the GUI test runner; the moc include supplies the Q_OBJECT code for a
// class defined in this .cpp file.
TOLVANE_GUI_TEST(MainWindowTest);
#include "main_window_test.moc"
