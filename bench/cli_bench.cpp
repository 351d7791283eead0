// Measures the command-line tool as a user runs it, whole processes, start and exit included:
//   cli_bench CLI CORPUS_FOLDER [ROUNDS [speed|memory]]   (default: 11 rounds, both parts)
//     1. speed: `blocks --view=all` on the Python changelog page, filter off and on, paired in every
//        round against a process that reads the page and parses it with libgumbo (and exits without
//        freeing, as ours does); the median of the rounds' ratios of processor time (user +
//        system) counts, wall times are shown beside it.
//        Goals: at most 0.25 × gumbo's parse with the filter off, 0.30 × with it on.
//     2. memory: the peak resident memory of `save`, and of `blocks --filter` and `export --filter`
//        with every view and with the classic views (text,meta,images,values,scripts), on pages of
//        1 to 64 MB joined from the corpus pages' bodies.
//        Goals: save 4 ×, blocks 6 ×, export 8 × the page + 30 MB.
//   cli_bench --gumbo PAGE   the paired process: read PAGE, parse it, exit.
#include <fcntl.h>
#include <gumbo.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/files.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct ProcessRun {
  double seconds = 0;     // wall time
  double cpuSeconds = 0;  // user + system time, steadier than wall time on a shared machine
  double peakMB = 0;
  int status = -1;
};

// Runs the command with its output thrown away; its wall time and peak resident memory.
ProcessRun runProcess(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ProcessRun run;
  const auto start = Clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) == pid) {
      run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      run.peakMB = usage.ru_maxrss / 1024.0;
      run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
  }
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

int gumboParse(const std::string& path) {
  auto read = tolvane::readFileBytes(path);
  if (!read) return 2;
  const std::string& bytes = read.value;
  GumboOutput* output = gumbo_parse_with_options(&kGumboDefaultOptions, bytes.data(), bytes.size());
  return output ? 0 : 1;
}

// Returns false when a command failed.
bool measureSpeed(const std::string& self, const std::string& cli, const std::string& page, int rounds) {
  const std::vector<std::string> gumbo = {self, "--gumbo", page};
  const std::vector<std::vector<std::string>> commands = {
      {cli, "blocks", "--no-filter", "--view=all", "--settings=/dev/null", page},
      {cli, "blocks", "--filter", "--view=all", "--settings=/dev/null", page}};
  const char* names[] = {"blocks --no-filter --view=all", "blocks --filter --view=all"};
  const double goals[] = {0.25, 0.30};
  std::vector<double> gumboTimes, gumboCpu;
  std::vector<std::vector<double>> times(commands.size()), cpu(commands.size()), ratios(commands.size());
  bool ok = true;
  for (int round = 0; round < rounds; ++round) {
    const ProcessRun parse = runProcess(gumbo);
    gumboTimes.push_back(parse.seconds);
    gumboCpu.push_back(parse.cpuSeconds);
    for (size_t c = 0; c < commands.size(); ++c) {
      const ProcessRun run = runProcess(commands[c]);
      ok &= run.status == 0;
      times[c].push_back(run.seconds);
      cpu[c].push_back(run.cpuSeconds);
      ratios[c].push_back(run.cpuSeconds / parse.cpuSeconds);
    }
  }
  std::printf("%s, %.2f MB, %d rounds, medians\n", fs::path(page).filename().c_str(),
              fs::file_size(page) / 1048576.0, rounds);
  std::printf("  %-32s cpu %.3f s  wall %.3f s\n", "gumbo parse (process)", median(gumboCpu),
              median(gumboTimes));
  for (size_t c = 0; c < commands.size(); ++c)
    std::printf("  %-32s cpu %.3f s  wall %.3f s  %.2f x gumbo (goal %.2f)\n", names[c], median(cpu[c]),
                median(times[c]), median(ratios[c]), goals[c]);
  return ok;
}

// The corpus pages' bodies, one after the other, until the page holds size bytes.
std::string joinedPage(const std::vector<fs::path>& pages, size_t size) {
  std::string page =
      "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Joined pages</title></head><body>\n";
  for (size_t i = 0; page.size() < size; i = (i + 1) % pages.size()) {
    auto read = tolvane::readFileBytes(pages[i].string());
    if (!read) continue;
    const std::string& bytes = read.value;
    const size_t open = bytes.find("<body");
    const size_t start = open == std::string::npos ? std::string::npos : bytes.find('>', open);
    const size_t end = bytes.rfind("</body>");
    if (start == std::string::npos || end == std::string::npos || end < start) continue;
    page.append(bytes, start + 1, std::min(end - start - 1, size - page.size()));
  }
  return page + "</body></html>\n";
}

bool measureMemory(const std::string& cli, const std::vector<fs::path>& pages) {
  const fs::path folder = fs::temp_directory_path() / "tolvane-cli-bench";
  fs::create_directories(folder);
  // Every view flag, and the views the goals were first set on (no attribute texts, no running
  // text outside the classic containers).
  const std::string views[] = {"--view=all", "--view=text,meta,images,values,scripts"};
  bool ok = true;
  std::printf("%-8s %8s %6s | %10s %10s %6s | %10s %10s %6s\n", "Page MB", "save MB", "goal", "blocks all",
              "classic", "goal", "export all", "classic", "goal");
  for (size_t megabytes : {1, 4, 16, 64}) {
    const std::string page = (folder / ("joined-" + std::to_string(megabytes) + ".html")).string();
    std::ofstream(page, std::ios::binary) << joinedPage(pages, megabytes * 1048576);
    const double size = fs::file_size(page) / 1048576.0;
    const std::string out = (folder / "saved.html").string();
    const ProcessRun save = runProcess({cli, "save", page, out});
    ok &= save.status == 0;
    double blocksMB[2], exportMB[2];
    for (int v = 0; v < 2; ++v) {
      const ProcessRun blocks =
          runProcess({cli, "blocks", "--filter", views[v], "--settings=/dev/null", page});
      const ProcessRun exported = runProcess(
          {cli, "export", "--filter", views[v], "--settings=/dev/null", page, "--out", folder.string()});
      ok &= blocks.status == 0 && exported.status == 0;
      blocksMB[v] = blocks.peakMB;
      exportMB[v] = exported.peakMB;
    }
    std::printf("%-8.1f %8.1f %6.1f | %10.1f %10.1f %6.1f | %10.1f %10.1f %6.1f\n", size, save.peakMB,
                4 * size + 30, blocksMB[0], blocksMB[1], 6 * size + 30, exportMB[0], exportMB[1],
                8 * size + 30);
  }
  fs::remove_all(folder);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--gumbo") return gumboParse(argv[2]);
  if (argc < 3 || argc > 5) {
    std::fprintf(stderr, "usage: cli_bench CLI CORPUS_FOLDER [ROUNDS [speed|memory]]\n");
    return 1;
  }
  const std::string self = fs::canonical("/proc/self/exe").string();
  const std::string cli = fs::absolute(argv[1]).string();
  const int rounds = argc >= 4 ? std::max(1, std::stoi(argv[3])) : 11;
  const std::string part = argc == 5 ? argv[4] : "";
  std::vector<fs::path> pages;
  for (const auto& entry : fs::directory_iterator(argv[2]))
    if (entry.path().extension() == ".html") pages.push_back(entry.path());
  std::sort(pages.begin(), pages.end());
  const auto changelog = std::find_if(pages.begin(), pages.end(), [](const fs::path& p) {
    const std::string name = p.filename().string();
    return name.starts_with("python3.11-") && name.find("changelog") != std::string::npos;
  });
  if (changelog == pages.end()) {
    std::fprintf(stderr, "no Python changelog page in %s\n", argv[2]);
    return 1;
  }
  bool ok = true;
  if (part != "memory") ok &= measureSpeed(self, cli, changelog->string(), rounds);
  if (part != "speed") ok &= measureMemory(cli, pages);
  if (!ok) std::fprintf(stderr, "a command failed\n");
  return ok ? 0 : 1;
}
