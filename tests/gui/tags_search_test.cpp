/*
 * Checks the search field of the tags list against gui_search.html. The tests cover which rows a
 * typed text keeps, by text or by the kind name shown in the icon tooltips, in German or English.
 * They also follow the selected row while rows are hidden, sorted and shown again, the keys that
 * move between field, list and editor, and whether a rebuilt list applies the search again. The
 * helpers bring the right window to the front before they click or type, so the events reach it
 * through the window system. Each test builds its own MainWindowFixture from settingsFor, which
 * fixes the language of the kind names.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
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

// Upper bound for waiting on the browser's signals; a signal the spy has already caught needs no
// wait.
constexpr int kTimeoutMs = 10000;

// gui_search.html lists every kind of row once or more: its rows in page order.
const QStringList kAllRows = {
    "Shop page",     "Overview of the shop", "Cart is empty", "Welcome to the SHOP", "Öffnungszeiten",
    "Opening hours", "Shopping cart",        "Order now",     "Shipping costs"};

QString settingsFor(const QString& language) {
  // Deutsch= takes "1" for German kind names and "0" for English, as the data rows use it.
  return "[MainOptions]\r\nAutoSave=0\r\nDeutsch=" + language +
         "\r\n[HTMLOptions]\r\nViewValue=1\r\nViewScripts=1\r\n";
}

QStringList shownRows(const QTableView* list) {
  // Reads column 1, the text, of every row in the order the view's model gives them, so both
  // filtering and sorting show in the result.
  QStringList texts;
  for (int row = 0; row < list->model()->rowCount(); ++row)
    texts << list->model()->index(row, 1).data().toString();
  return texts;
}

// The text of the list's current row; empty without one.
QString currentRowText(const QTableView* list) {
  // Goes back to column 1 of the current row, since the current index may sit in another column.
  return list->currentIndex().isValid()
             ? list->model()->index(list->currentIndex().row(), 1).data().toString()
             : QString();
}

// Clicks into the search field as the user does (its window comes to the front first) and types.
void typeSearch(TTagsList& tags, const QString& text) {
  // Waits until the list's window is active before clicking, so the click and the keys reach the
  // field in the focused window.
  tags.window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(tags.window()));
  QTest::mouseClick(tags.edtSearch(), Qt::LeftButton);
  QTest::keyClicks(tags.edtSearch(), text);
}

// Selects the row with that text by a click, and waits until the page view shows it.
void clickRowWithText(MainWindowFixture& f, const QString& text) {
  QTableView* list = f.window().tagsList()->lvTags();
  // The row is looked up among the rows shown now, so a search or sort in effect decides which
  // index is clicked; a text not found is printed.
  const int row = shownRows(list).indexOf(text);
  QVERIFY2(row >= 0, qPrintable(text));
  list->window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(list->window()));
  // Created before the click, so a selectionShown sent during the click is not missed.
  QSignalSpy shown(f.window().webBrowser(), &WebBrowser::selectionShown);
  // Clicks the centre of the row's text cell inside the viewport, where a real mouse click would
  // land.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(row, 1)).center());
  QVERIFY(!shown.isEmpty() || shown.wait(kTimeoutMs));
}

// A real key press brings Qt the X server's time, with which a request to activate another window
// gets past the window manager's focus stealing prevention; the test's keys bring none. A property
// change of a window does.
void catchUpWithTheServerTime(QWidget& window) {
  const QString title = window.windowTitle();
  // Adding a blank and taking it off changes the title twice and leaves it as it was; the short
  // wait gives the server's answer time to arrive.
  window.setWindowTitle(title + " ");
  window.setWindowTitle(title);
  QTest::qWait(100);
}

void clickHeader(QTableView* list, int column) {
  QHeaderView* header = list->horizontalHeader();
  // For a section starting at 100 and 80 wide, the click lands at x = 140, half the header's
  // height down.
  const QPoint middle(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, middle);
}

}  // namespace

// The search field above the tags list: it keeps the rows whose text or kind holds what is typed.
class TagsSearchTest : public QObject {
  Q_OBJECT

 private slots:
  // Each row gives the Deutsch= value, the text typed into the field, and the rows expected to
  // stay, in page order.
  void searchKeepsMatchingRows_data() {
    QTest::addColumn<QString>("language");  // Deutsch= of the settings
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    // shops are the rows whose text holds "shop" in any case; plainTexts are the rows of kind
    // plain text, found by the German kind name.
    const QStringList shops = {"Shop page", "Overview of the shop", "Welcome to the SHOP", "Shopping cart"};
    const QStringList plainTexts = {"Shop page", "Welcome to the SHOP", "Öffnungszeiten", "Opening hours",
                                    "Shipping costs"};
    QTest::newRow("nothing typed: every row") << "1"
                                              << "" << kAllRows;
    QTest::newRow("any case in the text and in the search") << "1"
                                                            << "sHoP" << shops;
    QTest::newRow("letters beyond ASCII in another case") << "1"
                                                          << "ÖFFNUNG" << QStringList{"Öffnungszeiten"};
    // The blank counts: "g c" matches "Shopping cart" and "Shipping costs" across the word break,
    // but not "Opening hours", which holds g and no " c".
    QTest::newRow("a blank belongs to the text") << "1"
                                                 << "g c" << QStringList{"Shopping cart", "Shipping costs"};
    // "skript" is in no row's text; it matches the kind Skript-Zeichenkette of "Cart is empty".
    QTest::newRow("German kind: script strings") << "1"
                                                 << "skript" << QStringList{"Cart is empty"};
    QTest::newRow("German kind: field values") << "1"
                                               << "value-feld" << QStringList{"Order now"};
    QTest::newRow("German kind: image captions") << "1"
                                                 << "Bildbeschriftung" << QStringList{"Shopping cart"};
    QTest::newRow("German kind: plain text") << "1"
                                             << "normaler" << plainTexts;
    QTest::newRow("English kind: script strings") << "0"
                                                  << "Script String" << QStringList{"Cart is empty"};
    QTest::newRow("English kind: header information") << "0"
                                                      << "header" << QStringList{"Overview of the shop"};
    // With English settings the kinds are matched by their English names, so the German name finds
    // no row.
    QTest::newRow("English: the German kind name finds nothing") << "0"
                                                                 << "Bildbeschriftung" << QStringList();
    QTest::newRow("no row matches: an empty list") << "1"
                                                   << "no such text" << QStringList();
  }
  void searchKeepsMatchingRows() {
    QFETCH(QString, language);
    MainWindowFixture f(settingsFor(language));
    QVERIFY(f.open(f.page("gui_search.html")));
    TTagsList& tags = *f.window().tagsList();
    QFETCH(QString, typed);
    typeSearch(tags, typed);
    QFETCH(QStringList, rows);
    QCOMPARE(shownRows(tags.lvTags()), rows);
    QVERIFY(f.questions.isEmpty());  // an empty result is no error either
    // The text column's header stays Text whatever was typed.
    QCOMPARE(tags.lvTags()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Text"));
  }

  // names gives, row by row in page order, the kind name expected in column 0's tooltip; the two
  // languages pair name for name.
  void kindIsNamedInTheIconsTooltip_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("names");  // of kAllRows' kinds
    QTest::newRow("German") << "1"
                            << QStringList{"Normaler Text",    "Dateikopfangabe", "Skript-Zeichenkette",
                                           "Normaler Text",    "Normaler Text",   "Normaler Text",
                                           "Bildbeschriftung", "Value-Feld",      "Normaler Text"};
    QTest::newRow("English") << "0" << QStringList{"Plain text",    "Header information", "Script string",
                                                   "Plain text",    "Plain text",         "Plain text",
                                                   "Image caption", "Value field",        "Plain text"};
  }
  void kindIsNamedInTheIconsTooltip() {
    QFETCH(QString, language);
    MainWindowFixture f(settingsFor(language));
    QVERIFY(f.open(f.page("gui_search.html")));
    const QAbstractItemModel* model = f.window().tagsList()->lvTags()->model();
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
      shown << model->index(row, 0).data(Qt::ToolTipRole).toString();
    QFETCH(QStringList, names);
    QCOMPARE(shown, names);
  }

  // The selected row stays selected, without being loaded again, while the search keeps it; a
  // search that hides it leaves no row selected and the editor empty. Escape shows every row.
  void selectedRowThroughTheSearch_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    // kept tells whether the search keeps the selected row "Shopping cart" among the rows shown.
    QTest::addColumn<bool>("kept");
    QTest::newRow("kept") << "cart" << QStringList{"Cart is empty", "Shopping cart"} << true;
    QTest::newRow("hidden") << "hours" << QStringList{"Opening hours"} << false;
  }
  void selectedRowThroughTheSearch() {
    MainWindowFixture f(settingsFor("1"));
    QVERIFY(f.open(f.page("gui_search.html")));
    TTagsList& tags = *f.window().tagsList();
    QTableView* list = tags.lvTags();
    // "Shopping cart" is an image caption, so the caption names IMG.
    clickRowWithText(f, "Shopping cart");
    QCOMPARE(tags.windowTitle(), QStringLiteral("Tags-Liste : <IMG >"));
    // Created after the click, so any textSelected from here on would mean a row was loaded again.
    QSignalSpy loaded(&tags, &TTagsList::textSelected);

    QFETCH(QString, typed);
    typeSearch(tags, typed);
    QFETCH(QStringList, rows);
    QCOMPARE(shownRows(list), rows);
    QFETCH(bool, kept);
    QCOMPARE(currentRowText(list), kept ? QStringLiteral("Shopping cart") : QString());
    QCOMPARE(list->selectionModel()->selectedRows().size(), kept ? 1 : 0);
    // selectedGroup is null once the selected row is hidden.
    QCOMPARE(tags.selectedGroup() != nullptr, kept);
    QVERIFY(loaded.isEmpty());
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(),
             kept ? QStringLiteral("Shopping cart") : QString());
    // Without a selected row the caption loses its tag part.
    QCOMPARE(tags.windowTitle(), kept ? QStringLiteral("Tags-Liste : <IMG >") : QStringLiteral("Tags-Liste"));
    QVERIFY(f.questions.isEmpty());

    // The first Escape empties the field and shows every row again; a selection the search hid
    // does not come back.
    QTest::keyClick(tags.edtSearch(), Qt::Key_Escape);
    QCOMPARE(tags.edtSearch()->text(), QString());
    QCOMPARE(shownRows(list), kAllRows);
    QCOMPARE(currentRowText(list), kept ? QStringLiteral("Shopping cart") : QString());
    QCOMPARE(list->selectionModel()->selectedRows().size(), kept ? 1 : 0);
    QTest::keyClick(tags.edtSearch(), Qt::Key_Escape);  // on an empty field: nothing changes
    QCOMPARE(shownRows(list), kAllRows);
    // Neither the search nor Escape loaded the row again.
    QVERIFY(loaded.isEmpty());
  }

  // Sorting by a column sorts the rows found; the search keeps the sorted order, and the selected
  // row stays selected through both.
  void searchWithSorting_data() {
    // Column 0 sorts by kind, column 1 by text; sortFirst says whether the header is clicked
    // before or after typing "sh"; rows are those shown for "sh", allRows all rows after Escape.
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("sortFirst");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("allRows");
    const QStringList byText = {"Overview of the shop", "Shipping costs", "Shop page", "Shopping cart",
                                "Welcome to the SHOP"};
    const QStringList allByText = {"Cart is empty",  "Opening hours", "Order now",     "Overview of the shop",
                                   "Shipping costs", "Shop page",     "Shopping cart", "Welcome to the SHOP",
                                   "Öffnungszeiten"};  // bytes, not letters: Ö comes last
    // Rows of one kind keep their page order; the kinds follow as plain text, image caption,
    // header information, field value, script string.
    const QStringList byKind = {"Shop page", "Welcome to the SHOP", "Shipping costs", "Shopping cart",
                                "Overview of the shop"};
    const QStringList allByKind = {
        "Shop page",     "Welcome to the SHOP",  "Öffnungszeiten", "Opening hours", "Shipping costs",
        "Shopping cart", "Overview of the shop", "Order now",      "Cart is empty"};
    QTest::newRow("search, then sort by text") << 1 << false << byText << allByText;
    // Sorting before the search must give the same rows as sorting after it.
    QTest::newRow("sort by text, then search") << 1 << true << byText << allByText;
    QTest::newRow("search, then sort by kind") << 0 << false << byKind << allByKind;
  }
  void searchWithSorting() {
    MainWindowFixture f(settingsFor("1"));
    QVERIFY(f.open(f.page("gui_search.html")));
    TTagsList& tags = *f.window().tagsList();
    QTableView* list = tags.lvTags();
    clickRowWithText(f, "Shopping cart");
    QFETCH(int, column);
    QFETCH(bool, sortFirst);
    if (sortFirst) clickHeader(list, column);
    typeSearch(tags, "sh");
    if (!sortFirst) clickHeader(list, column);
    QFETCH(QStringList, rows);
    QCOMPARE(shownRows(list), rows);
    QCOMPARE(currentRowText(list), QStringLiteral("Shopping cart"));
    QCOMPARE(list->selectionModel()->selectedRows().size(), 1);
    // The selected group's Text is a std::string holding the block's text.
    QCOMPARE(QString::fromStdString(tags.selectedGroup()->Text), QStringLiteral("Shopping cart"));

    // Escape brings back every row in the sorted order, with the selection still on "Shopping
    // cart".
    QTest::keyClick(tags.edtSearch(), Qt::Key_Escape);
    QFETCH(QStringList, allRows);
    QCOMPARE(shownRows(list), allRows);
    QCOMPARE(currentRowText(list), QStringLiteral("Shopping cart"));
  }

  // Home, End and the arrow keys walk the rows found; each row they reach is loaded.
  void keysWalkTheRowsFound() {
    MainWindowFixture f(settingsFor("1"));
    QVERIFY(f.open(f.page("gui_search.html")));
    TTagsList& tags = *f.window().tagsList();
    QTableView* list = tags.lvTags();
    // "shop" keeps four rows in page order: Shop page, Overview of the shop, Welcome to the SHOP,
    // Shopping cart.
    typeSearch(tags, "shop");
    QTest::keyClick(tags.edtSearch(), Qt::Key_Down);  // into the list: its first row
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(currentRowText(list), QStringLiteral("Shop page"));
    // End reaches the last of the four, and Up from it the third.
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(currentRowText(list), QStringLiteral("Shopping cart"));
    // Each row a key reaches is loaded into the editor.
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QStringLiteral("Shopping cart"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(currentRowText(list), QStringLiteral("Welcome to the SHOP"));
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(currentRowText(list), QStringLiteral("Shop page"));
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QStringLiteral("Shop page"));
    QVERIFY(f.questions.isEmpty());
  }

  // Ctrl+F goes to the search field wherever the focus is, with the list floating or docked, and
  // brings a closed list back.
  void ctrlFGoesToTheSearch_data() {
    // docked moves the list into the left panel first; from names the widget holding the focus
    // when Ctrl+F is pressed; listClosed closes the list before that.
    QTest::addColumn<bool>("docked");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("listClosed");
    for (bool docked : {false, true}) {
      const char* where = docked ? "docked" : "floating";
      QTest::addRow("%s list, from the list", where) << docked << "list" << false;
      QTest::addRow("%s list, from the editor", where) << docked << "editor" << false;
      QTest::addRow("%s list, from the page view", where) << docked << "page" << false;
      QTest::addRow("%s list, closed, from the page view", where) << docked << "page" << true;
    }
    // The case starting from the search field is added once, with the list floating.
    QTest::addRow("from the search field itself") << false << "search" << false;
  }
  void ctrlFGoesToTheSearch() {
    MainWindowFixture f(settingsFor("1"));
    QVERIFY(f.open(f.page("gui_search.html")));
    TTagsList& tags = *f.window().tagsList();
    QFETCH(bool, docked);
    if (docked) {
      DockController& docks = *f.window().docks();
      // Drops the list at the centre of the left panel, where a drag would end, then checks it is
      // docked there.
      docks.dropAt(tags, docks.panelRect(DockPanel::Left).center());
      QVERIFY(docks.IsDockedIn(DockPanel::Left, tags));
    }
    clickRowWithText(f, "Opening hours");
    // Set directly so the field holds text for Ctrl+F to select; "open" keeps "Opening hours", so
    // the selected row stays until "cart" is typed.
    tags.edtSearch()->setText("open");
    QFETCH(bool, listClosed);
    if (listClosed) tags.close();
    QFETCH(QString, from);
    // "page" falls through to the web browser widget.
    QWidget* focus = from == "list"     ? static_cast<QWidget*>(tags.lvTags())
                     : from == "search" ? static_cast<QWidget*>(tags.edtSearch())
                     : from == "editor" ? static_cast<QWidget*>(f.window().editor()->RichEdit())
                                        : static_cast<QWidget*>(f.window().webBrowser());
    // The editor's text can take the focus only once the editor is open, which the double click
    // does.
    if (from == "editor") {
      emit tags.lvTags()->doubleClicked(tags.lvTags()->currentIndex());  // opens it, with the focus
      QTRY_COMPARE(QApplication::focusWidget(), focus);
    }
    focus->window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(focus->window()));
    focus->setFocus();
    // For the page view the focus may land on a child of the browser, so the browser or any
    // descendant counts.
    QTRY_VERIFY(focus->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == focus);

    // Gives the main window the server's time, so the request to activate the list's window after
    // the test key gets through.
    catchUpWithTheServerTime(f.window());
    // Sent to whichever widget has the focus, as a real key press would be.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(tags.isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), tags.edtSearch());
    QCOMPARE(tags.edtSearch()->selectedText(), QStringLiteral("open"));  // typing replaces the search
    QTest::keyClicks(QApplication::focusWidget(), "cart");
    QCOMPARE(shownRows(tags.lvTags()), (QStringList{"Cart is empty", "Shopping cart"}));
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QString());  // its row was hidden
  }

  // The keyboard alone: Ctrl+F, a search, Return into the rows found, Enter opens the editor.
  void keyboardAlone() {
    // English settings: "value" matches the kind Value field, which only "Order now" has.
    MainWindowFixture f(settingsFor("0"));
    QVERIFY(f.open(f.page("gui_search.html")));
    TTagsList& tags = *f.window().tagsList();
    // Ctrl+F goes to whatever has the focus right after the page opens, with no window brought up
    // first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::focusWidget(), tags.edtSearch());
    QTest::keyClicks(tags.edtSearch(), "value");
    QCOMPARE(shownRows(tags.lvTags()), QStringList{"Order now"});
    // Return in the field moves the focus into the list, with the first row found current.
    QTest::keyClick(tags.edtSearch(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), tags.lvTags());
    QCOMPARE(currentRowText(tags.lvTags()), QStringLiteral("Order now"));
    // Return on a row opens the editor with that row's text and the focus in it.
    QTest::keyClick(tags.lvTags(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), f.window().editor()->RichEdit());
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QStringLiteral("Order now"));
  }

  // A list built anew (another page, Options OK) shows only the rows the search text keeps.
  void searchAppliesToTheRebuiltList_data() {
    QTest::addColumn<QString>("firstPage");
    QTest::addColumn<bool>("options");
    QTest::newRow("another page") << "gui_page.html" << false;
    QTest::newRow("Options OK") << "gui_search.html" << true;
  }
  void searchAppliesToTheRebuiltList() {
    MainWindowFixture f(settingsFor("1"));
    QFETCH(QString, firstPage);
    QVERIFY(f.open(f.page(firstPage)));
    TTagsList& tags = *f.window().tagsList();
    // Typed while the first page is shown; no row of gui_page.html holds "shop", so that list is
    // empty.
    typeSearch(tags, "shop");
    QFETCH(bool, options);
    if (options) {
      // Created before the dialog runs, so the documentShown after OK is counted.
      QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
      // Set up before Optionen1 is triggered, so the dialog that the action opens gets its OK
      // click.
      whenModal<TfrmOptions>([](TfrmOptions* dialog) {
        QTest::mouseClick(dialog->findChild<QAbstractButton*>("btnOK"), Qt::LeftButton);
      });
      f.trigger("Optionen1");
      QVERIFY(!shown.isEmpty() || shown.wait(kTimeoutMs));
    } else {
      QCOMPARE(shownRows(tags.lvTags()), QStringList());
      QVERIFY(f.open(f.page("gui_search.html")));
    }
    // The search text outlives the rebuild and is applied to the new rows.
    QCOMPARE(tags.edtSearch()->text(), QStringLiteral("shop"));
    QCOMPARE(shownRows(tags.lvTags()),
             (QStringList{"Shop page", "Overview of the shop", "Welcome to the SHOP", "Shopping cart"}));
    // The rebuilt list has no current row.
    QVERIFY(!tags.lvTags()->currentIndex().isValid());
  }
};

TOLVANE_GUI_TEST(TagsSearchTest);
#include "tags_search_test.moc"
