#pragma once

#include <QStringList>

class QApplication;

namespace tolvane::ui {

class TfrmTranslator;

// Makes the icon theme the program's pictures come from available outside a desktop session.
void useIconTheme();

// The desktop program's run: the main window is created (settings loaded, language made active),
// the logo shows for three seconds, then the main window comes up (with the page the command line
// names) and the event loop runs until it is closed. Returns the exit code.
int runDesktopProgram(QApplication& application);

// Opens the page named by the first argument after the program's name, as a file manager's "Open
// with" passes it. A file that cannot be read gives the usual message naming it; the window goes
// on. Nothing happens without such an argument.
void openCommandLinePage(TfrmTranslator& window, const QStringList& arguments);

}  // namespace tolvane::ui
