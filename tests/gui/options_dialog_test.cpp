/*
 * Drives the options dialog through its load and store calls and through keyboard and mouse input.
 * A data-driven pair matches each check box's object name with a position in a table of member
 * pointers, so one test body covers every flag. That body sets one flag, loads it, expects only
 * that box checked, and then stores both states back. The other tests check that Return accepts
 * the dialog wherever the focus is, and that checking scripts forces auto-save on, which shows
 * again only after the focus leaves the auto-save box.
 */
#include <QApplication>
#include <QCheckBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "settings/ui/options_dialog.h"
#include "support/gui_test_registry.h"

using namespace tolvane::ui;
using tolvane::settings::TGlobalVars;

// The options dialog shows the flags it is given, hands back what the boxes say, and keeps
// auto-save on while scripts are listed.
class OptionsDialogTest : public QObject {
  Q_OBJECT

  static QCheckBox* box(TfrmOptions& dialog, const char* name) { return dialog.findChild<QCheckBox*>(name); }

 private slots:
  // Each row carries a box's object name and its position i in names. That order must match the
  // member-pointer table in showsAndReturnsEachFlag, so row 5, "bxScripts", pairs with
  // ViewScripts.
  void showsAndReturnsEachFlag_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("flag");  // index into the table below
    const char* names[] = {"bxFilter",      "bxDelete",      "bxPlaintext",  "bxContent",  "bxImgalt",
                           "bxScripts",     "bxValueBox",    "bxMSWord",     "bxAutoSave", "bxAttributes",
                           "bxAllElements", "bxTranslateNo", "bxSkipSymbols"};
    for (int i = 0; i < int(std::size(names)); ++i) QTest::newRow(names[i]) << QByteArray(names[i]) << i;
  }
  void showsAndReturnsEachFlag() {
    QFETCH(QByteArray, name);
    QFETCH(int, flag);
    // Pointers to bool members of TGlobalVars, indexed by flag; vars.*flags[flag] reads or writes
    // the chosen member of vars.
    bool TGlobalVars::*const flags[] = {
        &TGlobalVars::ItemsFilter,    &TGlobalVars::EmptyDelete,     &TGlobalVars::ViewText,
        &TGlobalVars::ViewMeta,       &TGlobalVars::ViewImages,      &TGlobalVars::ViewScripts,
        &TGlobalVars::ViewValue,      &TGlobalVars::UseMSWord,       &TGlobalVars::AutoSave,
        &TGlobalVars::ViewAttributes, &TGlobalVars::ViewAllElements, &TGlobalVars::HonourTranslateNo,
        &TGlobalVars::SkipSymbols};
    TGlobalVars vars;
    // Only the chosen flag is set here, and the rest keep what a default-constructed TGlobalVars
    // holds; the loop below requires every other box to show unchecked.
    vars.*flags[flag] = true;
    TfrmOptions dialog;
    dialog.load(vars);
    // Every check box in the dialog is compared, not only the thirteen named, so any other box
    // that shows checked after load fails the test.
    for (QCheckBox* other : dialog.findChildren<QCheckBox*>())
      QCOMPARE(other->isChecked(), other->objectName() == name);

    // Storing after unchecking and again after checking shows that store writes the box's state
    // both ways, not only what load put there.
    box(dialog, name)->setChecked(false);
    dialog.store(vars);
    QVERIFY(!(vars.*flags[flag]));
    box(dialog, name)->setChecked(true);
    dialog.store(vars);
    QVERIFY(vars.*flags[flag]);
  }

  // Return presses OK wherever the focus is: on a check box, or on the tabs after a click.
  void returnPressesOk_data() {
    QTest::addColumn<int>("clickedTab");
    QTest::newRow("as it opens") << -1;
    QTest::newRow("after a click on the second tab") << 1;
    QTest::newRow("after a click on the first tab") << 0;
  }
  void returnPressesOk() {
    QFETCH(int, clickedTab);
    TfrmOptions dialog;
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // With -1 no tab is clicked, and Return goes to the widget that has focus as the dialog opens;
    // a click on a tab can move the focus onto the tab bar.
    if (clickedTab >= 0) {
      QTabBar* tabs = dialog.findChild<QTabWidget*>()->tabBar();
      QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(clickedTab).center());
    }
    // Falls back to the dialog itself when no widget has focus.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
  }

  void opensWithScriptsOnAndAutoSaveOff() {
    TGlobalVars vars;
    vars.ViewScripts = true;
    vars.AutoSave = false;
    TfrmOptions dialog;
    dialog.load(vars);
    QVERIFY(box(dialog, "bxScripts")->isChecked());
    QVERIFY(!box(dialog, "bxAutoSave")->isChecked());
  }

  void scriptsKeepAutoSaveOn() {
    TfrmOptions dialog;
    dialog.load(TGlobalVars{});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    auto* pages = dialog.findChild<QTabWidget*>("PageControl1");
    QCheckBox* scripts = box(dialog, "bxScripts");
    QCheckBox* autoSave = box(dialog, "bxAutoSave");
    // Auto-save is reached on page 0 and scripts on page 1, so each toggle first switches to the
    // box's page; Space toggles the focused box.
    auto toggleAutoSave = [&] {
      pages->setCurrentIndex(0);
      autoSave->setFocus();
      QTest::keyClick(autoSave, Qt::Key_Space);
    };

    pages->setCurrentIndex(1);
    // Clicks 8 pixels in from the box's left edge, halfway down, not at its centre.
    QTest::mouseClick(scripts, Qt::LeftButton, {},
                      QPoint(8, scripts->height() / 2));  // on: auto-save follows at once
    QVERIFY(scripts->isChecked());
    QVERIFY(autoSave->isChecked());

    toggleAutoSave();  // off, until the focus leaves the box
    QVERIFY(!autoSave->isChecked());
    // Moving the focus away is what turns auto-save back on while scripts is checked.
    box(dialog, "bxFilter")->setFocus();
    QVERIFY(autoSave->isChecked());

    pages->setCurrentIndex(1);
    QTest::mouseClick(scripts, Qt::LeftButton, {},
                      QPoint(8, scripts->height() / 2));  // scripts off: auto-save stays as it is
    QVERIFY(!scripts->isChecked());
    QVERIFY(autoSave->isChecked());
    // With scripts off, the same toggle leaves auto-save off after the focus leaves.
    toggleAutoSave();
    box(dialog, "bxFilter")->setFocus();
    QVERIFY(!autoSave->isChecked());
  }
};

TOLVANE_GUI_TEST(OptionsDialogTest);
#include "options_dialog_test.moc"
