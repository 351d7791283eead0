#pragma once

#include <string>

#include "docking/dock_side.h"
#include "base/files.h"
#include "settings/ini_file.h"

namespace tolvane::docking {

enum class ToolPlace { Floating, LeftPanel, BottomPanel, Host };

struct ToolWindowLayout {
  ToolPlace place = ToolPlace::Floating;
  DockRect bounds;  // its floating bounds on the screen, kept while it is docked
  bool visible = false;
  bool operator==(const ToolWindowLayout&) const = default;
};

// Where the main window and the two tool windows are, kept in the settings file's [Layout] section
// between runs. The defaults are the first start's layout: the tags list docked beside the page
// and the editor below it, both shown (their floating bounds are where they go when undocked).
struct DockLayout {
  ToolWindowLayout tagsList{ToolPlace::LeftPanel, {697, 105, 697 + 284, 105 + 364}, true};
  ToolWindowLayout editor{ToolPlace::BottomPanel, {480, 375, 480 + 569, 375 + 143}, true};
  // Where the editor is beside the tags list while both are in one panel or one host (Client:
  // tabbed with it); None otherwise, and None in a panel puts the editor after the tags list.
  DockSide editorSide = DockSide::None;
  DockRect hostBounds;  // the host's bounds while both are in one
  // The main window's bounds when not maximized; empty until stored, when the window takes most
  // of the screen.
  DockRect mainWindow;
  bool operator==(const DockLayout&) const = default;
};

// The stored layout. For the tool windows, a missing section, a missing or malformed value, an
// empty rectangle where one is used, or places that do not fit together (a window in a host
// without the other, a host without a side) give the default layout as a whole; the main window's
// bounds are read on their own, so that a layout stored before they were keeps its tool windows.
DockLayout ReadDockLayout(const settings::IniFile& file);
// Writes every key of the layout's section; the file's other lines stay as they are.
void WriteDockLayout(settings::IniFile& file, const DockLayout& layout);

// The layout stored in the settings file at iniPath; a missing or unreadable file gives the
// default layout.
DockLayout LoadDockLayout(const std::string& iniPath);
// Stores the layout in the settings file at iniPath as UpdateSettingsFile does: its other lines
// kept, a file that cannot be read not written over, on failure "Unable to write to <path>" and why.
Status SaveDockLayout(const std::string& iniPath, const DockLayout& layout);

}  // namespace tolvane::docking
