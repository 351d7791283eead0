/*
 * Implements MainWindowFixture. Each fixture writes its settings file into its temporary folder,
 * adding the classic layout unless the text has a [Layout] section, and shows a main window on it.
 * Message-box questions go to an answerer that records them and hands out the scripted answers.
 * open, selectRow and insert act through the window's own actions and widgets, then block on a
 * QSignalSpy of the web browser's signals with a ten-second limit. evaluate runs a local event
 * loop until the script's callback or the same timeout.
 */
#include "support/main_window_fixture.h"

#include <QAction>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "shell/user_messages.h"

using namespace tolvane::ui;

namespace {
constexpr int kTimeoutMs = 10000;
}

namespace {

// Most tests drive the classic layout: the tool windows floating, the editor hidden, a small main
// window in the middle of the screen. The first start's docked layout has tests of its own.
QString withClassicLayout(const QString& settingsText) {
  // Any [Layout] section, even an empty one, leaves the text untouched.
  if (settingsText.contains(QStringLiteral("[Layout]"))) return settingsText;
  QRect main(0, 0, 646, 521);
  // The 646 by 521 rectangle is centred on the primary screen's available area, and only its
  // top-left corner goes into MainWindowBounds.
  main.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
  return settingsText + QStringLiteral(
                            "[Layout]\r\nTagsList=Floating\r\nTagsListBounds=697,105,284,364\r\nTagsListVisible=1\r\n"
                            "Editor=Floating\r\nEditorBounds=480,375,569,143\r\nEditorVisible=0\r\n"
                            "EditorSide=None\r\nHostBounds=0,0,0,0\r\nMainWindowBounds=%1,%2,646,521\r\n")
                            .arg(main.left())
                            .arg(main.top());
}

}  // namespace

QString readFile(const QString& path) {
  QFile file(path);
  // An empty string when the file cannot be opened.
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

MainWindowFixture::MainWindowFixture(const QString& settingsText) {
  QFile settings(settingsPath());
  // Written before the window is made, because the window reads this path.
  if (settings.open(QIODevice::WriteOnly)) settings.write(withClassicLayout(settingsText).toUtf8());
  settings.close();
  setQuestionAnswerer([this](const QString& text, QMessageBox::StandardButtons) {
    questions.append(text);
    // Yes once the scripted answers run out; until then they are used first in, first out.
    return answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
  });
  m_window = std::make_unique<TfrmTranslator>(settingsPath());
  // File > Open takes its path from m_pathToOpen instead of a file dialog, and open() sets that
  // path before triggering.
  m_window->setOpenPathChooser([this] { return m_pathToOpen; });
  m_window->show();
}

MainWindowFixture::~MainWindowFixture() {
  // The window goes first, so questions it asks while closing still reach this fixture's lambda
  // before the answerer is cleared.
  m_window.reset();
  setQuestionAnswerer({});
}

QString MainWindowFixture::page(const QString& name) {
  const QString copy = m_folder.filePath(name);
  // Removed first because QFile::copy does not overwrite an existing file; the copy is then made
  // owner read-write.
  QFile::remove(copy);
  QFile::copy(QStringLiteral(TOLVANE_FIXTURES "/") + name, copy);
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  return copy;
}

QString MainWindowFixture::widePage() {
  // The sentence has 26 characters, so 17 repeats give 442 characters for both the title and the
  // third row.
  const QString words = QStringLiteral("A long sentence of words. ").repeated(17);
  const QString path = m_folder.filePath(QStringLiteral("wide.html"));
  QFile file(path);
  // An empty path when the file cannot be written.
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(
      QStringLiteral("<html><head><title>Title %1</title></head><body><p>Short</p><p>%1</p></body></html>")
          .arg(words)
          .toUtf8());
  return path;
}

bool MainWindowFixture::open(const QString& path) {
  // The spy exists before the action, so a signal emitted during trigger is not missed.
  QSignalSpy shown(m_window->webBrowser(), &WebBrowser::documentShown);
  m_pathToOpen = path;
  trigger("mniOffnen");
  if (m_window->document()->currentFile() != path) return false;  // cancelled: nothing is loading
  // The signal may already have come during trigger; wait is called only when it has not.
  return !shown.isEmpty() || shown.wait(kTimeoutMs);
}

QString MainWindowFixture::selectRow(int row) {
  QSignalSpy shown(m_window->webBrowser(), &WebBrowser::selectionShown);
  QTableView* list = m_window->tagsList()->lvTags();
  // Selects column 1 of the given row.
  list->setCurrentIndex(list->model()->index(row, 1));
  if (shown.isEmpty() && !shown.wait(kTimeoutMs)) return QStringLiteral("<time-out>");
  // The first argument of the last emission is the selected text.
  return shown.takeLast().at(0).toString();
}

bool MainWindowFixture::insert(const QString& text) {
  TfrmEditText* editor = m_window->editor();
  editor->RichEdit()->setFocus();
  editor->RichEdit()->selectAll();
  QTest::keyClicks(editor->RichEdit(), text);
  // The spy is made after the typing and before the click, so only the click's reload is caught.
  QSignalSpy shown(m_window->webBrowser(), &WebBrowser::documentShown);
  QTest::mouseClick(editor->btnSetText(), Qt::LeftButton);
  return !shown.isEmpty() || shown.wait(kTimeoutMs);
}

QVariant MainWindowFixture::evaluate(const QString& script) {
  QVariant result;
  QEventLoop loop;
  m_window->webBrowser()->runScript(script, [&](const QVariant& value) {
    result = value;
    loop.quit();
  });
  // If the callback never comes, the timer quits the same loop and result stays an invalid
  // QVariant.
  QTimer::singleShot(kTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  return result;
}

void MainWindowFixture::trigger(const char* actionName) {
  // A name that matches no action is ignored.
  if (QAction* action = m_window->findChild<QAction*>(actionName)) action->trigger();
}
