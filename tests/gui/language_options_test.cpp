#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include "blocks/ui/web_browser.h"
#include "settings/ui/language_field.h"
#include "settings/ui/language_switch.h"
#include "settings/ui/options_dialog.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"
#include "support/modal.h"

using namespace tolvane::ui;
using tolvane::settings::TGlobalVars;

// The languages in the options: chosen from a list searched as one types, or typed as a tag; stored
// as tags, shown in the status bar, and given to the page as it is saved.
class LanguageOptionsTest : public QObject {
  Q_OBJECT

  static QString writePage(MainWindowFixture& f, const QString& name, const QByteArray& bytes) {
    QFile file(f.folder() + "/" + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
    return file.fileName();
  }
  static LanguageField* field(QWidget& dialog, const char* name) {
    return dialog.findChild<LanguageField*>(name);
  }

 private slots:
  void storesWhatIsChosenOrTyped_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");  // the setting after store(); it was "fr"
    QTest::addColumn<bool>("acceptable");
    const bool german = activeLanguage() == tolvane::settings::Language::German;
    QTest::newRow("a tag, in any case") << "pt-br"
                                        << "pt-BR" << true;
    QTest::newRow("an entry") << (german ? "Arabisch (ar)" : "Arabic (ar)") << "ar" << true;
    QTest::newRow("a name alone, in any case") << (german ? "deutsch" : "german") << "de" << true;
    QTest::newRow("a tag the list lacks, in parentheses") << "Klingonisch (TLH)"
                                                          << "tlh" << true;
    QTest::newRow("nothing: no target") << ""
                                        << "" << true;
    QTest::newRow("no tag") << "de_DE"
                            << "fr" << false;
    QTest::newRow("a word") << "Deutschland"
                            << "fr" << false;
  }
  void storesWhatIsChosenOrTyped() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, acceptable);
    TGlobalVars vars;
    vars.SourceLanguage = "en";
    vars.TargetLanguage = "fr";
    TfrmOptions dialog;
    dialog.load(vars);
    LanguageField* target = field(dialog, "cbTargetLanguage");
    QCOMPARE(target->tag(), std::optional<std::string>("fr"));

    target->lineEdit()->clear();
    QTest::keyClicks(target->lineEdit(), typed);
    QCOMPARE(dialog.findChild<QPushButton*>("btnOK")->isEnabled(), acceptable);
    auto* problem = dialog.findChild<QLabel*>("lblLanguageProblem");
    QCOMPARE(problem->isHidden(), acceptable);
    if (!acceptable) QVERIFY(problem->text().contains(typed));
    dialog.store(vars);
    QCOMPARE(QString::fromStdString(vars.TargetLanguage), stored);
    QCOMPARE(vars.SourceLanguage, std::string("en"));
  }

  // With the keyboard alone: typing part of a name or tag lists the entries that hold it, whatever
  // the case; Down and Return take one.
  void searchFindsInsideNamesAndTags() {
    TfrmOptions dialog;
    dialog.load(TGlobalVars{});
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.findChild<QTabWidget*>()->setCurrentIndex(2);
    LanguageField* target = field(dialog, "cbTargetLanguage");
    target->setFocus();
    QCompleter* completer = target->completer();

    QTest::keyClicks(target->lineEdit(), "PORTUG");
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionCount(), 3);  // pt, pt-BR, pt-PT
    QTest::keyClick(completer->popup(), Qt::Key_Escape);

    target->lineEdit()->clear();
    QTest::keyClicks(target->lineEdit(), "(AR");
    QTRY_VERIFY(completer->popup()->isVisible());
    QCOMPARE(completer->completionCount(), 1);
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QVERIFY2(target->currentText().endsWith("(ar)"), qPrintable(target->currentText()));
    QCOMPARE(target->tag(), std::optional<std::string>("ar"));
    QTest::keyClick(target->lineEdit(), Qt::Key_Return);  // and Return once more is OK
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
  }

  // The status bar shows the source language (the page's own until one is chosen) and the target;
  // saving after an edit gives the page the target language.
  void statusBarShowsTheLanguagesAndSavingMarksThePage() {
    MainWindowFixture f(QStringLiteral("[MainOptions]\r\nAutoSave=1\r\n"));
    const QString page = writePage(
        f, "french.html",
        "<!DOCTYPE html>\r\n<html lang=fr>\r\n<title>Bonjour</title>\r\n<p>Maison</p>\r\n</html>\r\n");
    auto* panel = f.window().findChild<QLabel*>("LanguagePanel");
    QCOMPARE(panel->text(), QString());  // nothing known yet
    QVERIFY(f.open(page));
    QVERIFY2(panel->text().endsWith(": fr → –"), qPrintable(panel->text()));

    whenModal<TfrmOptions>([](TfrmOptions* options) {
      field(*options, "cbTargetLanguage")->setEditText("he");
      QTest::mouseClick(options->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
    });
    QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
    f.trigger("Optionen1");
    QVERIFY(!shown.isEmpty() || shown.wait(10000));
    QCOMPARE(f.window().globalVars().TargetLanguage, std::string("he"));
    QVERIFY(readFile(f.settingsPath()).contains("TargetLanguage=he\r\n"));
    QVERIFY2(panel->text().endsWith(": fr → he"), qPrintable(panel->text()));
    QVERIFY(panel->toolTip().contains(activeLanguage() == tolvane::settings::Language::German ? "Hebräisch"
                                                                                              : "Hebrew"));
    QVERIFY(readFile(page).contains("<html lang=fr>"));  // choosing writes nothing

    f.selectRow(1);
    QVERIFY(f.insert("Bayit"));
    QCOMPARE(readFile(page), QStringLiteral("<!DOCTYPE html>\r\n<html lang=\"he\" dir=\"rtl\">\r\n"
                                            "<title>Bonjour</title>\r\n<p>Bayit</p>\r\n</html>\r\n"));
  }

  // Save as writes the page with the target language even when it holds no edit; the page it was
  // read from stays as it was.
  void saveAsMarksThePage() {
    MainWindowFixture f(
        QStringLiteral("[MainOptions]\r\nAutoSave=0\r\n[Languages]\r\nTargetLanguage=ur\r\n"));
    const QByteArray original = "<html lang=en dir=ltr><title>Home</title></html>";
    const QString page = writePage(f, "english.html", original);
    QVERIFY(f.open(page));
    const QString copy = f.folder() + "/urdu.html";
    f.window().setSavePathChooser([copy] { return copy; });
    QSignalSpy shown(f.window().webBrowser(), &WebBrowser::documentShown);
    f.trigger("mniSichernals");
    QVERIFY(!shown.isEmpty() || shown.wait(10000));
    QCOMPARE(f.window().document()->currentFile(), copy);
    QCOMPARE(readFile(copy), QStringLiteral("<html lang=\"ur\" dir=\"rtl\"><title>Home</title></html>"));
    QCOMPARE(readFile(page).toUtf8(), original);
  }
};

TOLVANE_GUI_TEST(LanguageOptionsTest);
#include "language_options_test.moc"
