// The soffice child process: reaped as soon as it ends, whoever ends it, and never signalled after.
#include <gtest/gtest.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include "word/libreoffice/office_process.h"

namespace tolvane::word::libreoffice {
namespace {

using namespace std::chrono_literals;

// True when no process (not even a zombie) has the id any more within the time.
bool goneWithin(pid_t pid, std::chrono::milliseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  while (std::chrono::steady_clock::now() < deadline) {
    if (kill(pid, 0) != 0 && errno == ESRCH) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

std::unique_ptr<OfficeProcess> startShell(const char* script) {
  std::string error;
  auto process = OfficeProcess::start("/bin/sh", {"-c", script}, error);
  EXPECT_NE(process, nullptr) << error;
  return process;
}

TEST(OfficeProcess, AChildThatEndsIsReapedWithoutBeingAskedAndKeepsItsExitCode) {
  struct Case {
    const char* name;
    const char* script;
    bool killed;  // by someone else, as a user's kill does
    int exitCode;
  };
  const Case cases[] = {
      {"exits", "exit 3", false, 3},
      {"killed", "sleep 30", true, 128 + SIGKILL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto process = startShell(c.script);
    ASSERT_NE(process, nullptr);
    const pid_t pid = process->pid();
    if (c.killed) {
      ASSERT_EQ(kill(pid, SIGKILL), 0);  // our own child, still running
    }
    EXPECT_TRUE(goneWithin(pid, 5000ms)) << "left a zombie";
    EXPECT_EQ(process->exitCode(), c.exitCode);
    EXPECT_FALSE(process->running());
    process->stop(0ms);  // signals nothing: the id may belong to another process by now
  }
}

TEST(OfficeProcess, StopEndsAndReapsARunningChild) {
  auto process = startShell("sleep 30");
  ASSERT_NE(process, nullptr);
  EXPECT_TRUE(process->running());
  process->stop(50ms);
  EXPECT_TRUE(goneWithin(process->pid(), 10ms));
  EXPECT_EQ(process->exitCode(), 128 + SIGKILL);
}

TEST(OfficeProcess, AChildLeftRunningIsReapedWhenItEnds) {
  pid_t pid = 0;
  {
    auto process = startShell("sleep 0.2");
    ASSERT_NE(process, nullptr);
    pid = process->pid();
  }
  EXPECT_TRUE(goneWithin(pid, 5000ms));
}

}  // namespace
}  // namespace tolvane::word::libreoffice
