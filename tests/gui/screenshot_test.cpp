/*
 * Saves PNG pictures of the program for a person to look at, and only when the TOLVANE_SCREENSHOTS
 * environment variable names a folder; otherwise every test skips. Each test builds a
 * MainWindowFixture from an ini text, opens a fixture page or dialog, and sets window geometry and
 * selection. It then waits a fixed time for painting and grabs either one widget or the whole
 * primary screen. The data-driven tests run twice, writing the stored column as the Deutsch value,
 * and each file name ends in the row's tag, "de" or "en".
 */
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>

#include <QTabWidget>
#include "docking/ui/dock_controller.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "exchange/ui/import_export_wizard.h"
#include "settings/ui/options_dialog.h"
#include "shell/about_box.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

// Not a check: with TOLVANE_SCREENSHOTS set to a folder, saves pictures of the main window with a
// page, the tags list and the editor, in German and in English, for a person to look at.
class ScreenshotTest : public QObject {
  Q_OBJECT

 private slots:
  // The stored column becomes the Deutsch value in the settings, and the row's tag names the saved
  // files.
  void screenshots_data() {
    QTest::addColumn<QString>("stored");
    QTest::newRow("de") << "1";
    QTest::newRow("en") << "0";
  }
  void screenshots() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    QFETCH(QString, stored);
    // Auto-save is off and both languages are fixed, so every run starts from the same settings.
    MainWindowFixture f("[MainOptions]\r\nAutoSave=0\r\nDeutsch=" + stored +
                        "\r\n[Languages]\r\nSourceLanguage=en\r\nTargetLanguage=fr\r\n");
    // Copies the style sheet into the folder beside the page; only the copy matters, not the
    // returned path.
    f.page("gui_page.css");
    QVERIFY(f.open(f.page("gui_page.html")));
    f.window().setGeometry(10, 30, 646, 521);
    f.selectRow(4);
    QTableView* list = f.window().tagsList()->lvTags();
    // Emitting doubleClicked acts like a double click on the selected row without any mouse event.
    emit list->doubleClicked(list->currentIndex());
    f.window().tagsList()->setGeometry(680, 30, 284, 364);
    f.window().editor()->setGeometry(10, 590, 569, 143);
    QTest::qWait(500);  // let the windows paint; a picture, not a check
    QDir().mkpath(folder);
    const QString name = QStringLiteral("%1/tolvane-%2.png").arg(folder, QTest::currentDataTag());
    // grabWindow(0) takes the whole primary screen, so the floating tags list and the editor
    // appear in the same picture as the main window.
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(name));
    // The about box gets the same settings file and the main window as its parent; grab() captures
    // only that box.
    TfrmAboutBox about(f.settingsPath(), &f.window());
    about.show();
    QTest::qWait(200);
    QVERIFY(about.grab().save(QStringLiteral("%1/about-%2.png").arg(folder, QTest::currentDataTag())));
  }

  // The first start's layout, an empty [Layout] section: the tool windows docked in a large window.
  void firstStart() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    // An empty [Layout] section keeps the fixture from adding the floating classic layout.
    MainWindowFixture f("[MainOptions]\r\nAutoSave=0\r\n[Layout]\r\n");
    f.page("gui_page.css");
    QVERIFY(f.open(f.page("gui_page.html")));
    f.selectRow(4);
    QTest::qWait(500);  // let the windows paint; a picture, not a check
    QDir().mkpath(folder);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/tolvane-first-start.png"));
  }

  // Same two rows as screenshots.
  void dialogs_data() { screenshots_data(); }
  void dialogs() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    QFETCH(QString, stored);
    MainWindowFixture f("[MainOptions]\r\nDeutsch=" + stored +
                        "\r\n[ImportExport]\r\nExportFolder=/home/translator/exchange/\r\n");
    auto save = [&](QWidget& window, const QString& what) {
      window.show();
      QTest::qWait(100);
      QVERIFY(window.grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, what, QTest::currentDataTag())));
    };
    // Held by value, so changing TargetLanguage below affects only what the options dialog loads.
    tolvane::settings::TGlobalVars vars = f.window().globalVars();
    TImport import;
    using Page = TfrmImportExport::Page;
    // Each page is shown in a fresh wizard, which is destroyed at the end of its iteration.
    for (auto [page, name] : {std::pair{Page::Export1, "export1"}, std::pair{Page::Export2, "export2"},
                              std::pair{Page::Import1, "import1"}, std::pair{Page::Import2, "import2"}}) {
      // The third argument is an empty path here, while wizardFields passes a page path.
      TfrmImportExport wizard(vars, import, QString(), &f.window());
      wizard.setActivePage(page);
      save(wizard, QStringLiteral("wizard-") + name);
    }
    TfrmOptions options(&f.window());
    options.load(vars);
    save(options, "options-general");
    // Index 1 and, further down, index 2 select the dialog's second and third tabs.
    options.findChild<QTabWidget*>()->setCurrentIndex(1);
    save(options, "options-html");
    vars.TargetLanguage = "pt-BR";
    // Loaded again so the dialog picks up the changed TargetLanguage.
    options.load(vars);
    options.findChild<QTabWidget*>()->setCurrentIndex(2);
    save(options, "options-languages");
    // The list searched as one types, and a text that is no tag.
    auto* target = options.findChild<QComboBox*>("cbTargetLanguage");
    target->setFocus();
    target->lineEdit()->clear();
    // Typed one key at a time so the completer reacts; the whole screen is grabbed because its
    // popup is a window of its own.
    QTest::keyClicks(target->lineEdit(), stored == "1" ? "isch" : "ian");
    QTest::qWait(300);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/options-languages-search-%2.png").arg(folder, QTest::currentDataTag())));
    // Escape closes the popup before the next picture.
    QTest::keyClick(target->completer()->popup(), Qt::Key_Escape);
    // Set directly rather than typed, so no completion opens before this picture.
    target->lineEdit()->setText("Deutschland");
    save(options, "options-languages-wrong");
  }

  // The export folder beside the page, and the import's fields typed, with what is wrong with them.
  void wizardFields_data() { screenshots_data(); }
  void wizardFields() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    QFETCH(QString, stored);
    MainWindowFixture f("[MainOptions]\r\nDeutsch=" + stored + "\r\n");
    tolvane::settings::TGlobalVars vars = f.window().globalVars();
    TImport import;
    const QString page = f.page("gui_page.html");
    auto shoot = [&](TfrmImportExport& wizard, const QString& what) {
      wizard.show();
      QTest::qWait(300);
      QVERIFY(wizard.grab().save(
          QStringLiteral("%1/wizard-%2-%3.png").arg(folder, what, QTest::currentDataTag())));
    };
    using Page = TfrmImportExport::Page;
    // Both wizards here get the page path, unlike in dialogs.
    TfrmImportExport exporting(vars, import, page, &f.window());
    exporting.setActivePage(Page::Export1);
    shoot(exporting, "export1-beside-the-page");
    TfrmImportExport importing(vars, import, page, &f.window());
    importing.setActivePage(Page::Import1);
    importing.findChild<QLineEdit*>("edTmpFile")->setText(page);
    importing.findChild<QLineEdit*>("edTxtFile")->setText(f.folder() + "/gui_page.txt");
    shoot(importing, "import1-typed");
    // Next is clicked with the page in both fields before the second import page is filled and
    // shot.
    importing.findChild<QLineEdit*>("edTxtFile")->setText(page);
    QTest::mouseClick(importing.findChild<QPushButton*>("btnNext"), Qt::LeftButton);
    importing.findChild<QLineEdit*>("edOutputFile")->setText(f.folder() + "/de/gui_page.html");
    shoot(importing, "import2-typed");
    // The completion as a path is typed.
    exporting.hide();
    // The export wizard is hidden and the import wizard made active, so the typed keys and the
    // completion popup belong to it.
    importing.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&importing));
    QLineEdit* output = importing.findChild<QLineEdit*>("edOutputFile");
    output->clear();
    output->setFocus();
    QTest::keyClicks(output, f.folder() + "/gui");
    // The popup opens after the typing, so QTRY_VERIFY polls until it is visible.
    QTRY_VERIFY(output->completer()->popup()->isVisible());
    QTest::qWait(300);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/wizard-import2-completion-%2.png").arg(folder, QTest::currentDataTag())));
    QTest::keyClick(output->completer()->popup(), Qt::Key_Escape);
  }

  // The editor's status line on a row with copies, after F3.
  void copyLine_data() { screenshots_data(); }
  void copyLine() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    QFETCH(QString, stored);
    // Unlike the other runs, this one has ItemsFilter on.
    MainWindowFixture f("[MainOptions]\r\nAutoSave=0\r\nItemsFilter=1\r\nDeutsch=" + stored + "\r\n");
    f.page("gui_page.css");
    QVERIFY(f.open(f.page("gui_page.html")));
    f.window().setGeometry(10, 30, 646, 521);
    f.selectRow(3);
    QTableView* list = f.window().tagsList()->lvTags();
    emit list->doubleClicked(list->currentIndex());
    f.window().tagsList()->setGeometry(680, 30, 284, 364);
    f.window().editor()->setGeometry(10, 590, 569, 143);
    // Waits until the double click has moved the focus into the editor's text, so that F3 goes
    // there.
    QTRY_COMPARE(QApplication::focusWidget(), f.window().editor()->RichEdit());
    QTest::keyClick(f.window().editor()->RichEdit(), Qt::Key_F3);
    QTest::qWait(500);  // let the windows paint; a picture, not a check
    QDir().mkpath(folder);
    QVERIFY(f.window().editor()->grab().save(
        QStringLiteral("%1/editor-copies-%2.png").arg(folder, QTest::currentDataTag())));
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
        QStringLiteral("%1/tolvane-copies-%2.png").arg(folder, QTest::currentDataTag())));
  }

  // The tool windows docked: the tags list in the left panel, both panels, a tabbed host and a
  // side-by-side host, each as the whole screen.
  void dockLayouts() {
    const QString folder = qEnvironmentVariable("TOLVANE_SCREENSHOTS");
    if (folder.isEmpty()) QSKIP("TOLVANE_SCREENSHOTS is not set");
    MainWindowFixture f("[MainOptions]\r\nAutoSave=0\r\nDeutsch=1\r\n");
    f.page("gui_page.css");
    QVERIFY(f.open(f.page("gui_page.html")));
    f.window().setGeometry(10, 30, 646, 521);
    TTagsList& tags = *f.window().tagsList();
    TfrmEditText& editor = *f.window().editor();
    DockController& docks = *f.window().docks();
    f.selectRow(4);
    QTableView* list = tags.lvTags();
    emit list->doubleClicked(list->currentIndex());
    QDir().mkpath(folder);
    auto shoot = [&](const char* name) {
      QTest::qWait(400);  // let the windows paint; a picture, not a check
      QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(
          QStringLiteral("%1/dock-%2.png").arg(folder, name)));
    };
    // The form's widget as a rectangle in screen coordinates, which the drops below aim at.
    auto client = [](const TDockableForm& form) {
      return QRect(form.widget()->mapToGlobal(QPoint(0, 0)), form.widget()->size());
    };
    editor.hide();
    // The editor is hidden, so only the tags list is dropped at the centre of the left panel for
    // the first shot.
    docks.dropAt(tags, docks.panelRect(DockPanel::Left).center());
    shoot("left");
    editor.show();
    docks.dropAt(editor, docks.panelRect(DockPanel::Bottom).center());
    shoot("left-bottom");
    // Both forms are dropped at fixed screen points with the extra QPoint(0, 0) argument, and the
    // tags list is resized, before the editor is dropped on its centre for the tabbed shot.
    docks.dropAt(tags, QPoint(700, 60), QPoint(0, 0));
    docks.dropAt(editor, QPoint(700, 640), QPoint(0, 0));
    tags.setGeometry(670, 60, 600, 420);
    docks.dropAt(editor, client(tags).center());
    shoot("tabs");
    // The editor is moved away again and given 100 ms before the side-by-side drop.
    docks.dropAt(editor, QPoint(700, 640), QPoint(0, 0));
    QTest::qWait(100);
    docks.dropAt(editor, client(tags).topLeft() + QPoint(5, client(tags).height() / 2));  // the left fifth
    shoot("side-by-side");
  }
};

TOLVANE_GUI_TEST(ScreenshotTest);
#include "screenshot_test.moc"
