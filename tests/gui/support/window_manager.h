#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A window manager (openbox) on the test's own X display, so that stacking, focus, transient
// windows and closing behave as on a desktop. Started by the test program and stopped with it;
// it stops exactly the process it started. On a display that has a window manager already, or
// on a platform without windows (offscreen), nothing is started.
class TestWindowManager {
 public:
  TestWindowManager();
  ~TestWindowManager();
  TestWindowManager(const TestWindowManager&) = delete;
  TestWindowManager& operator=(const TestWindowManager&) = delete;

  // True while the started window manager runs.
  bool isRunning() const { return m_process.state() == QProcess::Running; }

 private:
  QTemporaryDir m_folder;  // holds the file that tells that the window manager has taken the screen
  QProcess m_process;
};
