#include <QTest>

#include "editing/ui/tags_list.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

// An attribute text has no text of its own in the page: selecting its row highlights its element
// in the view, the element's text where it has one and the element as a whole otherwise.
class AttributeTextTest : public QObject {
  Q_OBJECT

  // The row of the tags list that shows text; -1 when none does.
  static int rowOf(MainWindowFixture& f, const QString& text) {
    const tolvane::BlockList& blocks = f.window().tagsList()->blocks();
    for (size_t row = 0; row < blocks.rowCount(); ++row)
      if (QString::fromStdString(blocks.row(row).text) == text) return int(row);
    return -1;
  }

 private slots:
  void selectingARowHighlightsItsElement_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("script");  // what the view's selection is, by the id of its element
    QTest::addColumn<QString>("element");
    const QString textOf = QStringLiteral("getSelection().getRangeAt(0).startContainer.parentNode.id");
    const QString whole =
        QStringLiteral("var r = getSelection().getRangeAt(0); r.startContainer.childNodes[r.startOffset].id");
    QTest::newRow("title of a heading: its text") << "Main heading" << textOf << "heading";
    QTest::newRow("placeholder of an input: the input") << "First and last name" << whole << "name";
    QTest::newRow("aria-label of the same input") << "Name" << whole << "name";
    QTest::newRow("alt of an image map's area") << "Top of the page" << whole << "top";
  }
  void selectingARowHighlightsItsElement() {
    QFETCH(QString, text);
    QFETCH(QString, script);
    QFETCH(QString, element);
    MainWindowFixture f;
    QVERIFY(f.open(f.page("page_texts.html")));
    const int row = rowOf(f, text);
    QVERIFY2(row >= 0, qPrintable(text));
    f.selectRow(row);
    QCOMPARE(f.evaluate(script).toString(), element);
  }
};

TOLVANE_GUI_TEST(AttributeTextTest);
#include "attribute_text_test.moc"
