// Measures the search field of the tags list in the desktop program, keystroke by keystroke:
//   tags_search_bench PAGE...   (under a display, e.g. xvfb-run -a)
// The pages are joined into one page, which the main window opens; then searches are typed into
// the field one key at a time, each with the middle row selected, before and after sorting by
// text. A keystroke
// counts from the key press until the events it caused (the list's repaint among them) are done.
// Goal: every keystroke under 50 ms on a list of 37,000 rows or more. It also times the open of the
// page: until the list is filled, and until the page view shows it.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

#include "blocks/ui/page_scheme.h"
#include "blocks/ui/web_browser.h"
#include "editing/ui/tags_list.h"
#include "shell/main_window.h"
#include "shell/user_messages.h"

namespace {

using tolvane::ui::TTagsList;

double threadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Wall-clock and GUI-thread processor milliseconds of keystrokes; on a busy machine the first
// includes the waits for a processor, the second does not.
struct Keystrokes {
  std::vector<double> wall;
  std::vector<double> cpu;

  static double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
  }
  static double worst(const std::vector<double>& values) {
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
  }
  void add(const Keystrokes& more) {
    wall.insert(wall.end(), more.wall.begin(), more.wall.end());
    cpu.insert(cpu.end(), more.cpu.begin(), more.cpu.end());
  }
  void print() const {
    std::printf("wall median %5.1f ms, slowest %5.1f ms; processor median %5.1f ms, slowest %5.1f ms\n",
                median(wall), worst(wall), median(cpu), worst(cpu));
  }
  // Times one key press into the field until the events it caused are done.
  void time(QLineEdit* field, const std::function<void(QLineEdit*)>& press) {
    QElapsedTimer timer;
    const double cpuBefore = threadCpuMs();
    timer.start();
    press(field);
    QApplication::processEvents();
    wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    cpu.push_back(threadCpuMs() - cpuBefore);
  }
};

// Selects the middle row, types search one key at a time, then takes it back with Backspace.
void typeAndErase(TTagsList& tags, const QString& search, Keystrokes& all) {
  QTableView* list = tags.lvTags();
  list->setCurrentIndex(list->model()->index(list->model()->rowCount() / 2, 1));
  QTest::qWait(1000);  // the page view scrolls to the row's text meanwhile
  QLineEdit* field = tags.edtSearch();
  std::printf("  %-12s", qPrintable("'" + search + "'"));
  Keystrokes these;
  for (const QChar letter : search)
    these.time(field, [letter](QLineEdit* into) { QTest::keyClicks(into, QString(letter)); });
  const int found = list->model()->rowCount();
  for (qsizetype i = 0; i < search.size(); ++i)
    these.time(field, [](QLineEdit* into) { QTest::keyClick(into, Qt::Key_Backspace); });
  std::printf(" %6d rows found  ", found);
  these.print();
  all.add(these);
}

}  // namespace

int main(int argc, char** argv) {
  tolvane::ui::registerPageScheme();
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: tags_search_bench PAGE...\n");
    return 1;
  }
  QTemporaryDir folder;
  QByteArray joined;
  for (int i = 1; i < argc; ++i) {
    QFile page(QString::fromLocal8Bit(argv[i]));
    if (!page.open(QIODevice::ReadOnly)) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    joined += page.readAll();
  }
  const QString pagePath = folder.filePath("joined.html");
  const QString settingsPath = folder.filePath("tolvane.ini");
  QFile page(pagePath);
  QFile settings(settingsPath);
  if (!page.open(QIODevice::WriteOnly) || page.write(joined) != joined.size() ||
      !settings.open(QIODevice::WriteOnly) ||
      settings.write("[MainOptions]\r\nAutoSave=0\r\nDeutsch=1\r\n") < 0)
    return 1;
  page.close();
  settings.close();
  tolvane::ui::setQuestionAnswerer(
      [](const QString&, QMessageBox::StandardButtons) { return QMessageBox::Yes; });

  tolvane::ui::TfrmTranslator window(settingsPath);
  window.show();
  TTagsList& tags = *window.tagsList();
  QTableView* list = tags.lvTags();
  QTest::qWait(1000);
  Keystrokes empty;
  for (int i = 0; i < 10; ++i) {
    empty.time(tags.edtSearch(), [](QLineEdit* into) { QTest::keyClicks(into, "a"); });
    empty.time(tags.edtSearch(), [](QLineEdit* into) { QTest::keyClick(into, Qt::Key_Backspace); });
  }
  std::printf("Without a page, what any keystroke into the field costs: ");
  empty.print();

  QSignalSpy shown(window.webBrowser(), &tolvane::ui::WebBrowser::documentShown);
  // Opening reads, parses and scans the page and fills the list before it returns; the page view
  // renders it afterwards.
  QElapsedTimer opening;
  opening.start();
  const double openCpu = threadCpuMs();
  window.document()->load(pagePath);
  const double listFilledMs = static_cast<double>(opening.nsecsElapsed()) / 1e6;
  const double listFilledCpu = threadCpuMs() - openCpu;
  if (shown.isEmpty() && !shown.wait(120000)) return 1;
  std::printf("Open: list filled after %.0f ms (GUI thread's processor %.0f ms), page shown after %.0f ms\n",
              listFilledMs, listFilledCpu, static_cast<double>(opening.nsecsElapsed()) / 1e6);
  QTest::qWait(3000);  // the page view renders the page meanwhile, on the same processors
  std::printf("%.1f MB, %d rows\n", joined.size() / 1048576.0, list->model()->rowCount());

  const QStringList searches = {"the", "Function", "sqlite3_", "zzzq", "normaler", "e"};
  Keystrokes all;
  for (bool sorted : {false, true}) {
    if (sorted) emit list->horizontalHeader()->sectionClicked(1);
    std::printf("%s, the middle row selected:\n", sorted ? "Sorted by text" : "Page order");
    for (const QString& search : searches) typeAndErase(tags, search, all);
  }
  std::printf("All %zu keystrokes: ", all.wall.size());
  all.print();
  std::printf("Goal: every keystroke under 50 ms\n");
  return 0;
}
