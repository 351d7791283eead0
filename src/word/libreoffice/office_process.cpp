#include "word/libreoffice/office_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace tolvane::word::libreoffice {

struct OfficeProcess::Child {
  std::mutex mutex;  // held while reaping and while signalling, so that a reaped id is never signalled
  std::condition_variable ended;
  std::optional<int> exitCode;  // set when reaped
};

// Waits without reaping, so that the id stays ours until the lock is taken; reaps under it.
void OfficeProcess::watch(pid_t pid, std::shared_ptr<Child> child) {
  siginfo_t info{};
  int result = 0;
  do {
    info = {};
    result = waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
  } while (result != 0 && errno == EINTR);
  std::lock_guard lock(child->mutex);
  if (result != 0) {
    child->exitCode = -1;  // not our child any more: reaped elsewhere, so never signal that id
  } else {
    waitpid(pid, nullptr, 0);
    child->exitCode = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
  }
  child->ended.notify_all();
}

std::unique_ptr<OfficeProcess> OfficeProcess::start(const std::string& program,
                                                    const std::vector<std::string>& arguments,
                                                    std::string& error) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  // The environment the soffice start script would set: file locking of the office's own files.
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable)
    if (std::strncmp(*variable, "SAL_ENABLE_FILE_LOCKING=", 24) != 0) variables.emplace_back(*variable);
  variables.emplace_back("SAL_ENABLE_FILE_LOCKING=1");
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
  pid_t pid = 0;
  const int result = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    error = "cannot start " + program + ": " + std::strerror(result);
    return nullptr;
  }
  auto child = std::make_shared<Child>();
  std::thread(watch, pid, child).detach();
  return std::unique_ptr<OfficeProcess>(new OfficeProcess(pid, std::move(child)));
}

std::optional<int> OfficeProcess::exitCode() const {
  std::lock_guard lock(m_child->mutex);
  return m_child->exitCode;
}

void OfficeProcess::stop(std::chrono::milliseconds grace) {
  std::unique_lock lock(m_child->mutex);
  if (m_child->ended.wait_for(lock, grace, [&] { return m_child->exitCode.has_value(); })) return;
  // Not reaped, and the watcher reaps only under this lock: the id is still our child's.
  kill(m_pid, SIGKILL);
  m_child->ended.wait(lock, [&] { return m_child->exitCode.has_value(); });
}

}  // namespace tolvane::word::libreoffice
