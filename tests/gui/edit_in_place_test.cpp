#include <QAbstractItemModel>
#include <QFile>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWebEnginePage>

#include "blocks/ui/web_browser.h"
#include "editing/ui/tags_list.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

namespace {

// Copies listed once, script strings and input values listed.
const QString kSettings = QStringLiteral(
    "[MainOptions]\r\nAutoSave=0\r\nItemsFilter=1\r\n[HTMLOptions]\r\nViewValue=1\r\nViewScripts=1\r\n");

// A page long enough to scroll, with a text of every kind near its 150th paragraph.
QString writeLongPage(MainWindowFixture& f) {
  QString body;
  for (int i = 0; i < 200; ++i) {
    body += QStringLiteral("<p id=\"p%1\">Paragraph %1</p>\n").arg(i);
    if (i == 150)
      body += QStringLiteral(
          "<p id=\"twin1\">Twin</p><p id=\"twin2\">Twin</p>\n"
          "<img id=\"image\" src=\"missing.png\" alt=\"Old caption\">\n"
          "<input id=\"field\" value=\"Old value\">\n"
          "<button id=\"button\" onclick=\"say('Old event')\">Go</button>\n"
          "<p id=\"mixed\">Start <b>bold</b> tail</p>\n"
          "<p id=\"misnested\"><b>one <i>two</b> three</i> four</p>\n"
          "<table id=\"grid\"><tr><td>Cell</td>Stray text</tr></table>\n"
          "<pre id=\"code\">\nOld code</pre>\n");
  }
  const QString path = f.folder() + "/long.html";
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(
      QStringLiteral("<html><head><title>Old title</title>"
                     "<meta name=\"description\" content=\"Old meta\">"
                     "<script>var s = 'Old string';</script></head><body>\n"
                     "<p>Before a stray end tag, for which the browser adds an empty paragraph</p></p>\n"
                     "%1</body></html>")
          .arg(body)
          .toUtf8());
  return path;
}

// The row of the tags list that shows text; -1 when none does.
int rowOf(MainWindowFixture& f, const QString& text) {
  const QAbstractItemModel* model = f.window().tagsList()->lvTags()->model();
  for (int row = 0; row < model->rowCount(); ++row)
    if (model->index(row, 1).data().toString() == text) return row;
  return -1;
}

// Opens the long page and selects the row with rowText, with the view scrolled down to the
// 150th paragraph and a little further by the user.
bool openAtRow(MainWindowFixture& f, const QString& rowText) {
  if (!f.open(writeLongPage(f))) return false;
  if (f.selectRow(rowOf(f, QStringLiteral("Paragraph 150"))) != QStringLiteral("Paragraph 150")) return false;
  f.evaluate(QStringLiteral("window.scrollBy(0, 40)"));
  const int row = rowOf(f, rowText);
  return row >= 0 && f.selectRow(row) != QStringLiteral("<time-out>");
}

// Applies text to the selected row; returns the text the view shows selected afterwards.
QString apply(MainWindowFixture& f, const QString& text) {
  QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
  if (!f.insert(text)) return QStringLiteral("<time-out>");
  return shown.takeLast().at(0).toString();
}

int scrollY(MainWindowFixture& f) {
  return f.evaluate(QStringLiteral("window.scrollY")).toInt();
}

}  // namespace

// "Einfügen" changes the texts in the page on view without loading it again; where the page on
// view does not hold what the document says it should, the page is loaded again instead.
class EditInPlaceTest : public QObject {
  Q_OBJECT

 private slots:
  void applyChangesThePageInPlace_data() {
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("newText");
    QTest::addColumn<QString>("probe");  // read in the view after the apply
    QTest::addColumn<QString>("shows");
    QTest::addColumn<QString>("selected");
    // Place markers of Qt's string formatting and script quotes pass as they are.
    QTest::newRow("running text") << "Paragraph 151"
                                  << "Absatz %1 %2 zu 100% \"'"
                                  << "document.getElementById('p151').textContent"
                                  << "Absatz %1 %2 zu 100% \"'"
                                  << "Absatz %1 %2 zu 100% \"'";
    QTest::newRow("every copy of a group")
        << "Twin"
        << "Zwilling"
        << "document.getElementById('twin1').textContent + '|' + document.getElementById('twin2').textContent"
        << "Zwilling|Zwilling"
        << "Zwilling";
    QTest::newRow("page title") << "Old title"
                                << "Neuer Titel"
                                << "document.title"
                                << "Neuer Titel"
                                << "";
    QTest::newRow("image caption") << "Old caption"
                                   << "Neues Bild"
                                   << "document.getElementById('image').alt"
                                   << "Neues Bild"
                                   << "";
    QTest::newRow("input value") << "Old value"
                                 << "Neuer Wert"
                                 << "document.getElementById('field').value"
                                 << "Neuer Wert"
                                 << "";
    QTest::newRow("text after a formatting element") << "tail"
                                                     << "Ende"
                                                     << "document.getElementById('mixed').textContent"
                                                     << "Start bold Ende"
                                                     << "Ende";
    // The browser closes the I inside the B and opens a copy of it around " three".
    QTest::newRow("text in misnested tags") << "three"
                                            << "drei"
                                            << "document.getElementById('misnested').textContent"
                                            << "one two drei four"
                                            << "drei";
    QTest::newRow("preformatted text") << "Old code"
                                       << "Neuer Code"
                                       << "document.getElementById('code').textContent"
                                       << "Neuer Code"
                                       << "Neuer Code";
    // Not shown by the view: nothing to change there, and nothing is loaded either.
    QTest::newRow("META content") << "Old meta"
                                  << "Neu"
                                  << "document.title"
                                  << "Old title"
                                  << "";
    QTest::newRow("script string") << "Old string"
                                   << "Neu"
                                   << "document.title"
                                   << "Old title"
                                   << "";
    QTest::newRow("event attribute string") << "Old event"
                                            << "Neu"
                                            << "document.getElementById('button').textContent"
                                            << "Go"
                                            << "";
  }
  void applyChangesThePageInPlace() {
    QFETCH(QString, rowText);
    QFETCH(QString, newText);
    QFETCH(QString, probe);
    QFETCH(QString, shows);
    QFETCH(QString, selected);
    MainWindowFixture f(kSettings);
    QVERIFY(openAtRow(f, rowText));
    const int scrolled = scrollY(f);
    QVERIFY(scrolled > 0);
    QSignalSpy loads(f.window().webBrowser()->page(), &QWebEnginePage::loadStarted);

    QCOMPARE(apply(f, newText), selected);
    QCOMPARE(loads.count(), 0);
    QCOMPARE(scrollY(f), scrolled);
    QCOMPARE(f.evaluate(probe).toString(), shows);
    QCOMPARE(
        f.evaluate("getSelection().rangeCount ? getSelection().getRangeAt(0).toString() : ''").toString(),
        selected);
  }

  // Each apply finds the texts the earlier ones wrote: here one that a group's apply made a third copy of.
  void successiveAppliesStayInPlace() {
    MainWindowFixture f(kSettings);
    QVERIFY(openAtRow(f, QStringLiteral("Twin")));
    const int twins = rowOf(f, QStringLiteral("Twin"));
    const int paragraph = rowOf(f, QStringLiteral("Paragraph 151"));
    QSignalSpy loads(f.window().webBrowser()->page(), &QWebEnginePage::loadStarted);
    QCOMPARE(apply(f, QStringLiteral("Paragraph 151")), QStringLiteral("Paragraph 151"));
    QCOMPARE(f.selectRow(paragraph), QStringLiteral("Paragraph 151"));
    QCOMPARE(apply(f, QStringLiteral("Absatz")), QStringLiteral("Absatz"));
    QCOMPARE(f.selectRow(twins), QStringLiteral("Paragraph 151"));
    QCOMPARE(apply(f, QStringLiteral("Doppel")), QStringLiteral("Doppel"));
    QCOMPARE(loads.count(), 0);
    QCOMPARE(
        f.evaluate("['twin1', 'twin2', 'p151'].map(id => document.getElementById(id).textContent).join('|')")
            .toString(),
        QStringLiteral("Doppel|Doppel|Absatz"));
  }

  void applyLoadsThePageWhereTheViewDiffers_data() {
    QTest::addColumn<QString>("rowText");
    QTest::addColumn<QString>("change");  // made to the view's page only, if any
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("shows");
    QTest::newRow("the text reads otherwise")
        << "Paragraph 151"
        << "document.getElementById('p151').firstChild.data = 'Elsewhere'"
        << "document.getElementById('p151').textContent"
        << "Neu";
    QTest::newRow("a paragraph more")
        << "Paragraph 151"
        << "var p = document.createElement('p'); p.id = 'added'; p.textContent = 'Paragraph 151'; "
           "document.body.prepend(p)"
        << "!document.getElementById('added') + ' ' + document.getElementById('p151').textContent"
        << "true Neu";
    QTest::newRow("a paragraph fewer") << "Twin"
                                       << "document.getElementById('twin2').remove()"
                                       << "document.getElementById('twin2').textContent"
                                       << "Neu";
    QTest::newRow("the caption reads otherwise") << "Old caption"
                                                 << "document.getElementById('image').alt = 'Other'"
                                                 << "document.getElementById('image').alt"
                                                 << "Neu";
    // The browser puts text that stands between table cells before the table, joined to the text there.
    QTest::newRow("the browser moved the text")
        << "Stray text"
        << ""
        << "document.getElementById('grid').previousSibling.data.trim()"
        << "Neu";
    QTest::newRow("the image is gone") << "Old caption"
                                       << "document.getElementById('image').remove()"
                                       << "document.getElementById('image').alt"
                                       << "Neu";
  }
  void applyLoadsThePageWhereTheViewDiffers() {
    QFETCH(QString, rowText);
    QFETCH(QString, change);
    QFETCH(QString, probe);
    QFETCH(QString, shows);
    MainWindowFixture f(kSettings);
    QVERIFY(openAtRow(f, rowText));
    if (!change.isEmpty()) f.evaluate(change);
    QSignalSpy loads(f.window().webBrowser()->page(), &QWebEnginePage::loadStarted);
    apply(f, QStringLiteral("Neu"));
    QCOMPARE(loads.count(), 1);
    QCOMPARE(f.evaluate(probe).toString(), shows);

    // The page on view is the document again: the next edit goes in place.
    QCOMPARE(f.selectRow(rowOf(f, QStringLiteral("Paragraph 152"))), QStringLiteral("Paragraph 152"));
    QCOMPARE(apply(f, QStringLiteral("Weiter")), QStringLiteral("Weiter"));
    QCOMPARE(loads.count(), 1);
  }
};

TOLVANE_GUI_TEST(EditInPlaceTest);

#include "edit_in_place_test.moc"
