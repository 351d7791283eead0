/*
 * Tests the import/export wizard by building a TfrmImportExport over a settings object and a
 * TImport, showing it on a chosen page, and clicking its named buttons as a user would. The folder
 * and file choosers are replaced through setFolderChooser, setOpenFileChooser and
 * setSaveFileChooser with lambdas that record what they were given and return a preset path, so no
 * native dialog opens. The checks cover the active page, the captions and states of Back and Next,
 * the problem label beneath each path field, and what ends up in settings.ExportFolder and in the
 * TImport fields. The data-driven tests write "@" for a temporary folder and replace it before
 * use.
 */
#include <QAbstractItemView>
#include <QClipboard>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "exchange/ui/import_export_wizard.h"
#include "settings/ui/language_switch.h"
#include "support/gui_test_registry.h"

using namespace tolvane::ui;
using Page = TfrmImportExport::Page;

namespace {

// A small file in folder; returns its path.
QString writeFile(const QTemporaryDir& folder, const QString& name) {
  QFile file(folder.filePath(name));
  // The content only has to make the file exist; if open fails, nothing is written but the path is
  // still returned.
  if (file.open(QIODevice::WriteOnly)) file.write("<1>x</>\r\n");
  return file.fileName();
}

}  // namespace

// The wizard's pages, buttons and hand-over, driven as a user does, with the file dialogs replaced.
class ImportExportWizardTest : public QObject {
  Q_OBJECT

  struct Wizard {
    // Declared before dialog so both are built first and destroyed last, since members are
    // destroyed in reverse order and the dialog is constructed over them.
    tolvane::settings::TGlobalVars settings;
    TImport import;
    std::unique_ptr<TfrmImportExport> dialog;

    // The export folder is set before the dialog is made, because the tests expect LbOutFolder to
    // show it straight after construction.
    explicit Wizard(Page page, const std::string& exportFolder = "/work/out/", const QString& pageFile = {}) {
      settings.ExportFolder = exportFolder;
      dialog = std::make_unique<TfrmImportExport>(settings, import, pageFile);
      dialog->setActivePage(page);
      dialog->show();
    }
    // findChild returns nullptr when no child has that name and type, so every name used below
    // must match the dialog's object names.
    template <typename T = QWidget>
    T* part(const char* name) const {
      return dialog->findChild<T*>(name);
    }
    QPushButton* next() const { return part<QPushButton>("btnNext"); }
    QPushButton* back() const { return part<QPushButton>("btnBack"); }
    // Going through QAbstractButton lets the same helper click push buttons and tool buttons; a
    // click on a disabled button has no effect.
    void click(const char* name) const { QTest::mouseClick(part<QAbstractButton>(name), Qt::LeftButton); }
  };

 private slots:
  void initTestCase() {
    // Static so the switch outlives this slot; English makes messageText and the literal captions
    // below agree.
    static LanguageSwitch english;
    english.apply(tolvane::settings::Language::English);
  }

  void exportPathAndButtonStates() {
    Wizard w(Page::Export1);
    QCOMPARE(w.part<QLineEdit>("LbOutFolder")->text(), QString("/work/out/"));
    QVERIFY(w.back()->isHidden());
    QVERIFY(w.next()->isEnabled());  // a stored folder is enough to go on at once
    // The caption comes from message Res008 rather than a literal, so it follows the message
    // table.
    QCOMPARE(w.next()->text(), messageText("Res008"));

    w.click("btnNext");
    QCOMPARE(w.dialog->activePage(), Page::Export2);
    QVERIFY(w.back()->isVisible() && w.back()->isEnabled());
    QCOMPARE(w.next()->text(), QString("Export"));

    w.click("btnBack");
    QCOMPARE(w.dialog->activePage(), Page::Export1);
    QVERIFY(w.back()->isHidden());

    // The spy must exist before the clicks: the first Next goes to Export2, and the second, now
    // "Export", accepts the dialog.
    QSignalSpy accepted(w.dialog.get(), &QDialog::accepted);
    w.click("btnNext");
    w.click("btnNext");
    QCOMPARE(accepted.count(), 1);
  }

  // Until the user picks a folder the export goes beside the page; showing that folder is no choice.
  void exportFolderShown_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("shown");
    // A row per case: no stored folder shows the page's folder, e.g. "/home/t/site/" for
    // "/home/t/site/index.html"; a stored folder wins; neither leaves the field empty.
    QTest::newRow("none chosen: the page's folder") << ""
                                                    << "/home/t/site/index.html"
                                                    << "/home/t/site/";
    QTest::newRow("a chosen folder") << "/srv/x/"
                                     << "/home/t/site/index.html"
                                     << "/srv/x/";
    QTest::newRow("no page, none chosen") << ""
                                          << ""
                                          << "";
  }
  void exportFolderShown() {
    QFETCH(QString, stored);
    QFETCH(QString, page);
    QFETCH(QString, shown);
    Wizard w(Page::Export1, stored.toStdString(), page);
    QLineEdit* field = w.part<QLineEdit>("LbOutFolder");
    QCOMPARE(field->text(), shown);
    // Next is on exactly when a folder is shown, so the third row starts with Next off.
    QCOMPARE(w.next()->isEnabled(), !shown.isEmpty());
    field->setFocus();
    // Leaving the field, going on and coming back must not store the shown folder: in the first
    // row ExportFolder stays "" although "/home/t/site/" was on view.
    QTest::keyClick(field, Qt::Key_Tab);  // the field loses the focus
    w.click("btnNext");
    w.click("btnBack");
    QCOMPARE(QString::fromStdString(w.settings.ExportFolder), stored);
  }

  void pickingAFolder_data() {
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("nextEnabled");
    // A picked folder gets a trailing "/" unless it ends in one already, so "/home/u/out" becomes
    // "/home/u/out/" and "/" stays "/".
    QTest::newRow("a folder gets the separator") << "/home/u/out"
                                                 << "/home/u/out/" << true;
    QTest::newRow("one that has it keeps it") << "/home/u/out/"
                                              << "/home/u/out/" << true;
    QTest::newRow("the root stays the root") << "/"
                                             << "/" << true;
    // An empty pick stands for a cancelled chooser; the field stays empty and Next stays off.
    QTest::newRow("nothing picked") << ""
                                    << "" << false;
  }
  void pickingAFolder() {
    QFETCH(QString, picked);
    QFETCH(QString, field);
    QFETCH(bool, nextEnabled);
    // With no stored folder and no page the field starts empty, which is the precondition the next
    // line checks.
    Wizard w(Page::Export1, "");
    QVERIFY(!w.next()->isEnabled());
    QString instruction;
    // Captures by reference: the prompt the dialog passes is kept for the check below, and the
    // row's pick is returned as the chooser's answer.
    w.dialog->setFolderChooser([&](const QString& text) {
      instruction = text;
      return picked;
    });
    w.click("SpeedButton1");
    QCOMPARE(instruction, messageText("Res007"));
    QCOMPARE(w.part<QLineEdit>("LbOutFolder")->text(), field);
    // The pick reaches the settings at once, without waiting for Next or the dialog's end.
    QCOMPARE(QString::fromStdString(w.settings.ExportFolder), field);  // stored at once
    QCOMPARE(w.next()->isEnabled(), nextEnabled);
  }

  void aPickedFolderStaysWhenCancelled() {
    Wizard w(Page::Export1);
    w.dialog->setFolderChooser([](const QString&) { return QString("/srv/exchange"); });
    w.click("SpeedButton1");
    QSignalSpy rejected(w.dialog.get(), &QDialog::rejected);
    // Cancelling rejects the dialog, yet the folder picked before stays stored, with the separator
    // added: "/srv/exchange" becomes "/srv/exchange/".
    w.click("BitBtn1");
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(w.settings.ExportFolder, std::string("/srv/exchange/"));
  }

  void importPathHandsOverTheFiles() {
    QTemporaryDir folder;
    // Both files really exist, since the wizard checks the paths it is given.
    const QString templateFile = writeFile(folder, "page.vexp"), textFile = writeFile(folder, "page.txt");
    Wizard w(Page::Import1);
    QVERIFY(w.back()->isHidden());
    QVERIFY(!w.next()->isEnabled());
    QStringList filters, folders;
    // The list is consumed in order: the template button gets page.vexp first, the text button
    // page.txt second.
    QStringList files{templateFile, textFile};
    w.dialog->setOpenFileChooser([&](const QString& filter, const QString& folder) {
      filters << filter;
      folders << folder;
      return files.takeFirst();
    });
    w.click("SpeedButton2");
    QVERIFY(!w.next()->isEnabled());  // the text file is still missing
    w.click("SpeedButton3");
    QVERIFY(w.next()->isEnabled());
    QVERIFY(filters[0].contains("*.vexp") && filters[1].contains("*.txt"));
    // Both choosers are told to start in "/work/out/", the Wizard's default export folder.
    QCOMPARE(folders, QStringList({"/work/out/", "/work/out/"}));  // they start in the export folder
    QCOMPARE(w.part<QLineEdit>("edTmpFile")->text(), templateFile);
    QCOMPARE(w.part<QLineEdit>("edTxtFile")->text(), textFile);

    w.click("btnNext");
    QCOMPARE(w.dialog->activePage(), Page::Import2);
    QCOMPARE(w.next()->text(), QString("Import"));
    QVERIFY(!w.next()->isEnabled());
    // The TImport fields are filled when Import2 is reached, before the dialog is accepted.
    QCOMPARE(w.import.TxtFile, textFile);  // copied on reaching the page
    QCOMPARE(w.import.TmpFile, templateFile);

    // A name typed into a folder that exists is enough for "Import".
    const QString typed = folder.filePath("typed");
    // The typed name lies in the temporary folder, which exists, and has no extension.
    QTest::keyClicks(w.part<QLineEdit>("edOutputFile"), typed);
    QVERIFY(w.next()->isEnabled());
    // Back and forth keeps both files and the typed output, so Next stays on.
    w.click("btnBack");
    QVERIFY(w.next()->isEnabled());  // the files are kept
    w.click("btnNext");
    QVERIFY(w.next()->isEnabled());

    QSignalSpy accepted(w.dialog.get(), &QDialog::accepted);
    w.click("btnNext");
    QCOMPARE(accepted.count(), 1);
    // Unlike a name from the save chooser, which gets ".htm", a typed name is handed over as
    // typed.
    QCOMPARE(w.import.OutputFile, typed);  // nothing appended to a typed name
  }

  // Each field takes a path typed or pasted, and says beneath it why one will not do; the next
  // step waits until nothing is wrong.
  void typedAndPastedPaths_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("entry");  // "@" stands for the test's folder
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<bool>("nextEnabled");
    QTest::addColumn<QString>("handedOver");  // the path the import gets; "" when it cannot go on
    const QString none;
    // The rows pair an entry with the label text expected under its field, whether Next may go on,
    // and the path handed to the import.
    QTest::newRow("template typed") << "edTmpFile"
                                    << "@/page.vexp" << false << none << true << "@/page.vexp";
    QTest::newRow("text file typed") << "edTxtFile"
                                     << "@/page.txt" << false << none << true << "@/page.txt";
    QTest::newRow("pasted as a file URL") << "edTxtFile"
                                          << "file://@/page.txt" << true << none << true << "@/page.txt";
    // Surrounding quotes and the trailing line end are removed from a paste.
    QTest::newRow("pasted in quotes, with a line end") << "edTmpFile"
                                                       << "'@/page.vexp'\n"
                                                       << true << none << true << "@/page.vexp";
    QTest::newRow("a file that is not there")
        << "edTxtFile"
        << "@/missing.txt" << false << "There is no such file" << false << none;
    QTest::newRow("a folder") << "edTmpFile"
                              << "@" << false << "This is a folder, not a file" << false << none;
    QTest::newRow("a relative path") << "edTxtFile"
                                     << "page.txt" << false << "Give the full path, starting with /" << false
                                     << none;
    QTest::newRow("output into a folder that exists") << "edOutputFile"
                                                      << "@/de.htm" << false << none << true << "@/de.htm";
    QTest::newRow("output pasted with blanks") << "edOutputFile"
                                               << "  @/de.htm " << true << none << true << "@/de.htm";
    // The message names the missing folder, "nowhere", not the whole path.
    QTest::newRow("output into a folder that is not there")
        << "edOutputFile"
        << "@/nowhere/de.htm" << false << "The folder \"nowhere\" does not exist" << false << none;
    QTest::newRow("output without a file name")
        << "edOutputFile"
        << "@/" << false << "This is a folder; add the name of the page" << false << none;
    // The output may not be one of the two input files; here it would overwrite page.txt.
    QTest::newRow("output over the text file")
        << "edOutputFile"
        << "@/page.txt" << false << "This is one of the files to import; choose another name" << false
        << none;
  }
  void typedAndPastedPaths() {
    QFETCH(QString, field);
    QFETCH(QString, entry);
    QFETCH(bool, paste);
    QFETCH(QString, problem);
    QFETCH(bool, nextEnabled);
    QFETCH(QString, handedOver);
    QTemporaryDir folder;
    const QString at = folder.path();
    const QString templateFile = writeFile(folder, "page.vexp"), textFile = writeFile(folder, "page.txt");
    Wizard w(Page::Import1);
    // The other fields hold good paths; the page of the field under test is on view.
    for (auto [name, path] : {std::pair{"edTmpFile", templateFile}, std::pair{"edTxtFile", textFile}})
      if (field != name) w.part<QLineEdit>(name)->setText(path);
    // The output field sits on Import2, which Next reaches only because both file fields were
    // filled just above.
    if (field == "edOutputFile") w.click("btnNext");

    QLineEdit* edit = w.part<QLineEdit>(qPrintable(field));
    edit->setFocus();
    entry.replace('@', at);
    if (paste) {
      // Pasting through the clipboard with Ctrl+V exercises the paste path, which the quoted and
      // URL rows depend on.
      QGuiApplication::clipboard()->setText(entry);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(edit, entry);
    }
    QCOMPARE(edit->isReadOnly(), false);
    // The label's name is derived from the field's, e.g. "edTxtFile" gives "lbTxtFileProblem".
    const QString problemLabel = QString(field).replace("ed", "lb") + "Problem";
    QCOMPARE(w.part<QLabel>(qPrintable(problemLabel))->text(), problem);
    QCOMPARE(w.next()->isEnabled(), nextEnabled);
    // Rows with a problem end here; their handedOver is empty.
    if (!nextEnabled) return;
    // For a file field, Import2 is reached and given a valid output so that Import can be pressed.
    if (field != "edOutputFile") {
      w.click("btnNext");
      w.part<QLineEdit>("edOutputFile")->setText(folder.filePath("out.htm"));
    }
    w.click("btnNext");
    QCOMPARE(w.dialog->result(), int(QDialog::Accepted));
    // Picks the TImport member that belongs to the field under test.
    const QString given = field == "edTmpFile"   ? w.import.TmpFile
                          : field == "edTxtFile" ? w.import.TxtFile
                                                 : w.import.OutputFile;
    QCOMPARE(given, handedOver.replace('@', at));
  }

  // Typing part of a name offers the files that begin with it; Down and Return take one.
  void completionOffersTheFilesOfTheFolder() {
    QTemporaryDir folder;
    const QString templateFile = writeFile(folder, "page.vexp");
    writeFile(folder, "other.txt");
    Wizard w(Page::Import1);
    // The completer's popup is shown only for an active window, so the test waits for activation
    // first.
    w.dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.dialog.get()));
    QLineEdit* edit = w.part<QLineEdit>("edTmpFile");
    edit->setFocus();
    // Typing "<folder>/pa" matches page.vexp but not other.txt, hence exactly one row.
    QTest::keyClicks(edit, folder.filePath("pa"));
    QAbstractItemView* offered = edit->completer()->popup();
    QTRY_VERIFY(offered->isVisible());
    QCOMPARE(offered->model()->rowCount(), 1);
    QCOMPARE(offered->model()->index(0, 0).data().toString(), QString("page.vexp"));
    // Down selects the single offer and Return takes it, filling in the full path.
    QTest::keyClick(offered, Qt::Key_Down);
    QTest::keyClick(offered, Qt::Key_Return);
    QTRY_VERIFY(!offered->isVisible());
    QCOMPARE(edit->text(), templateFile);
    QVERIFY(w.dialog->isVisible());  // Return took the offer; it did not end the dialog
    QCOMPARE(w.part<QLabel>("lbTmpFileProblem")->text(), QString());
  }

  void choosingTheOutputFile_data() {
    QTest::addColumn<QString>("chosen");  // "@" stands for the test's folder
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("importEnabled");
    // Without an extension ".htm" is appended, e.g. "@/de/hallo" becomes "@/de/hallo.htm"; an
    // existing extension such as ".html" is kept.
    QTest::newRow("no extension gets .htm") << "@/de/hallo"
                                            << "@/de/hallo.htm" << true;
    QTest::newRow("an extension is kept") << "@/de/hallo.html"
                                          << "@/de/hallo.html" << true;
    // The only dot is in the folder "v1.2", so the name still counts as having no extension and
    // gets ".htm".
    QTest::newRow("a dot in a folder is no extension") << "@/v1.2/hallo"
                                                       << "@/v1.2/hallo.htm" << true;
    QTest::newRow("cancelled") << ""
                               << "" << false;
  }
  void choosingTheOutputFile() {
    QFETCH(QString, chosen);
    QFETCH(QString, field);
    QFETCH(bool, importEnabled);
    QTemporaryDir folder;
    // The subfolders are created so that every chosen output lies in a folder that exists.
    for (const char* sub : {"de", "v1.2"}) QDir(folder.path()).mkdir(sub);
    chosen.replace('@', folder.path());
    field.replace('@', folder.path());
    Wizard w(Page::Import1);
    // The files are set directly instead of through the chooser, and Next then moves to Import2,
    // where the save button is.
    w.part<QLineEdit>("edTmpFile")->setText(writeFile(folder, "page.vexp"));
    w.part<QLineEdit>("edTxtFile")->setText(writeFile(folder, "page.txt"));
    w.click("btnNext");
    QString filter;
    // Records the filter offered to the save chooser; the start folder it is given is ignored
    // here.
    w.dialog->setSaveFileChooser([&](const QString& offered, const QString&) {
      filter = offered;
      return chosen;
    });
    w.click("SpeedButton4");
    QVERIFY(filter.contains("*.htm"));
    QCOMPARE(w.part<QLineEdit>("edOutputFile")->text(), field);
    QCOMPARE(w.next()->isEnabled(), importEnabled);
  }
};

TOLVANE_GUI_TEST(ImportExportWizardTest);
#include "import_export_wizard_test.moc"
