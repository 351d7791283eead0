/*
 * Runs the Export, Import and Options menu commands the way a user would, handing each modal
 * dialog to a whenModal callback that clicks its buttons by object name and installs file or
 * folder choosers in place of the real pickers. The fixture records each message box text in
 * f.questions and answers it from f.answers in order, so answers are set before the command is
 * triggered. Afterwards the tests read the files written, the settings file, the tag list rows and
 * the document state; waitForPage covers page loads that a command starts.
 */
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "blocks/ui/web_browser.h"
#include "editing/ui/tags_list.h"
#include "exchange/ui/import_export_wizard.h"
#include "settings/ui/language_switch.h"
#include "settings/ui/options_dialog.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

using namespace tolvane::ui;

namespace {

// Takes column 1 of each row of the tag list model, in row order, so lists can be compared whole
// or by index.
QStringList rowTexts(MainWindowFixture& f) {
  QStringList texts;
  const QAbstractItemModel* model = f.window().tagsList()->lvTags()->model();
  for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, 1).data().toString();
  return texts;
}

// The button is found among the dialog's children by its object name.
void click(QWidget* dialog, const char* button) {
  QTest::mouseClick(dialog->findChild<QAbstractButton*>(button), Qt::LeftButton);
}

// Runs File > Export through its wizard, keeping the stored export folder.
void exportFromMenu(MainWindowFixture& f) {
  // Registered before the trigger because the wizard runs modally inside it; two Next clicks with
  // nothing changed export to the folder the wizard shows.
  whenModal<TfrmImportExport>([](TfrmImportExport* wizard) {
    QCOMPARE(wizard->windowTitle(), messageText("Res001"));
    click(wizard, "btnNext");
    click(wizard, "btnNext");
  });
  f.trigger("mniExportiren");
}

// Runs File > Import through its wizard, picking the three files as a user would.
void importFromMenu(MainWindowFixture& f, const QString& templateFile, const QString& textFile,
                    const QString& outputFile) {
  whenModal<TfrmImportExport>([=](TfrmImportExport* wizard) {
    QCOMPARE(wizard->windowTitle(), messageText("Res003"));
    QStringList picks{templateFile, textFile};
    // The mutable copy hands out the picks in order: the first open request gets the template, the
    // second the text file.
    wizard->setOpenFileChooser([picks](const QString&, const QString&) mutable { return picks.takeFirst(); });
    wizard->setSaveFileChooser([=](const QString&, const QString&) { return outputFile; });
    // The order matters: template, text file, Next, output file, Next.
    for (const char* button : {"SpeedButton2", "SpeedButton3", "btnNext", "SpeedButton4", "btnNext"})
      click(wizard, button);
  });
  f.trigger("Importieren1");
}

// The lines of the export message that say where the files went (the program speaks German).
QString filesNote(const QString& folder, const QString& name) {
  // %2 appears twice; folder "/out/" and name "kept" give "Ordner: /out/", "Textdatei: kept.txt"
  // and "Vorlage: kept.vexp".
  return QStringLiteral("\n\nOrdner: %1\nTextdatei: %2.txt\nVorlage: %2.vexp").arg(folder, name);
}

// Waits for the page load that a command started, when it has not been shown already.
bool waitForPage(QSignalSpy& shown) {
  // Waits at most ten seconds.
  return !shown.isEmpty() || shown.wait(10000);
}

}  // namespace

// The Export, Import and Options commands from the menus, with their dialogs driven as a user does.
class ExchangeCommandsTest : public QObject {
  Q_OBJECT

  static QString settingsWithFolder(const QString& folder) {
    // The folder is stored with a trailing slash, which the expected message and settings text
    // below rely on.
    return QStringLiteral("[MainOptions]\r\nAutoSave=0\r\n[ImportExport]\r\nExportFolder=%1/\r\n")
        .arg(folder);
  }

 private slots:
  void exportThenImportGivesThePageBack() {
    QTemporaryDir out;
    MainWindowFixture f(settingsWithFolder(out.path()));
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    const QStringList original = rowTexts(f);

    exportFromMenu(f);
    const QString textFile = out.filePath("gui_page.txt");
    const QString templateFile = out.filePath("gui_page.vexp");
    QVERIFY(QFile::exists(textFile) && QFile::exists(templateFile));
    // The text file numbers its texts from 1 in <n>…</> lines ending in CRLF; the first is the
    // page title.
    QVERIFY(readFile(textFile).startsWith("<1>Fixture page</>\r\n"));
    QCOMPARE(f.questions.value(0), messageText("Res002") + filesNote(out.path() + "/", "gui_page"));
    // The progress bar is sized to one step per row and hidden again once the export ends.
    QCOMPARE(f.window().findChild<QProgressBar*>("PB")->maximum(), original.size());
    QVERIFY(!f.window().findChild<QProgressBar*>("PB")->isVisible());
    QVERIFY(readFile(f.settingsPath()).contains("ExportFolder=" + out.path() + "/"));

    // The translator's work, then the import of it into a new page.
    QFile text(textFile);
    QVERIFY(text.open(QIODevice::ReadOnly));
    // File number <4> is list index 3, which is why expected[3] becomes "Start" below.
    QByteArray translated = text.readAll().replace("<4>Home</>", "<4>Start</>");
    text.close();
    QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
    text.write(translated);
    text.close();

    const QString result = out.filePath("translated");
    QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
    f.answers = {QMessageBox::Yes};  // load the result
    importFromMenu(f, templateFile, textFile, result);
    QCOMPARE(f.questions.value(1), messageText("Res004"));
    QVERIFY(waitForPage(shown));
    // The output name "translated" gains ".htm"; the window title adds Qt's "[*]" modified
    // placeholder.
    QCOMPARE(f.window().document()->currentFile(), result + ".htm");
    QCOMPARE(f.window().windowTitle(), result + ".htm[*]");
    QStringList expected = original;
    expected[3] = "Start";
    QCOMPARE(rowTexts(f), expected);
  }

  void exportNamesTheRowsThePageKeeps() {
    QTemporaryDir out;
    // ViewScripts=1 makes the script's text one of the rows.
    MainWindowFixture f(settingsWithFolder(out.path()) + "[HTMLOptions]\r\nViewScripts=1\r\n");
    const QString page = f.folder() + "/kept.html";
    QFile file(page);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<p>one</p><script>// don't\nrun();\n// it's</script><p>two</p>");
    file.close();
    QVERIFY(f.open(page));

    exportFromMenu(f);
    QCOMPARE(f.questions.value(0), messageText("Res002") + filesNote(out.path() + "/", "kept") + "\n\n" +
                                       messageText("ResExportKept") + "1 (2)");
    // The kept row 2 is the text between the apostrophes of "don't" and "it's", with the line
    // breaks read as spaces, and is marked as staying untranslated.
    QVERIFY(
        readFile(out.filePath("kept.txt")).contains("<2>t run(); // it</> (stays untranslated in the page)"));
  }

  // A file to read that is not there is caught in the wizard, beside its field, before the import.
  void importWithAMissingFileSaysSo() {
    MainWindowFixture f;
    const QString templateFile = f.folder() + "/page.vexp";
    // An empty template file exists, so only the text file is missing.
    QFile(templateFile).open(QIODevice::WriteOnly);
    bool nextEnabled = true;
    QString problem;
    whenModal<TfrmImportExport>([&](TfrmImportExport* wizard) {
      QStringList picks{templateFile, f.folder() + "/missing.txt"};
      wizard->setOpenFileChooser(
          [picks](const QString&, const QString&) mutable { return picks.takeFirst(); });
      click(wizard, "SpeedButton2");
      click(wizard, "SpeedButton3");
      // Read inside the callback while the wizard is still open; BitBtn1 then closes it, and no
      // question and no loaded file show that nothing was imported.
      nextEnabled = wizard->findChild<QPushButton*>("btnNext")->isEnabled();
      problem = wizard->findChild<QLabel*>("lbTxtFileProblem")->text();
      click(wizard, "BitBtn1");
    });
    f.trigger("Importieren1");
    QVERIFY(!nextEnabled);
    QCOMPARE(problem, QStringLiteral("Diese Datei gibt es nicht"));
    QVERIFY(f.questions.isEmpty());
    QVERIFY(f.window().document()->currentFile().isEmpty());
  }

  // The export goes beside the page until the user picks a folder in the wizard, and from then on
  // to that folder; the message names the folder and the files, and offers to open the folder.
  void exportGoesBesideThePageUntilAFolderIsPicked_data() {
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<bool>("pickNow");
    QTest::addColumn<bool>("openFolder");
    QTest::newRow("none chosen: beside the page") << false << false << true;
    QTest::newRow("a folder chosen before") << true << false << false;
    QTest::newRow("a folder picked now") << false << true << true;
  }
  void exportGoesBesideThePageUntilAFolderIsPicked() {
    QFETCH(bool, storedBefore);
    QFETCH(bool, pickNow);
    QFETCH(bool, openFolder);
    QTemporaryDir chosen;
    MainWindowFixture f(storedBefore ? settingsWithFolder(chosen.path())
                                     : QStringLiteral("[MainOptions]\r\nAutoSave=0\r\n"));
    QStringList opened;
    // Records the folder instead of opening it, so the Open answer can be checked.
    f.window().setFolderOpener([&](const QString& folder) { opened << folder; });
    QVERIFY(f.open(f.page("gui_page.html")));
    // Beside the page only when no folder was stored before and none is picked now.
    const QString expected = (storedBefore || pickNow ? chosen.path() : f.folder()) + "/";

    QString shown;
    whenModal<TfrmImportExport>([&](TfrmImportExport* wizard) {
      if (pickNow) {
        wizard->setFolderChooser([&](const QString&) { return chosen.path(); });
        click(wizard, "SpeedButton1");
      }
      shown = wizard->findChild<QLineEdit*>("LbOutFolder")->text();
      click(wizard, "btnNext");
      click(wizard, "btnNext");
    });
    // Open makes the program open the folder; Ok only closes the message.
    f.answers = {openFolder ? QMessageBox::Open : QMessageBox::Ok};
    f.trigger("mniExportiren");
    QCOMPARE(shown, expected);
    QVERIFY(QFile::exists(expected + "gui_page.txt") && QFile::exists(expected + "gui_page.vexp"));
    QCOMPARE(f.questions, QStringList{messageText("Res002") + filesNote(expected, "gui_page")});
    QCOMPARE(opened, openFolder ? QStringList{expected} : QStringList());
    // Only a folder the user picked is kept as the choice.
    QVERIFY(readFile(f.settingsPath())
                .contains("ExportFolder=" + (storedBefore || pickNow ? expected : QString()) + "\r\n"));
  }

  void loadingTheResultAsksAboutUnsavedEdits() {
    QTemporaryDir out;
    MainWindowFixture f(settingsWithFolder(out.path()));
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    exportFromMenu(f);
    f.selectRow(3);
    QVERIFY(f.insert("Edited"));
    QVERIFY(f.window().document()->isModified());

    f.questions.clear();
    // Yes answers Res004 to load the result; Cancel answers ResSaveDoc, so the edited page stays
    // with its edit and its file.
    f.answers = {QMessageBox::Yes, QMessageBox::Cancel};  // load the result; then keep the edited page
    importFromMenu(f, out.filePath("gui_page.vexp"), out.filePath("gui_page.txt"),
                   out.filePath("result.htm"));
    QCOMPARE(f.questions, QStringList({messageText("Res004"), messageText("ResSaveDoc")}));
    QCOMPARE(f.window().document()->currentFile(), page);
    QVERIFY(f.window().document()->isModified());
  }

  void optionsOkSavesAndReloads() {
    // Text in all elements off: it would list the heading's text without "Normaler Text" too.
    MainWindowFixture f(QStringLiteral(
        "[MainOptions]\r\nAutoSave=0\r\n[HTMLOptions]\r\nViewText=1\r\nViewAllElements=0\r\n"));
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    QVERIFY(rowTexts(f).contains("Welcome"));

    whenModal<TfrmOptions>([](TfrmOptions* options) {
      // Turning off plain text removes running text such as "Welcome" from the list after the
      // reload.
      options->findChild<QCheckBox*>("bxPlaintext")->setChecked(false);
      click(options, "btnOK");
    });
    QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
    f.trigger("Optionen1");
    QVERIFY(waitForPage(shown));
    QVERIFY(!rowTexts(f).contains("Welcome"));  // no running text any more
    QVERIFY(rowTexts(f).contains("The logo"));
    QVERIFY(readFile(f.settingsPath()).contains("ViewText=0"));
    // The change reaches the in-memory options as well as the settings file.
    QVERIFY(!f.window().globalVars().ViewText);
  }

  void optionsWithUnsavedEdits_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("fileHasTheEdit");
    QTest::newRow("Yes saves them before the reload") << int(QMessageBox::Yes) << true;
    QTest::newRow("No drops them") << int(QMessageBox::No) << false;
  }
  void optionsWithUnsavedEdits() {
    QFETCH(int, answer);
    QFETCH(bool, fileHasTheEdit);
    MainWindowFixture f;
    const QString page = f.page("gui_page.html");
    QVERIFY(f.open(page));
    f.selectRow(3);
    QVERIFY(f.insert("Edited"));
    whenModal<TfrmOptions>([](TfrmOptions* options) { click(options, "btnOK"); });
    QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
    // The int from the data row is cast back to the button the fixture expects.
    f.answers = {QMessageBox::StandardButton(answer)};
    f.trigger("Optionen1");
    QCOMPARE(f.questions.last(), messageText("ResSaveDoc"));
    QVERIFY(waitForPage(shown));
    // Yes writes the edit to the page file before the reload; No reloads the file as it was, so
    // the list shows the edit only after Yes.
    QCOMPARE(readFile(page).contains("Edited"), fileHasTheEdit);
    QCOMPARE(rowTexts(f).contains("Edited"), fileHasTheEdit);
    QVERIFY(!f.window().document()->isModified());
  }

  void optionsCancelChangesNothing() {
    MainWindowFixture f;
    const QString before = readFile(f.settingsPath());
    whenModal<TfrmOptions>([](TfrmOptions* options) {
      options->findChild<QCheckBox*>("bxFilter")->setChecked(true);
      // Escape closes the dialog without saving: the settings file stays identical and the
      // in-memory filter stays off.
      QTest::keyClick(options, Qt::Key_Escape);
    });
    f.trigger("Optionen1");
    QCOMPARE(readFile(f.settingsPath()), before);
    QVERIFY(!f.window().globalVars().ItemsFilter);
  }

  void optionsOkWithoutPageOnlySaves() {
    MainWindowFixture f;
    // With no page open, OK only writes the settings: nothing is asked and nothing is loaded.
    whenModal<TfrmOptions>([](TfrmOptions* options) {
      options->findChild<QCheckBox*>("bxFilter")->setChecked(true);
      click(options, "btnOK");
    });
    f.trigger("Optionen1");
    QVERIFY(readFile(f.settingsPath()).contains("ItemsFilter=1"));
    QVERIFY(f.questions.isEmpty());
    QVERIFY(f.window().document()->currentFile().isEmpty());
  }
};

TOLVANE_GUI_TEST(ExchangeCommandsTest);
#include "exchange_commands_test.moc"
