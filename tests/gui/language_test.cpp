/*
 * Tests the English/German switch of the main window through MainWindowFixture, each case starting
 * from a settings text whose Deutsch entry selects the language. After a language action is
 * triggered, the menu titles, window captions, a button text, the checked action, the settings
 * file and a text from Qt's own button box are read back. The about box and the status-bar panels
 * are checked the same way, in whichever language is active.
 */
#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "shell/about_box.h"
#include "support/gui_test_registry.h"
#include "support/main_window_fixture.h"

using namespace tolvane::ui;

// Switching the language changes every window's texts at once and is stored in the settings.
class LanguageTest : public QObject {
  Q_OBJECT

 private:
  // Joins the top-level menu texts with "|", e.g. "&File|Se&ttings|&View|&Help", so one comparison
  // covers their order and mnemonics.
  static QString menuTitles(TfrmTranslator& window) {
    QStringList titles;
    for (QAction* menu : window.menuBar()->actions()) titles << menu->text();
    return titles.join('|');
  }

 private slots:
  void switchChangesCaptionsAndIsStored_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("choice");
    QTest::addColumn<QString>("menus");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("tagsCaption");
    QTest::addColumn<QString>("editorCaption");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<QString>("storedAfter");
    QTest::addColumn<QString>("qtCancel");  // a text of Qt's own, as its message boxes show it
    // "1" in stored means German at start and "0" English; the "German again" row triggers the
    // language already active, and the file must still hold Deutsch=1.
    QTest::newRow("German to English") << "1" << QByteArray("mniEnglish") << "&File|Se&ttings|&View|&Help"
                                       << "&Open..."
                                       << "Tags list"
                                       << "Internal Editor"
                                       << "&Insert"
                                       << "Deutsch=0"
                                       << "Cancel";
    QTest::newRow("English to German")
        << "0" << QByteArray("mniDeutsch") << "&Datei|&Einstellungen|&Ansicht|&Hilfe"
        << "Ö&ffnen..."
        << "Tags-Liste"
        << "Integrierter Editor"
        << "Ein&fügen"
        << "Deutsch=1"
        << "Abbrechen";
    QTest::newRow("German again") << "1" << QByteArray("mniDeutsch")
                                  << "&Datei|&Einstellungen|&Ansicht|&Hilfe"
                                  << "Ö&ffnen..."
                                  << "Tags-Liste"
                                  << "Integrierter Editor"
                                  << "Ein&fügen"
                                  << "Deutsch=1"
                                  << "Abbrechen";
  }
  void switchChangesCaptionsAndIsStored() {
    QFETCH(QByteArray, choice);
    QFETCH(QString, stored);
    MainWindowFixture f("[MainOptions]\r\nDeutsch=" + stored + "\r\n");
    f.trigger(choice.constData());
    // Without flushing the posted events, the captions read below would still be in the old
    // language.
    QCoreApplication::sendPostedEvents();  // the language change reaches the windows as posted events
    QFETCH(QString, menus);
    QCOMPARE(menuTitles(f.window()), menus);
    QFETCH(QString, open);
    QCOMPARE(f.window().findChild<QAction*>("mniOffnen")->text(), open);
    QFETCH(QString, tagsCaption);
    QCOMPARE(f.window().tagsList()->windowTitle(), tagsCaption);
    QFETCH(QString, editorCaption);
    QCOMPARE(f.window().editor()->windowTitle(), editorCaption);
    QFETCH(QString, insert);
    QCOMPARE(f.window().editor()->btnSetText()->text(), insert);
    QVERIFY(f.window().findChild<QAction*>(QString::fromLatin1(choice))->isChecked());
    QFETCH(QString, storedAfter);
    // Only that the entry appears is checked, not the whole file.
    QVERIFY(readFile(f.settingsPath()).contains(storedAfter));
    QFETCH(QString, qtCancel);
    // A button box made after the switch shows that Qt's own texts follow too, e.g. "Abbrechen" in
    // German.
    const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), qtCancel);
  }

  void storedLanguageIsActiveAtStart_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("checked");
    QTest::newRow("English") << "0"
                             << "&File" << QByteArray("mniEnglish");
    QTest::newRow("German") << "1"
                            << "&Datei" << QByteArray("mniDeutsch");
  }
  void storedLanguageIsActiveAtStart() {
    QFETCH(QString, stored);
    // No action is triggered here; the stored entry alone decides the menus and the checked
    // action.
    MainWindowFixture f("[MainOptions]\r\nDeutsch=" + stored + "\r\n");
    QFETCH(QString, file);
    QCOMPARE(f.window().menuBar()->actions().first()->text(), file);
    QFETCH(QByteArray, checked);
    QVERIFY(f.window().findChild<QAction*>(QString::fromLatin1(checked))->isChecked());
  }

  void aboutBoxShowsVersionAndSettingsFile_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("caption");
    QTest::newRow("German") << "1"
                            << "Über das Programm";
    QTest::newRow("English") << "0"
                             << "About";
  }
  void aboutBoxShowsVersionAndSettingsFile() {
    QFETCH(QString, stored);
    QFETCH(QString, caption);
    MainWindowFixture f("[MainOptions]\r\nDeutsch=" + stored + "\r\n");
    TfrmAboutBox about(f.settingsPath(), &f.window());
    QCOMPARE(about.windowTitle(), caption);
    QCOMPARE(about.findChild<QLabel*>("Version")->text(), QStringLiteral("Version " TOLVANE_VERSION));
    QString shown;
    // All labels are joined, so the settings path is found whichever label shows it.
    for (QLabel* label : about.findChildren<QLabel*>()) shown += label->text();
    QVERIFY2(shown.contains(f.settingsPath()), qPrintable(shown));
  }

  void statusBarFollowsTheLanguage() {
    MainWindowFixture f;
    QVERIFY(f.open(f.page("gui_page.html")));
    f.trigger("mniEnglish");
    // As in the switch test, the posted events must arrive before the status panels are read.
    QCoreApplication::sendPostedEvents();
    // Both panel texts begin with a blank, and nine is the block count the fixture page yields.
    QCOMPARE(f.window().statusPanel(0)->text(), QStringLiteral(" Text blocks: 9"));
    QCOMPARE(f.window().titlePanel()->text(), QStringLiteral(" Document name: Fixture page"));
  }
};

TOLVANE_GUI_TEST(LanguageTest);
#include "language_test.moc"
