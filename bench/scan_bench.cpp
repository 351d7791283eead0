// Measures the block scan and the group edit on large pages:
//   scan_bench CORPUS_FOLDER   load + scan of every corpus page, then of the largest pages and of a
//                              10 MB page made of them, with the duplicate filter off and on; then
//                              ApplyText on a group of 10,000 copies, in paragraphs and in one
//                              event attribute.
// Goals: load + scan of the corpus at least 250 MB/s; of a 10 MB page under 0.3 s; ApplyText on
// 10,000 copies well under 0.1 s.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "editing/apply_text.h"

namespace {

using Clock = std::chrono::steady_clock;
using tolvane::BlockList;
using tolvane::HeadlessView;
using tolvane::html::Document;

// The processor time of this process: steadier than wall time on a shared machine.
double processorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

tolvane::settings::TGlobalVars allViews(bool filter) {
  tolvane::settings::TGlobalVars vars;
  vars.ViewText = vars.ViewMeta = vars.ViewImages = vars.ViewValue = vars.ViewScripts = true;
  vars.ItemsFilter = filter;
  return vars;
}

// The best of three runs of load + scan.
void measureScan(const std::string& name, const std::string& bytes) {
  for (bool filter : {false, true}) {
    double best = 1e9;
    size_t rows = 0;
    int duplicates = 0;
    for (int run = 0; run < 3; ++run) {
      auto start = Clock::now();
      HeadlessView view;
      view.show(Document::fromBytes(bytes));
      BlockList list;
      tolvane::ScanDocument(list, view, allViews(filter));
      best = std::min(best, seconds(start));
      rows = list.rowCount();
      duplicates = list.duplicateCount();
    }
    std::printf("%-44s %7.2f MB  filter %-3s  %8zu rows  %7d duplicates  %.3f s\n", name.c_str(),
                bytes.size() / 1048576.0, filter ? "on" : "off", rows, duplicates, best);
  }
}

// Load + scan of every page, every view flag on, the best of three passes in processor time; and
// the load alone, which bounds it.
void measureCorpus(const std::vector<std::string>& pages) {
  double megabytes = 0;
  for (const std::string& page : pages) megabytes += page.size() / 1048576.0;
  double loadOnly = 1e9;
  for (int pass = 0; pass < 3; ++pass) {
    const double start = processorSeconds();
    for (const std::string& page : pages) Document::fromBytes(page);
    loadOnly = std::min(loadOnly, processorSeconds() - start);
  }
  std::printf("%-44s %7.2f MB  load alone %.0f MB/s\n", "the whole corpus", megabytes, megabytes / loadOnly);
  for (bool filter : {false, true}) {
    double best = 1e9;
    for (int pass = 0; pass < 3; ++pass) {
      const double start = processorSeconds();
      for (const std::string& page : pages) {
        HeadlessView view;
        view.show(Document::fromBytes(page));
        BlockList list;
        tolvane::ScanDocument(list, view, allViews(filter));
      }
      best = std::min(best, processorSeconds() - start);
    }
    std::printf("%-44s %7.2f MB  filter %-3s  load + scan %.0f MB/s (goal 250 MB/s)\n", "the whole corpus",
                megabytes, filter ? "on" : "off", megabytes / best);
  }
}

// ApplyText on the largest group of page: the row listed most often.
void measureApplyText(const std::string& what, const std::string& page) {
  HeadlessView view;
  view.show(Document::fromBytes(page));
  BlockList list;
  auto vars = allViews(true);
  vars.AutoSave = false;
  tolvane::ScanDocument(list, view, vars);
  tolvane::DocumentState state;
  tolvane::GroupEditContext context{vars, state, {}};
  size_t largest = 0;
  for (size_t row = 0; row < list.rowCount(); ++row)
    if (list.row(row).group->Count() > list.row(largest).group->Count()) largest = row;
  list.setSelectedRow(largest);
  auto start = Clock::now();
  tolvane::ApplyText(*list.row(largest).group, "Start", context);
  double took = seconds(start);
  std::printf("ApplyText on a group of %zu copies %s: %.4f s (goal: well under 0.1 s)\n",
              list.row(largest).group->Count(), what.c_str(), took);
}

void measureApplyText() {
  std::string paragraphs = "<html><body>";
  for (int i = 0; i < 10000; ++i) paragraphs += "<p>Home</p><p>Other " + std::to_string(i) + "</p>\n";
  measureApplyText("in paragraphs", paragraphs);
  std::string handler = "<a onclick=\"";
  for (int i = 0; i < 10000; ++i) handler += "f('Home'); ";
  measureApplyText("in one onclick attribute", handler + "\">link</a>");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: scan_bench CORPUS_FOLDER\n");
    return 1;
  }
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
    return std::filesystem::file_size(a) > std::filesystem::file_size(b);
  });
  std::vector<std::string> corpus(pages.size());
  for (size_t i = 0; i < pages.size(); ++i) corpus[i] = tolvane::readFileBytes(pages[i].string()).value;
  measureCorpus(corpus);
  std::string large;
  for (size_t i = 0; i < pages.size() && i < 3; ++i) {
    auto read = tolvane::readFileBytes(pages[i].string());
    if (read) measureScan(pages[i].filename().string(), read.value);
  }
  // A 10 MB page: the largest pages one after the other.
  for (size_t i = 0; large.size() < 10 * 1048576 && !pages.empty();
       i = (i + 1) % std::min<size_t>(pages.size(), 20)) {
    large += tolvane::readFileBytes(pages[i].string()).value;
  }
  measureScan("10 MB of joined pages", large);
  measureApplyText();
  return 0;
}
