#include "support/window_manager.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QThread>
#include <QtDebug>

namespace {
constexpr int kStartTimeoutMs = 10000;
}

TestWindowManager::TestWindowManager() {
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !m_folder.isValid()) return;
  // Openbox runs the start-up command once it owns the screen: from then on every window that
  // is mapped waits for it. It ends at once when another window manager owns the display.
  const QString ready = m_folder.filePath(QStringLiteral("ready"));
  m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  m_process.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
                                              QStringLiteral("touch ") + ready});
  if (!m_process.waitForStarted()) {
    qWarning("GUI tests: openbox could not be started (%s); the windows have no window manager",
             qPrintable(m_process.errorString()));
    return;
  }
  const QDeadlineTimer deadline(kStartTimeoutMs);
  while (!QFile::exists(ready) && isRunning() && !deadline.hasExpired()) QThread::msleep(10);
  if (!QFile::exists(ready))
    qWarning("GUI tests: openbox did not take the display (another window manager may own it)");
}

TestWindowManager::~TestWindowManager() {
  if (!isRunning()) return;
  m_process.terminate();  // this process only, by the id QProcess started it with
  if (!m_process.waitForFinished(3000)) {
    m_process.kill();
    m_process.waitForFinished(3000);
  }
}
