#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <utility>

#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "settings/ui/options_dialog.h"
#include "shell/document_controller.h"
#include "shell/user_messages.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

using namespace tolvane::ui;

namespace {

const QString kHeading = QStringLiteral("document.getElementById('heading').textContent");
const QString kAboutWelcome = QStringLiteral("Den geänderten Text in Zeile 3, „Welcome“, übernehmen?");

// How the user leaves the row whose text the editor holds.
enum class Leave { Click, ArrowKey, AltDown, Search };

// Answers the coming question boxes in turn as the user does, by a click on the button, and
// records what they asked.
void answerQuestions(QList<QMessageBox::StandardButton> answers, QStringList* asked) {
  if (answers.isEmpty()) return;
  whenModal<QMessageBox>([answers, asked](QMessageBox* box) mutable {
    asked->append(box->text());
    const QMessageBox::StandardButton answer = answers.takeFirst();
    answerQuestions(answers, asked);
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
  });
}

void activate(QWidget* widget) {
  widget->window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(widget->window()));
}

QString currentRowText(const QTableView* list) {
  return list->currentIndex().isValid()
             ? list->model()->index(list->currentIndex().row(), 1).data().toString()
             : QString();
}

// gui_page.html with the heading "Welcome" (row 2) selected and "Willkommen" typed over it in
// the editor, which the list's Enter opened.
bool typeOverTheHeading(MainWindowFixture& f, bool openThePage = true) {
  if (openThePage && !f.open(f.page("gui_page.html"))) return false;
  QTableView* list = f.window().tagsList()->lvTags();
  f.selectRow(2);
  activate(list);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Return);
  QPlainTextEdit* edit = f.window().editor()->RichEdit();
  if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; })) return false;
  QTest::keyClicks(edit, "Willkommen");
  return f.window().editor()->hasUnappliedText();
}

}  // namespace

// Text typed in the editor and not applied is never dropped silently: leaving its row asks
// whether it goes into the row (Yes), is dropped (No), or stays with the row (Cancel).
class UnappliedTextTest : public QObject {
  Q_OBJECT

 private slots:
  void leavingTheRowAsks_data() {
    QTest::addColumn<Leave>("leave");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    const std::pair<Leave, const char*> leaves[] = {{Leave::Click, "a click on another row"},
                                                    {Leave::ArrowKey, "Down in the list"},
                                                    {Leave::AltDown, "Alt+Down in the editor"},
                                                    {Leave::Search, "a search that hides the row"}};
    const std::pair<QMessageBox::StandardButton, const char*> answers[] = {
        {QMessageBox::Yes, "Yes applies"},
        {QMessageBox::No, "No drops"},
        {QMessageBox::Cancel, "Cancel stays"}};
    for (auto [leave, how] : leaves)
      for (auto [answer, what] : answers) QTest::addRow("%s: %s", how, what) << leave << answer;
  }
  void leavingTheRowAsks() {
    MainWindowFixture f;
    QVERIFY(typeOverTheHeading(f));
    setQuestionAnswerer({});  // the real message box
    TTagsList& tags = *f.window().tagsList();
    QTableView* list = tags.lvTags();
    QPlainTextEdit* edit = f.window().editor()->RichEdit();
    QFETCH(QMessageBox::StandardButton, answer);
    QStringList asked;
    answerQuestions({answer}, &asked);

    QFETCH(Leave, leave);
    switch (leave) {
      case Leave::Click:
        activate(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(3, 1)).center());
        break;
      case Leave::ArrowKey:
        activate(list);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Down);
        break;
      case Leave::AltDown:
        QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
        break;
      case Leave::Search:
        activate(tags.edtSearch());
        QTest::mouseClick(tags.edtSearch(), Qt::LeftButton);
        QTest::keyClicks(tags.edtSearch(), "h");  // "Welcome" holds no h, nor does its kind's name
        break;
    }
    QCOMPARE(asked, QStringList{kAboutWelcome});

    const bool applied = answer == QMessageBox::Yes;
    const bool left = answer != QMessageBox::Cancel;
    QTRY_COMPARE(f.evaluate(kHeading).toString(),
                 applied ? QStringLiteral("Willkommen") : QStringLiteral("Welcome"));
    QCOMPARE(f.window().document()->isModified(), applied);
    const QString target = leave == Leave::Search ? QString() : QStringLiteral("Home");
    QCOMPARE(currentRowText(list), left ? target : QStringLiteral("Welcome"));
    QCOMPARE(list->selectionModel()->selectedRows().size(), currentRowText(list).isEmpty() ? 0 : 1);
    if (!currentRowText(list).isEmpty())
      QVERIFY(list->selectionModel()->isRowSelected(list->currentIndex().row()));
    QCOMPARE(edit->toPlainText(), left ? target : QStringLiteral("Willkommen"));
    QCOMPARE(f.window().editor()->hasUnappliedText(), !left);
    QCOMPARE(tags.edtSearch()->text(), leave == Leave::Search && left ? QStringLiteral("h") : QString());
    if (!left) QCOMPARE(list->model()->rowCount(), 9);  // the search that would hide the row is undone
  }

  // Cancel keeps the row for good: another try asks again, and then the text can still be applied.
  void cancelledTextCanBeAppliedLater() {
    MainWindowFixture f;
    QVERIFY(typeOverTheHeading(f));
    setQuestionAnswerer({});
    QPlainTextEdit* edit = f.window().editor()->RichEdit();
    QStringList asked;
    answerQuestions({QMessageBox::Cancel, QMessageBox::Yes}, &asked);
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(asked, (QStringList{kAboutWelcome, kAboutWelcome}));
    QTRY_COMPARE(f.evaluate(kHeading).toString(), QStringLiteral("Willkommen"));
    QCOMPARE(currentRowText(f.window().tagsList()->lvTags()), QStringLiteral("Home"));
  }

  // Yes to the question about a script string rebuilds the list under the click that asked it:
  // the row clicked is gone with the old list, so no row is selected, and nothing is left unapplied.
  void yesThatRebuildsTheListSelectsNoRow() {
    MainWindowFixture f("[MainOptions]\r\nAutoSave=0\r\n[HTMLOptions]\r\nViewScripts=1\r\n");
    QVERIFY(f.open(f.page("scripts.html")));
    QTableView* list = f.window().tagsList()->lvTags();
    QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("Hello"));
    f.selectRow(0);
    activate(list);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Return);
    QPlainTextEdit* edit = f.window().editor()->RichEdit();
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, "Hallo");
    setQuestionAnswerer({});
    QStringList asked;
    answerQuestions({QMessageBox::Yes}, &asked);
    activate(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(5, 1)).center());
    QCOMPARE(asked, QStringList{"Den geänderten Text in Zeile 1, „Hello“, übernehmen?"});
    QCOMPARE(list->model()->index(0, 1).data().toString(), QStringLiteral("Hallo"));
    QVERIFY(!list->currentIndex().isValid());
    QVERIFY(list->selectionModel()->selectedRows().isEmpty());
    QVERIFY(!f.window().tagsList()->selectedGroup());
    QVERIFY(!f.window().editor()->hasUnappliedText());
  }

  // Moves that keep the row, and Ctrl+Return, which applies, ask nothing (a question would be
  // recorded and answered No by the fixture).
  void noQuestionWithoutLeavingOrWithApplying_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("editorText");
    QTest::newRow("Enter on the same row") << "enter"
                                           << "Willkommen";
    QTest::newRow("a search that keeps the row") << "search"
                                                 << "Willkommen";
    QTest::newRow("Ctrl+Return") << "ctrl+return"
                                 << "Home";
  }
  void noQuestionWithoutLeavingOrWithApplying() {
    MainWindowFixture f;
    QVERIFY(typeOverTheHeading(f));
    TTagsList& tags = *f.window().tagsList();
    f.answers = {QMessageBox::No};
    QFETCH(QString, action);
    if (action == "enter") {
      activate(tags.lvTags());
      tags.lvTags()->setFocus();
      QTest::keyClick(tags.lvTags(), Qt::Key_Return);
      QTRY_COMPARE(QApplication::focusWidget(), f.window().editor()->RichEdit());
    } else if (action == "search") {
      activate(tags.edtSearch());
      QTest::mouseClick(tags.edtSearch(), Qt::LeftButton);
      QTest::keyClicks(tags.edtSearch(), "welc");
      QCOMPARE(currentRowText(tags.lvTags()), QStringLiteral("Welcome"));
    } else {
      QTest::keyClick(f.window().editor()->RichEdit(), Qt::Key_Return, Qt::ControlModifier);
      QTRY_COMPARE(f.evaluate(kHeading).toString(), QStringLiteral("Willkommen"));
    }
    QFETCH(QString, editorText);
    QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), editorText);
    QCOMPARE(f.questions, QStringList());
  }

  // Leaving the page (closing the program, opening another page) asks about the text first; Yes
  // makes the page modified, so the question about saving follows.
  void leavingThePageAsks_data() {
    QTest::addColumn<bool>("close");
    QTest::addColumn<QList<QMessageBox::StandardButton>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<bool>("left");
    const QString save = QStringLiteral("Das Dokument wurde verändert. Änderungen speichern?");
    for (bool close : {true, false}) {
      const char* how = close ? "close" : "open another page";
      QTest::addRow("%s: Cancel stays", how)
          << close << QList{QMessageBox::Cancel} << QStringList{kAboutWelcome} << false;
      QTest::addRow("%s: No drops the text", how)
          << close << QList{QMessageBox::No} << QStringList{kAboutWelcome} << true;
      QTest::addRow("%s: Yes applies it, then the save question", how)
          << close << QList{QMessageBox::Yes, QMessageBox::No} << QStringList{kAboutWelcome, save} << true;
    }
  }
  void leavingThePageAsks() {
    MainWindowFixture f;
    QVERIFY(typeOverTheHeading(f));
    setQuestionAnswerer({});
    const QString page = f.window().document()->currentFile();
    const QString other = f.page("scripts.html");
    f.window().setOpenPathChooser([other] { return other; });
    QSignalSpy closed(&f.window(), &TfrmTranslator::closed);
    QFETCH(QList<QMessageBox::StandardButton>, answers);
    QStringList asked;
    answerQuestions(answers, &asked);
    QFETCH(bool, close);
    f.trigger(close ? "Beenden1" : "mniOffnen");
    QFETCH(QStringList, questions);
    QCOMPARE(asked, questions);
    QFETCH(bool, left);
    if (close) {
      QCOMPARE(closed.size(), left ? 1 : 0);
      QCOMPARE(f.window().isVisible(), !left);
    } else {
      QCOMPARE(f.window().document()->currentFile(), left ? other : page);
    }
    if (!left) QCOMPARE(f.window().editor()->RichEdit()->toPlainText(), QStringLiteral("Willkommen"));
    QVERIFY(!readFile(page).contains("Willkommen"));  // nothing was saved
  }

  // Options OK and the content undo build the list anew: they ask about the text first, and Cancel
  // leaves all as it was (the options too).
  void rebuildingTheListAsks_data() {
    QTest::addColumn<bool>("undo");
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    for (bool undo : {false, true}) {
      const char* what = undo ? "content undo" : "options OK";
      QTest::addRow("%s: Cancel keeps all", what) << undo << QMessageBox::Cancel;
      QTest::addRow("%s: No drops the text", what) << undo << QMessageBox::No;
    }
  }
  void rebuildingTheListAsks() {
    QFETCH(bool, undo);
    QFETCH(QMessageBox::StandardButton, answer);
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(3);
    QVERIFY(f.insert("Zuhause"));  // an edit that the undo can take back
    QVERIFY(typeOverTheHeading(f, false));
    setQuestionAnswerer({});
    QStringList asked;
    // After No, options OK asks whether to save the page's edits before it loads the page again.
    const bool saveQuestion = !undo && answer == QMessageBox::No;
    answerQuestions(saveQuestion ? QList{answer, QMessageBox::No} : QList{answer}, &asked);
    if (undo) {
      f.trigger("btnContentUndo");
    } else {
      whenModal<TfrmOptions>([](TfrmOptions* options) {
        options->findChild<QCheckBox*>("bxFilter")->setChecked(true);
        QTest::mouseClick(options->findChild<QAbstractButton*>("btnOK"), Qt::LeftButton);
      });
      f.trigger("Optionen1");
    }
    QCOMPARE(asked.value(0), kAboutWelcome);
    QCOMPARE(asked.size(), saveQuestion ? 2 : 1);
    const bool kept = answer == QMessageBox::Cancel;
    QCOMPARE(f.window().editor()->hasUnappliedText(), kept);
    if (undo) QCOMPARE(f.window().tagsList()->blocks().row(3).text, kept ? "Zuhause" : "Home");
    if (!undo) QCOMPARE(readFile(f.settingsPath()).contains("ItemsFilter=1"), !kept);
  }
};

TOLVANE_GUI_TEST(UnappliedTextTest);
#include "unapplied_text_test.moc"
