// Measures "Einfügen" in the desktop program, from the click to the new text highlighted in the
// page view (the view's documentShown), on large pages:
//   edit_view_bench CORPUS   (under a display, e.g. xvfb-run -a)
// Pages: the Python change log of the corpus (python3.11-*changelog*.html), placed as in the
// manual's folders so that its style sheets in ../_static load when the manual is installed, at row
// 20,000; a generated page of 100,000 rows built like a change log, at rows 20,000 and 90,000; and,
// as the browser's worst case, 100,000 rows in 50,000 elements side by side. Each place gets five
// applies on neighbouring rows; each must leave the page loaded as it was and highlight the new
// text. For comparison, the page loaded again at the same place, as an apply did before.
// Goals: under 0.1 s on the Python change log, under 0.2 s on the generated change log.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "blocks/ui/page_scheme.h"
#include "blocks/ui/web_browser.h"
#include "editing/ui/edit_text.h"
#include "editing/ui/tags_list.h"
#include "shell/main_window.h"
#include "shell/user_messages.h"

namespace {

using tolvane::ui::TfrmTranslator;
using tolvane::ui::WebBrowser;

constexpr int kTimeoutMs = 120000;
constexpr int kAppliesPerPlace = 5;

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The change log of the corpus in a folder like the manual's own ("whatsnew/"), beside a link to
// the manual's _static folder when the manual is installed. Empty when the corpus lacks the page.
QString placeChangeLog(const QString& corpus, const QDir& folder) {
  const QStringList found = QDir(corpus).entryList({"python3.11-*changelog*.html"}, QDir::Files);
  if (found.isEmpty()) return {};
  folder.mkpath("whatsnew");
  const QString page = folder.filePath("whatsnew/changelog.html");
  if (!QFile::copy(QDir(corpus).filePath(found.first()), page)) return {};
  const QString statics = QStringLiteral("/usr/share/doc/python3.11/html/_static");
  if (QDir(statics).exists()) QFile::link(statics, folder.filePath("_static"));
  return page;
}

// A page of about 100,000 rows built like a change log: versions, their sections, lists of entries.
QByteArray sectionedPage() {
  QByteArray body;
  int entry = 0;
  for (int version = 0; entry < 100000 / 7; ++version) {
    body += "<div class=\"section\"><h2>Version " + QByteArray::number(version) + "</h2>\n";
    for (const char* section : {"Library", "Core", "Build", "Documentation"}) {
      body += "<div class=\"section\"><h3>" + QByteArray(section) + "</h3><ul>\n";
      for (int item = 0; item < 25; ++item, ++entry) {
        const QByteArray n = QByteArray::number(entry);
        body += "<li><p>Entry " + n + ": <b>name_" + n +
                "()</b> now handles <em>empty</em> input (<a href=\"#gh-" + n + "\">gh-" + n +
                "</a>).</p></li>\n";
      }
      body += "</ul></div>\n";
    }
    body += "</div>\n";
  }
  return body;
}

// The worst case for the browser's layout: 100,000 rows in 50,000 elements side by side.
QByteArray flatPage() {
  QByteArray body;
  for (int entry = 0; entry < 100000 / 6 + 1; ++entry) {
    const QByteArray n = QByteArray::number(entry);
    body += "<h2>Section " + n + "</h2>\n<p>Paragraph " + n + " tells about <a href=\"#s" + n +
            "\">the link " + n + "</a> and what follows it, " + n + ".</p>\n<ul><li>First item " + n +
            "</li><li>Second item " + n + "</li></ul>\n";
  }
  return body;
}

QString writePage(const QDir& folder, const QString& name, const QByteArray& body) {
  const QByteArray page =
      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Generated page</title><style>"
      "body{font-family:sans-serif;max-width:60em;margin:auto} h2{color:#345} li{margin:.2em 0}"
      "</style></head><body>\n" +
      body + "</body></html>\n";
  const QString path = folder.filePath(name);
  return writeFile(path, page) ? path : QString();
}

class Bench {
 public:
  explicit Bench(const QString& settingsPath) : m_window(settingsPath) {
    m_window.setGeometry(20, 20, 1200, 900);
    m_window.show();
    m_window.editor()->show();
  }

  // Opens the page and waits until the view shows it; false on a time-out.
  bool open(const QString& page) {
    QSignalSpy shown(m_window.webBrowser(), &WebBrowser::documentShown);
    m_window.document()->load(page);
    if (shown.isEmpty() && !shown.wait(kTimeoutMs)) return false;
    QTest::qWait(500);  // let the page view settle
    return true;
  }
  int rows() const { return m_window.tagsList()->lvTags()->model()->rowCount(); }

  // Selects the row and waits until the view highlights it.
  bool select(int row) {
    QSignalSpy shown(m_window.webBrowser(), &WebBrowser::selectionShown);
    QTableView* list = m_window.tagsList()->lvTags();
    list->setCurrentIndex(list->model()->index(row, 1));
    return !shown.isEmpty() || shown.wait(kTimeoutMs);
  }

  // Seconds from the click on "Einfügen" until the view shows the new text highlighted; negative
  // when the page was loaded again or the highlight is not the new text.
  double apply(const QString& text) {
    QPlainTextEdit* edit = m_window.editor()->RichEdit();
    edit->selectAll();
    edit->insertPlainText(text);
    QSignalSpy shown(m_window.webBrowser(), &WebBrowser::documentShown);
    QSignalSpy loads(m_window.webBrowser()->page(), &QWebEnginePage::loadStarted);
    QElapsedTimer timer;
    timer.start();
    m_window.editor()->btnSetText()->click();
    if (shown.isEmpty() && !shown.wait(kTimeoutMs)) return -1;
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    const bool inPlace = loads.isEmpty() && shown.first().at(0).toString() == text;
    return inPlace ? seconds : -1;
  }

  // Seconds to load the page again at the same place, with its selection.
  double reload() {
    QSignalSpy shown(m_window.webBrowser(), &WebBrowser::documentShown);
    QElapsedTimer timer;
    timer.start();
    m_window.webBrowser()->refresh();
    if (shown.isEmpty() && !shown.wait(kTimeoutMs)) return -1;
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
  }

 private:
  TfrmTranslator m_window;
};

// Five applies from the row on, then the page loaded again for comparison. False when an apply
// failed or the median missed the goal (0: none).
bool measurePlace(Bench& bench, const char* name, int firstRow, double goal) {
  std::vector<double> seconds;
  for (int row = firstRow; row < firstRow + kAppliesPerPlace; ++row) {
    const double took =
        bench.select(row) ? bench.apply(QStringLiteral("Übersetzung der Zeile %1").arg(row)) : -1;
    if (took < 0) {
      std::printf("%s, row %d: the apply loaded the page again, lost the highlight or timed out\n", name,
                  row);
      return false;
    }
    seconds.push_back(took);
  }
  const double typical = median(seconds);
  const bool met = goal <= 0 || typical < goal;
  std::printf("%-22s rows %6d-%6d  apply: median %.3f s, slowest %.3f s", name, firstRow,
              firstRow + kAppliesPerPlace - 1, typical, *std::max_element(seconds.begin(), seconds.end()));
  if (goal > 0) std::printf(" (goal %.1f s: %s)", goal, met ? "met" : "MISSED");
  std::printf("   page loaded again: %.3f s\n", bench.reload());
  return met;
}

}  // namespace

int main(int argc, char** argv) {
  tolvane::ui::registerPageScheme();
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: edit_view_bench CORPUS\n");
    return 1;
  }
  QTemporaryDir folder;
  const QString settingsPath = folder.filePath("tolvane.ini");
  if (!writeFile(settingsPath, "[MainOptions]\r\nAutoSave=0\r\n")) return 1;
  tolvane::ui::setQuestionAnswerer(
      [](const QString&, QMessageBox::StandardButtons) { return QMessageBox::Yes; });

  const QString changeLog = placeChangeLog(QString::fromLocal8Bit(argv[1]), QDir(folder.path()));
  const QString sectioned = writePage(QDir(folder.path()), "sectioned.html", sectionedPage());
  const QString flat = writePage(QDir(folder.path()), "flat.html", flatPage());
  if (changeLog.isEmpty() || sectioned.isEmpty() || flat.isEmpty()) {
    std::fprintf(stderr, "no python3.11-*changelog*.html in %s (bench/fetch-corpus.sh), or %s not writable\n",
                 argv[1], qPrintable(folder.path()));
    return 1;
  }
  int status = 0;
  Bench bench(settingsPath);
  struct Place {
    QString page;
    const char* name;
    int row;
    double goal;
  };
  QString shownPage;
  for (const Place& place : {Place{changeLog, "Python change log", 20000, 0.1},
                             Place{sectioned, "Generated change log", 20000, 0.2},
                             Place{sectioned, "Generated change log", 90000, 0.2},
                             Place{flat, "Flat page", 20000, 0}, Place{flat, "Flat page", 90000, 0}}) {
    if (place.page != shownPage) {
      if (!bench.open(place.page)) return 1;
      shownPage = place.page;
      std::printf("%s: %.1f MB, %d rows\n", place.name, QFileInfo(place.page).size() / 1048576.0,
                  bench.rows());
    }
    if (!measurePlace(bench, place.name, place.row, place.goal)) status = 1;
  }
  return status;
}
