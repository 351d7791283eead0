/*
 * Drives the integrated editor by keyboard, one data row per case: each case opens the fixture
 * page, selects a start row, opens it in the editor by a double click, types text and presses one
 * key with its modifiers while a prepared answer waits for any question. It then checks the page
 * text, the document's modified flag, the current and selected row, the editor's text, the focus
 * and the questions asked. Whether the text was applied is not listed in the data but follows from
 * whether the expected page text differs from the text before the key.
 */
#include <QApplication>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "shell/document_controller.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

// A translator's keys in the integrated editor: apply the text and go on to a neighbouring row, or
// only go there (asking first about the text typed), without the focus ever leaving the edit box.
class EditorKeysTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows count from zero here, while the question counts from one: start row 2 shows "Welcome" and
  // is asked about as "Zeile 3".
  void keysApplyAndWalkTheList_data() {
    QTest::addColumn<int>("startRow");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QMessageBox::StandardButton>("answer");  // to the question, if one comes
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("pageScript");
    QTest::addColumn<QString>("pageText");
    QTest::addColumn<int>("endRow");
    QTest::addColumn<QString>("editorText");
    // Each script reads one element's text, so the case can compare it before and after the key.
    const QString heading = "document.getElementById('heading').textContent";
    const QString umlauts = "document.getElementById('umlauts').textContent";
    const QString lines = "document.getElementById('lines').textContent";
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const Qt::KeyboardModifiers alt = Qt::AltModifier;
    const auto none = QMessageBox::NoButton;
    const QString aboutWelcome = "Den geänderten Text in Zeile 3, „Welcome“, übernehmen?";
    QTest::newRow("Ctrl+Return applies, goes down") << 2 << int(Qt::Key_Return) << ctrl << "Willkommen"
                                                    << none << "" << heading << "Willkommen" << 3 << "Home";
    QTest::newRow("keypad Ctrl+Enter applies, goes down")
        << 2 << int(Qt::Key_Enter) << (ctrl | Qt::KeypadModifier) << "Willkommen" << none << "" << heading
        << "Willkommen" << 3 << "Home";
    // The typed text lands after the text already in the editor, so the lines element reads "First
    // linedanach" after the apply.
    QTest::newRow("Ctrl+Shift+Return applies, goes up")
        << 7 << int(Qt::Key_Return) << ctrlShift << "danach" << none << "" << lines << "First linedanach" << 6
        << "First line";
    // A text of one space counts as blank: no question, the page keeps "Welcome" and the editor
    // moves on to row 3's "Home".
    QTest::newRow("Ctrl+Return with a blank text goes down without asking")
        << 2 << int(Qt::Key_Return) << ctrl << " " << none << "" << heading << "Welcome" << 3 << "Home";
    QTest::newRow("Alt+Down asks; No only goes down")
        << 2 << int(Qt::Key_Down) << alt << "Willkommen" << QMessageBox::No << aboutWelcome << heading
        << "Welcome" << 3 << "Home";
    QTest::newRow("Alt+Up asks; No only goes up")
        << 4 << int(Qt::Key_Up) << alt << "Hallo" << QMessageBox::No
        << "Den geänderten Text in Zeile 5, „Grüße & more“, übernehmen?" << umlauts << "Grüße & more" << 3
        << "Home";
    QTest::newRow("Alt+Down asks; Yes applies, goes down")
        << 2 << int(Qt::Key_Down) << alt << "Willkommen" << QMessageBox::Yes << aboutWelcome << heading
        << "Willkommen" << 3 << "Home";
    // Cancel leaves the row, the page and the typed text as they were, so "Willkommen" is still in
    // the editor on row 2.
    QTest::newRow("Alt+Down asks; Cancel stays with the text")
        << 2 << int(Qt::Key_Down) << alt << "Willkommen" << QMessageBox::Cancel << aboutWelcome << heading
        << "Welcome" << 2 << "Willkommen";
    // No row lies above row 0, so nothing moves, nothing is asked and the typed text stays
    // unapplied.
    QTest::newRow("Alt+Up on the first row stays") << 0 << int(Qt::Key_Up) << alt << "Seite" << none << ""
                                                   << "document.title"
                                                   << "Fixture page" << 0 << "Seite";
    QTest::newRow("Ctrl+Shift+Return on the first row applies, stays")
        << 0 << int(Qt::Key_Return) << ctrlShift << "Seite" << none << ""
        << "document.title"
        << "Seite" << 0 << "Seite";
    QTest::newRow("Ctrl+Return on the last row applies, stays")
        << 8 << int(Qt::Key_Return) << ctrl << "Das Logo" << none << ""
        << "document.querySelector('img').alt"
        << "Das Logo" << 8 << "Das Logo";
    QTest::newRow("Alt+F is Einfügen: applies, stays") << 2 << int(Qt::Key_F) << alt << "Willkommen" << none
                                                       << "" << heading << "Willkommen" << 2 << "Willkommen";
  }
  void keysApplyAndWalkTheList() {
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    QFETCH(int, startRow);
    f.selectRow(startRow);
    QTableView* list = f.window().tagsList()->lvTags();
    // Emitting the signal stands for the user's double click; the editor takes the focus
    // afterwards, so QTRY_COMPARE polls until it arrives.
    emit list->doubleClicked(list->currentIndex());
    QPlainTextEdit* edit = f.window().editor()->RichEdit();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QFETCH(QString, typed);
    QTest::keyClicks(edit, typed);

    QFETCH(QString, pageScript);
    // Read before the key so that "applied" below can tell a changed page from an unchanged one.
    const QString pageBefore = f.evaluate(pageScript).toString();
    QFETCH(QMessageBox::StandardButton, answer);
    // Queued before the key so a message box raised inside keyClick is answered at once; NoButton
    // fills the cases where no question is expected.
    f.answers = {answer};
    // Created before the key so a documentShown emitted during keyClick is still counted.
    QSignalSpy pageShown(f.window().webBrowser(), &WebBrowser::documentShown);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QTest::keyClick(edit, Qt::Key(key), modifiers);

    QFETCH(QString, pageText);
    // For the Cancel case pageText "Welcome" equals pageBefore, so applied is false and the
    // document must not be marked modified.
    const bool applied = pageText != pageBefore;
    // The page may already be shown when keyClick returns; only otherwise is there a wait.
    if (applied) QVERIFY(!pageShown.isEmpty() || pageShown.wait());
    QCOMPARE(f.evaluate(pageScript).toString(), pageText);
    QCOMPARE(f.window().document()->isModified(), applied);
    QFETCH(int, endRow);
    QCOMPARE(list->currentIndex().row(), endRow);
    QVERIFY(list->selectionModel()->isRowSelected(endRow));
    QFETCH(QString, editorText);
    QCOMPARE(edit->toPlainText(), editorText);
    // The focus must be back in the edit box even after a question box was shown and answered.
    QCOMPARE(QApplication::focusWidget(), edit);
    QFETCH(QString, question);
    // The questions must be exactly the one expected, or none at all.
    QCOMPARE(f.questions, question.isEmpty() ? QStringList() : QStringList{question});
  }
};

TOLVANE_GUI_TEST(EditorKeysTest);
#include "editor_keys_test.moc"
