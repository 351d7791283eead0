#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "docking/ui/dock_controller.h"
#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "settings/ui/options_dialog.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

using namespace tolvane::ui;

namespace {

constexpr int kTimeoutMs = 10000;

// The commands after which the tags list is built anew.
enum class Rebuild { Open, OptionsOk, ContentUndo, SaveAs, ImportResult };

// Runs the command on the open page gui_page.html and waits until the view shows the new list.
bool rebuildBy(MainWindowFixture& f, Rebuild command) {
  QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
  switch (command) {
    case Rebuild::Open:
      return f.open(f.page("scripts.html"));
    case Rebuild::OptionsOk:
      whenModal<TfrmOptions>([](TfrmOptions* options) {
        QTest::mouseClick(options->findChild<QAbstractButton*>("btnOK"), Qt::LeftButton);
      });
      f.trigger("Optionen1");
      break;
    case Rebuild::ContentUndo:
      f.selectRow(2);
      if (!f.insert("Hello")) return false;
      shown.clear();
      f.trigger("btnContentUndo");
      break;
    case Rebuild::SaveAs:
      f.window().setSavePathChooser([&f] { return f.folder() + "/copy.html"; });
      f.trigger("mniSichernals");
      break;
    case Rebuild::ImportResult:
      f.window().LoadHTMLFile(f.page("scripts.html"));
      break;
  }
  return !shown.isEmpty() || shown.wait(kTimeoutMs);
}

// Clicks a row of the list as the user does: the window manager activates the list's window
// first, then the click arrives.
void clickRow(QTableView* list, int row) {
  list->window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(list->window()));
  const QRect rect = list->visualRect(list->model()->index(row, 1));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace

// The tags list after it has been built anew: nothing selected until the user selects.
class ListAfterRebuildTest : public QObject {
  Q_OBJECT

 private slots:
  void theFirstClickSelectsTheClickedRow_data() {
    QTest::addColumn<Rebuild>("command");
    QTest::newRow("Open") << Rebuild::Open;
    QTest::newRow("Options OK") << Rebuild::OptionsOk;
    QTest::newRow("content undo") << Rebuild::ContentUndo;
    QTest::newRow("Save as") << Rebuild::SaveAs;
    QTest::newRow("an import result loaded") << Rebuild::ImportResult;
  }
  void theFirstClickSelectsTheClickedRow() {
    QFETCH(Rebuild, command);
    // With the filter on, so that the rows include one with copies: selecting it asks nothing either.
    MainWindowFixture f(QStringLiteral("[MainOptions]\r\nItemsFilter=1\r\nAutoSave=0\r\n"));
    QVERIFY(f.open(f.page("gui_page.html")));
    QVERIFY(rebuildBy(f, command));
    f.questions.clear();
    QTableView* list = f.window().tagsList()->lvTags();
    TTagsList* tagsList = f.window().tagsList();

    tagsList->activateWindow();  // as a press on its caption does
    QVERIFY(QTest::qWaitForWindowActive(tagsList));
    QVERIFY(!list->currentIndex().isValid());
    QVERIFY(!list->selectionModel()->hasSelection());
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QString());

    clickRow(list, 2);
    QCOMPARE(list->currentIndex().row(), 2);
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), list->model()->index(2, 1).data().toString());
    QVERIFY2(f.questions.isEmpty(), qPrintable(f.questions.join('|')));
  }

  // After Open the list has the keyboard: End and Home reach the last and the first row.
  void openGivesTheListTheKeyboard() {
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    QTableView* list = f.window().tagsList()->lvTags();
    QVERIFY(QTest::qWaitForWindowActive(f.window().tagsList()));
    QCOMPARE(QApplication::focusWidget(), list);
    const int last = list->model()->rowCount() - 1;
    for (const auto& [key, row] : {std::pair{Qt::Key_End, last}, std::pair{Qt::Key_Home, 0}}) {
      QTest::keyClick(list, key);
      QCOMPARE(list->currentIndex().row(), row);
      QCOMPARE(f.window().editor()->RichEdit()->toPlainText(),
               list->model()->index(row, 1).data().toString());
    }
  }

  // Another page's list starts at its top, wherever the last one was scrolled to.
  void anotherPageShowsItsFirstRows() {
    MainWindowFixture f;
    QTableView* list = f.window().tagsList()->lvTags();
    for (const char* name : {"first.html", "second.html"}) {
      QString body;
      for (int i = 0; i < 300; ++i) body += QStringLiteral("<p>%1 paragraph %2</p>\n").arg(name).arg(i);
      QFile file(f.folder() + "/" + name);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(("<html><body>" + body + "</body></html>").toUtf8());
    }
    QVERIFY(f.open(f.folder() + "/first.html"));
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());  // the user scrolls down
    QVERIFY(list->verticalScrollBar()->value() > 0);
    QVERIFY(f.open(f.folder() + "/second.html"));
    QCOMPARE(list->verticalScrollBar()->value(), 0);
  }

  // The editor docked in the main window stays empty after a load, when the main window is
  // activated again.
  void aDockedEditorStaysEmptyAfterALoad() {
    MainWindowFixture f;
    f.trigger("mniInplaceEditor");
    DockController& docks = *f.window().docks();
    docks.dropAt(*f.window().editor(), docks.panelRect(DockPanel::Bottom).center());
    QVERIFY(f.open(f.page("gui_page.html")));
    f.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    f.window().tagsList()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window().tagsList()));
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QString());
  }
};

TOLVANE_GUI_TEST(ListAfterRebuildTest);
#include "list_after_rebuild_test.moc"
