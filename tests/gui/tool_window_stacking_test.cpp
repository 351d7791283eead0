#include <QTest>

#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"
#include "support/window_stacking.h"

using namespace tolvane::ui;

// The floating tool windows stay above the main window, whatever brings the main window up.
class ToolWindowStackingTest : public QObject {
  Q_OBJECT

 private slots:
  void toolWindowsStayAboveTheMainWindow() {
    MainWindowFixture f;
    if (!isStackedAbove(f.window(), f.window()).has_value())
      QSKIP("the stacking order is read from an X server only");
    QVERIFY(f.open(f.page("gui_page.html")));
    f.trigger("mniInplaceEditor");
    f.window().setGeometry(20, 40, 646, 521);
    f.window().tagsList()->setGeometry(400, 100, 284, 364);  // over the page
    f.window().editor()->setGeometry(100, 300, 569, 143);
    QTest::qWait(100);

    // A click into the page: the window manager activates the main window and raises it.
    f.window().activateWindow();
    f.window().raise();
    QVERIFY(QTest::qWaitForWindowActive(&f.window()));
    QTest::mouseClick(f.window().webBrowser()->focusProxy(), Qt::LeftButton, {}, QPoint(300, 200));
    QTest::qWait(100);
    QVERIFY(*isStackedAbove(*f.window().tagsList(), f.window()));
    QVERIFY(*isStackedAbove(*f.window().editor(), f.window()));
  }
};

TOLVANE_GUI_TEST(ToolWindowStackingTest);
#include "tool_window_stacking_test.moc"
