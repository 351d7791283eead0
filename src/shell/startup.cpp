#include "shell/startup.h"

#include <QApplication>
#include <QIcon>
#include <QSplashScreen>
#include <QTimer>

#include "settings/ui/settings_location.h"
#include "shell/document_controller.h"
#include "shell/logo.h"
#include "shell/main_window.h"

namespace tolvane::ui {

void useIconTheme() {
  // Outside a desktop session no theme is set; the edit commands' pictures come from Adwaita.
  QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
}

int runDesktopProgram(QApplication& application) {
  application.setApplicationName(QStringLiteral("Tolvane"));
  application.setApplicationDisplayName(QStringLiteral("Tolvane"));
  application.setApplicationVersion(QStringLiteral(TOLVANE_VERSION));
  useIconTheme();

  TfrmTranslator window(settingsPath());
  // Queued: the window finishes closing before the loop ends.
  QObject::connect(&window, &TfrmTranslator::closed, &application, &QCoreApplication::quit,
                   Qt::QueuedConnection);
  QSplashScreen logo(logoPixmap(), Qt::WindowStaysOnTopHint);
  logo.show();
  // A timer rather than a sleep: the logo is painted and the system sees a live program meanwhile.
  QTimer::singleShot(3000, &window, [&] {
    logo.close();
    window.show();
    openCommandLinePage(window, QCoreApplication::arguments());  // a message then has a window
  });
  return application.exec();
}

void openCommandLinePage(TfrmTranslator& window, const QStringList& arguments) {
  if (arguments.size() < 2) return;
  window.document()->load(arguments.at(1));
}

}  // namespace tolvane::ui
