#pragma once

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tolvane::word::libreoffice {

// One soffice process that this program started as its child. A watcher thread reaps it as soon
// as it ends, however it ends, so that it never lingers as a zombie; the id is signalled only
// while the child is known not to be reaped yet. It is never an id looked up by name, and no other
// process is waited for.
class OfficeProcess {
 public:
  // Starts program with the arguments, its standard streams on /dev/null. nullptr and the reason
  // in error when it cannot be started.
  static std::unique_ptr<OfficeProcess> start(const std::string& program,
                                              const std::vector<std::string>& arguments, std::string& error);
  // Leaves a child that still runs running; it is reaped when it ends.
  ~OfficeProcess() = default;
  OfficeProcess(const OfficeProcess&) = delete;
  OfficeProcess& operator=(const OfficeProcess&) = delete;

  pid_t pid() const { return m_pid; }
  // The exit code once the child has ended (a signal counts as 128 + its number, -1 when another
  // part of the program reaped it); nullopt while it runs.
  std::optional<int> exitCode() const;
  bool running() const { return !exitCode(); }
  // Waits up to grace for the child to end, then kills it; returns once it is reaped.
  void stop(std::chrono::milliseconds grace);

 private:
  struct Child;  // shared with the watcher thread, which may outlive this object
  // The watcher thread: waits for exactly this child to end, then reaps it.
  static void watch(pid_t pid, std::shared_ptr<Child> child);
  OfficeProcess(pid_t pid, std::shared_ptr<Child> child) : m_pid(pid), m_child(std::move(child)) {}

  pid_t m_pid;
  std::shared_ptr<Child> m_child;
};

}  // namespace tolvane::word::libreoffice
