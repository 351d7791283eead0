#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include "docking/ui/dock_controller.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

// No text widens a window: the title panel, the status panels and the editor's status line cut
// what does not fit.
class WindowWidthTest : public QObject {
  Q_OBJECT

 private slots:
  void longTextsWidenNoWindow_data() {
    QTest::addColumn<QString>("editorPlace");
    QTest::newRow("editor floating") << "floating";
    QTest::newRow("editor in the left panel") << "left";
    QTest::newRow("editor in the bottom panel") << "bottom";
  }
  void longTextsWidenNoWindow() {
    QFETCH(QString, editorPlace);
    MainWindowFixture f;
    f.window().setGeometry(20, 40, 646, 521);
    TfrmEditText& editor = *f.window().editor();
    f.trigger("mniInplaceEditor");
    editor.setGeometry(700, 600, 569, 143);
    DockController& docks = *f.window().docks();
    if (editorPlace == "left") docks.dropAt(editor, docks.panelRect(DockPanel::Left).center());
    if (editorPlace == "bottom") docks.dropAt(editor, docks.panelRect(DockPanel::Bottom).center());
    QTest::qWait(50);  // let the layouts settle
    QCOMPARE(f.window().width(), 646);
    const int editorWidth = editor.width();

    QVERIFY(f.open(f.widePage()));
    QVERIFY(f.window().titlePanel()->text().size() > 400);
    QVERIFY(f.selectRow(2).size() > 400);
    QVERIFY(editor.RichEdit()->toPlainText().size() > 400);
    QTest::qWait(50);
    QCOMPARE(f.window().width(), 646);
    QCOMPARE(editor.width(), editorWidth);

    // With TOLVANE_SCREENSHOTS set to a folder, a picture of the cut texts for a person to look at.
    if (const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS"); !folder.isEmpty()) {
      QTest::qWait(400);
      QDir().mkpath(folder);
      QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
          QStringLiteral("%1/wide-texts-%2.png").arg(folder, editorPlace)));
    }
  }
};

TOLVANE_GUI_TEST(WindowWidthTest);
#include "window_width_test.moc"
