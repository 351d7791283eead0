/*
 * Runs every GUI test class in one program. Each test file adds a factory to a static list, and
 * main then builds the application and starts the test window manager. It makes one object per
 * factory and runs each through QTest::qExec, adding up their failure counts into an exit status
 * of 0 or 1.
 */
#include <QApplication>
#include <QTest>
#include <algorithm>

#include "blocks/ui/page_scheme.h"
#include "shell/startup.h"
#include "support/gui_test_registry.h"
#include "support/window_manager.h"

// A function-local static, so the list exists before any registration made from another file
// during start-up.
std::vector<GuiTestFactory>& guiTests() {
  static std::vector<GuiTestFactory> tests;
  return tests;
}

bool registerGuiTest(GuiTestFactory factory) {
  guiTests().push_back(std::move(factory));
  return true;
}

// "gui_tests [CLASS] [QtTest options]": with a class name first, only that class runs.
int main(int argc, char* argv[]) {
  tolvane::ui::registerPageScheme();
  QApplication application(argc, argv);
  application.setApplicationDisplayName(QStringLiteral("Tolvane"));
  application.setQuitOnLastWindowClosed(false);  // the tests close main windows on purpose
  tolvane::ui::useIconTheme();
  // Stays alive until main returns, so the window manager is up for every test.
  const TestWindowManager windowManager;
  std::vector<std::unique_ptr<QObject>> tests;
  for (const GuiTestFactory& make : guiTests()) tests.push_back(make());
  const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  // When argv[1] names a test class, only that class runs, and argv is shifted by one so QtTest
  // never sees the class name; otherwise every class gets all the arguments.
  const bool oneClass = std::any_of(
      tests.begin(), tests.end(), [&](const auto& test) { return first == test->metaObject()->className(); });
  int failures = 0;
  for (const auto& test : tests) {
    if (!oneClass)
      failures += QTest::qExec(test.get(), argc, argv);
    else if (first == test->metaObject()->className())
      failures += QTest::qExec(test.get(), argc - 1, argv + 1);
  }
  return failures == 0 ? 0 : 1;
}
