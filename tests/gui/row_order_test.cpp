/*
 * Checks tolvane::ui::CompareRows on pairs of rows, reducing each result to -1, 0 or 1 so only its
 * sign counts. With column 1 the texts decide: case is ignored for a to z, Ä comes after Z, ä
 * after Ä, a prefix first and a blank before letters. With column 0 the block class decides.
 */
#include <QTest>

#include "blocks/block_list.h"
#include "editing/ui/row_order.h"
#include "support/gui_test_registry.h"

using tolvane::BlockClass;
using tolvane::BlockRow;

// The tags list's sort order, compared without a locale.
class RowOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void compareRows_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<int>("sign");
    QTest::newRow("case of a to z ignored") << "apple"
                                            << "Apple" << 0;
    QTest::newRow("letters in alphabet order") << "apple"
                                               << "Banana" << -1;
    QTest::newRow("a text beginning with Ä after Z") << "Äpfel"
                                                     << "Zebra" << 1;
    QTest::newRow("umlauts are not folded") << "ä"
                                            << "Ä" << 1;
    QTest::newRow("a prefix first") << "Home"
                                    << "Homepage" << -1;
    QTest::newRow("blank before letters") << "A b"
                                          << "Ab" << -1;
  }
  void compareRows() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(int, sign);
    BlockRow a{BlockClass::RunningText, first.toStdString(), nullptr};
    BlockRow b{BlockClass::RunningText, second.toStdString(), nullptr};
    const int result = tolvane::ui::CompareRows(a, b, 1);
    // (result > 0) - (result < 0) maps, for example, -7 to -1, 0 to 0 and 3 to 1.
    QCOMPARE((result > 0) - (result < 0), sign);
  }

  void compareRowsByClass() {
    BlockRow text{BlockClass::RunningText, "z", nullptr};
    BlockRow script{BlockClass::ScriptString, "a", nullptr};
    // Under column 0 the running text "z" still sorts before the script string "a", so the class
    // outranks the text.
    QVERIFY(tolvane::ui::CompareRows(text, script, 0) < 0);
    // Under column 1 "a" sorts before "z" whatever the class.
    QVERIFY(tolvane::ui::CompareRows(script, text, 1) < 0);
  }
};

TOLVANE_GUI_TEST(RowOrderTest);
#include "row_order_test.moc"
