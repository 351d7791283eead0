/*
 * Drives the main window through MainWindowFixture to check the tags list on the fixture pages.
 * Selecting a row must reach the document's selection, the page view's highlight at the matching
 * copy, the list's caption and the editor, which stays hidden until a double click opens it. The
 * data functions give row indices with the expected texts, element ids and captions. Each test
 * builds a fresh fixture, opens a page, then selects rows or sends keys and clicks. Where noted,
 * f.questions must stay empty throughout.
 */
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "html/document.h"
#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

namespace {

// The rows of the classic views: text in all elements would list the stray text in
// gui_tricky.html's table as well.
const QString kClassicViews =
    QStringLiteral("[MainOptions]\r\nAutoSave=0\r\n[HTMLOptions]\r\nViewAllElements=0\r\n");

// The element whose text the page view highlights.
QString elementInView(MainWindowFixture& f) {
  // Takes the first range of the page's selection and returns the id of the parent of the node it
  // starts in; when the highlight starts inside a text node, that parent is the element holding
  // the text. getRangeAt(0) fails when the page has no range, so this only means something after a
  // row has been selected.
  return f.evaluate("getSelection().getRangeAt(0).startContainer.parentNode.id").toString();
}

}  // namespace

// Selecting a row: the document's selection is the block's text, and the page view shows that
// same selection at the right copy.
class TagsListTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives a list row in gui_page.html, its block text, the id of the element the view
  // must highlight, and the list's caption afterwards.
  void selectionReachesDocumentAndView_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("elementInView");
    QTest::addColumn<QString>("caption");
    QTest::newRow("paragraph") << 3 << "Home"
                               << "first"
                               << "Tags-Liste : <P >";
    // Row 5 holds the same text "Home" as row 3, so a highlight in "cell" shows the view reaches
    // the copy that belongs to the row, not the first match in the page.
    QTest::newRow("second copy, in a table cell") << 5 << "Home"
                                                  << "cell"
                                                  << "Tags-Liste : <TD >";
    // The expected text is the decoded form, so list, document and editor must all agree on the
    // resolved characters, umlauts included.
    QTest::newRow("character reference and umlauts") << 4 << "Grüße & more"
                                                     << "umlauts"
                                                     << "Tags-Liste : <P >";
    // The caption names BR, so the text that follows a line break is listed under the BR tag.
    QTest::newRow("text after a line break") << 7 << "after the break"
                                             << "lines"
                                             << "Tags-Liste : <BR >";
  }
  // The same text is checked in turn where selectRow returns it, in the document's selection, in
  // the view's highlight, through the caption, and in the editor's text and selection.
  void selectionReachesDocumentAndView() {
    QFETCH(QString, text);
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    QFETCH(int, row);
    QCOMPARE(f.selectRow(row), text);

    tolvane::html::Document* document = f.window().webBrowser()->currentDocument();
    // TextRange rebuilds the text from the document and its selection as a std::string; matching
    // the row's text shows the selection covers exactly the block.
    QCOMPARE(QString::fromStdString(tolvane::html::TextRange(document, document->selection()).text()), text);
    QFETCH(QString, elementInView);
    QCOMPARE(f.evaluate("getSelection().getRangeAt(0).startContainer.parentNode.id").toString(),
             elementInView);
    QFETCH(QString, caption);
    QCOMPARE(f.window().tagsList()->windowTitle(), caption);
    // The editor holds only the block's text, all of it selected, so typing would replace the
    // whole block.
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), text);
    QCOMPARE(f.window().editor()->RichEdit()->textCursor().selectedText(), text);
    QVERIFY(!f.window().editor()->isVisible());  // a selection loads the editor without showing it
  }

  // The browser builds its own tree: it drops the line break that opens a PRE, turns CR LF into
  // LF, and holds equal texts that only their order tells apart.
  void selectionWhereTheTreesDiffer_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("elementInView");
    // Row 0 is the title: the view has nothing to highlight, so both the returned text and the
    // element id are empty.
    QTest::newRow("title: nothing to select") << 0 << ""
                                              << "";
    QTest::newRow("table cell") << 1 << "Cell"
                                << "cell";
    QTest::newRow("PRE without its first line break") << 2 << "Preformatted"
                                                      << "pre";
    // Three blocks share the text "Again"; reaching again3 for row 5 means the view counts equal
    // texts in order instead of taking the first.
    QTest::newRow("third of three equal texts") << 5 << "Again"
                                                << "again3";
    QTest::newRow("text after an inline end tag") << 8 << "Two"
                                                  << "mixed";
    QTest::newRow("text after an image") << 10 << "after the image"
                                         << "image";
    // selectRow must give the text with a bare LF, and the view must still find the crlf element
    // although the source holds CR LF.
    QTest::newRow("CR LF in the source") << 11 << "Line one\nLine two"
                                         << "crlf";
  }
  void selectionWhereTheTreesDiffer() {
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QString, elementInView);
    // kClassicViews keeps the stray table text out of the list, so the row numbers above line up
    // with the rows listed.
    MainWindowFixture f(kClassicViews);
    QVERIFY(f.open(f.page("gui_tricky.html")));
    QCOMPARE(f.selectRow(row), text);
    QCOMPARE(f.evaluate("getSelection().getRangeAt(0).startContainer.parentNode.id").toString(),
             elementInView);
  }

  // Row 9 is an image's caption: there is no text node to highlight, so the view selects the IMG
  // itself, found as the child at the range's start offset and checked by its alt text.
  void imageCaptionSelectsTheImage() {
    MainWindowFixture f(kClassicViews);
    QVERIFY(f.open(f.page("gui_tricky.html")));
    f.selectRow(9);
    QCOMPARE(
        f.evaluate("var r = getSelection().getRangeAt(0); r.startContainer.childNodes[r.startOffset].alt")
            .toString(),
        QStringLiteral("Picture"));
  }

  // With the filter on, a row stands for every copy of its text: selecting it highlights the first
  // copy without a question, and the editor's status line says which copy the page shows; F3 and
  // Shift+F3 (from the list or the editor) or the editor's buttons step on, going round at the ends.
  void duplicateCopiesAreSteppedThrough_data() {
    // Each row names how the steps are sent: F3 keys to the list, F3 keys to the editor's text, or
    // clicks on the editor's next and previous buttons.
    QTest::addColumn<QString>("from");
    QTest::newRow("keys in the list") << "list";
    QTest::newRow("keys in the editor") << "editor";
    QTest::newRow("the editor's buttons") << "buttons";
  }
  void duplicateCopiesAreSteppedThrough() {
    QFETCH(QString, from);
    // ItemsFilter=1 switches the filter on, so one row stands for every copy of its text.
    MainWindowFixture f(QStringLiteral("[MainOptions]\r\nAutoSave=0\r\nItemsFilter=1\r\n"));
    QVERIFY(f.open(f.page("gui_page.html")));
    TfrmEditText& editor = *f.window().editor();
    QTableView* list = f.window().tagsList()->lvTags();
    // Row 3 is "Home", whose two copies sit in "first" and "cell"; selecting it shows the first
    // and the status line reads copy 1 of 2.
    QCOMPARE(f.selectRow(3), QStringLiteral("Home"));
    QVERIFY(f.questions.isEmpty());
    QCOMPARE(elementInView(f), QStringLiteral("first"));
    QVERIFY(editor.lblCopy()->isVisibleTo(&editor));
    QCOMPARE(editor.lblCopy()->text(), QStringLiteral("Kopie 1 von 2"));
    // Keys from the editor need the focus in its text, which the double click gives; QTRY waits
    // because the focus arrives later.
    if (from == "editor") {
      emit list->doubleClicked(list->currentIndex());  // opens it, with the focus in the text
      QTRY_COMPARE(QApplication::focusWidget(), editor.RichEdit());
    }
    // Shows the editor so its buttons are on screen when clicked.
    if (from == "buttons") editor.show();

    // Start at "first": +1 gives "cell", another +1 goes round to "first", -1 goes round back to
    // "cell", and a last -1 returns to "first".
    const std::pair<int, const char*> steps[] = {{1, "cell"}, {1, "first"}, {-1, "cell"}, {-1, "first"}};
    for (size_t i = 0; i < std::size(steps); ++i) {
      const auto [step, element] = steps[i];
      const QByteArray where = "step " + QByteArray::number(qulonglong(i));
      // Created before the step, so a selectionShown sent during the click or key press itself is
      // counted.
      QSignalSpy shown(f.window().webBrowser(), &WebBrowser::selectionShown);
      if (from == "buttons")
        QTest::mouseClick(editor.findChild<QToolButton*>(step > 0 ? "btnNextCopy" : "btnPreviousCopy"),
                          Qt::LeftButton);
      else
        QTest::keyClick(from == "list" ? static_cast<QWidget*>(list) : editor.RichEdit(), Qt::Key_F3,
                        step > 0 ? Qt::NoModifier : Qt::ShiftModifier);
      // The signal may already have come during the click or key press, when waiting would only
      // time out; otherwise wait up to ten seconds.
      QVERIFY2(!shown.isEmpty() || shown.wait(10000), where);
      QVERIFY2(elementInView(f) == element, where);
      // Copies are counted in page order: "first" is copy 1, "cell" copy 2.
      const int copy = QString(element) == "first" ? 1 : 2;
      QVERIFY2(editor.lblCopy()->text() == QStringLiteral("Kopie %1 von 2").arg(copy), where);
    }
    QCOMPARE(list->currentIndex().row(), 3);  // stepping keeps the row
    // Stepping between copies of the same text leaves the editor's text as it was.
    QCOMPARE(editor.RichEdit()->toPlainText(), QStringLiteral("Home"));
    QVERIFY(f.questions.isEmpty());
  }

  // The arrow keys walk through every row, copies or not, without a question on the way; a row
  // with one copy has nothing to step through.
  void arrowKeysWalkThroughCopiesWithoutAQuestion() {
    MainWindowFixture f(QStringLiteral("[MainOptions]\r\nAutoSave=0\r\nItemsFilter=1\r\n"));
    QVERIFY(f.open(f.page("gui_page.html")));
    QTableView* list = f.window().tagsList()->lvTags();
    TfrmEditText& editor = *f.window().editor();
    f.selectRow(0);
    // Starts at row 0 through selectRow and moves down one row per key press until the last row,
    // checking each row reached.
    for (int row = 1; row < list->model()->rowCount(); ++row) {
      QTest::keyClick(list, Qt::Key_Down);
      QCOMPARE(list->currentIndex().row(), row);
      // In gui_page.html only "Home" appears twice, so a row has copies exactly when its text
      // column reads Home.
      const bool copies = list->model()->index(row, 1).data().toString() == "Home";
      QCOMPARE(editor.lblCopy()->isVisibleTo(&editor), copies);
      // The status line and the next-copy action go together: both are on only for a row with
      // copies.
      QCOMPARE(f.window().tagsList()->nextCopyAction()->isEnabled(), copies);
    }
    // On failure the questions asked are printed, joined by a bar.
    QVERIFY2(f.questions.isEmpty(), qPrintable(f.questions.join('|')));
  }

  // Row 2, "Welcome", is opened by a double click, which checks the mniInplaceEditor action while
  // the editor shows.
  void doubleClickOpensTheEditorTabAndEscape() {
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(2);
    QTableView* list = f.window().tagsList()->lvTags();
    emit list->doubleClicked(list->currentIndex());
    QVERIFY(f.window().editor()->isVisible());
    QVERIFY(f.window().findChild<QAction*>("mniInplaceEditor")->isChecked());
    QCOMPARE(f.window().editor()->RichEdit()->textCursor().selectedText(), QStringLiteral("Welcome"));
    // With the list hidden, Tab in the editor brings the list back instead of inserting a tab;
    // Escape then hides the editor and unchecks the action.
    f.window().tagsList()->hide();
    QTest::keyClick(f.window().editor()->RichEdit(), Qt::Key_Tab);
    QVERIFY(f.window().tagsList()->isVisible());
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QStringLiteral("Welcome"));  // Tab typed nothing
    QTest::keyClick(f.window().editor()->RichEdit(), Qt::Key_Escape);
    QVERIFY(!f.window().editor()->isVisible());
    QVERIFY(!f.window().findChild<QAction*>("mniInplaceEditor")->isChecked());
  }

  // Column 0 sorts by class, column 1 by text; each list gives the text of every row after
  // sorting.
  void sortingByColumn_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("firstRows");
    QTest::newRow("by class: running text first, META content after image caption")
        << 0 << QStringList{"Fixture page",    "Welcome",  "Home",
                            "Grüße & more",    "Home",     "First line",
                            "after the break", "The logo", "A page for the desktop tests"};
    // "A page for the desktop tests" comes before "after the break" because, with case folded, the
    // blank after A sorts before the f.
    QTest::newRow("by text: case folded, blank before letters") << 1
                                                                << QStringList{"A page for the desktop tests",
                                                                               "after the break",
                                                                               "First line",
                                                                               "Fixture page",
                                                                               "Grüße & more",
                                                                               "Home",
                                                                               "Home",
                                                                               "The logo",
                                                                               "Welcome"};
  }
  void sortingByColumn() {
    QFETCH(int, column);
    QFETCH(QStringList, firstRows);
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    QTableView* list = f.window().tagsList()->lvTags();
    for (int click = 0; click < 2; ++click) {  // a second click gives the same order
      // Emits the header's sectionClicked signal, as a click on that section would.
      emit list->horizontalHeader()->sectionClicked(column);
      QStringList texts;
      for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 1).data().toString();
      QCOMPARE(texts, firstRows);
    }
  }
};

TOLVANE_GUI_TEST(TagsListTest);
#include "tags_list_test.moc"
