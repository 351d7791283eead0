/*
 * Checks the dock layout round trip through an INI file: ReadDockLayout turns a malformed [Layout]
 * section into the default DockLayout, a written layout reads back equal while the file's earlier
 * text stays as it was, and the main window's bounds are read apart from the tool windows.
 */
#include <gtest/gtest.h>

#include <string>

#include "docking/dock_layout.h"

namespace tolvane::docking {
namespace {

using settings::IniFile;

TEST(DockLayout, BadStoredLayoutsGiveTheStartLayout) {
  const std::string good =
      "TagsList=Left\r\nTagsListBounds=1,2,300,400\r\nTagsListVisible=1\r\n"
      "Editor=Left\r\nEditorBounds=5,6,500,100\r\nEditorVisible=0\r\nEditorSide=Top\r\n"
      "HostBounds=0,0,0,0\r\n";
  // Replaces the first occurrence of from, so each from must occur in text: a missing one makes
  // find give npos and replace throw.
  auto with = [&](std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  // Each case breaks one rule of an otherwise valid section; the host cases show two Host tools
  // also need a side other than None and nonzero HostBounds, which the good section's 0,0,0,0
  // lacks.
  const std::pair<const char*, std::string> cases[] = {
      {"no section", ""},
      {"unknown place", with(good, "TagsList=Left", "TagsList=Right")},
      {"three numbers", with(good, "=1,2,300,400", "=1,2,300")},
      {"five numbers", with(good, "=1,2,300,400", "=1,2,300,400,5")},
      {"not a number", with(good, "=1,2,300,400", "=1,2,x,400")},
      {"no width", with(good, "=5,6,500,100", "=5,6,0,100")},
      {"visible is no flag", with(good, "EditorVisible=0", "EditorVisible=yes")},
      {"unknown side", with(good, "EditorSide=Top", "EditorSide=Middle")},
      {"missing key", with(good, "EditorSide=Top\r\n", "")},
      {"host without the other", with(good, "TagsList=Left", "TagsList=Host")},
      {"host without a side",
       with(with(with(good, "TagsList=Left", "TagsList=Host"), "Editor=Left", "Editor=Host"), "=Top", "=None")},
      {"host without bounds", with(with(good, "TagsList=Left", "TagsList=Host"), "Editor=Left", "Editor=Host")},
  };
  for (const auto& [name, section] : cases) {
    SCOPED_TRACE(name);
    // Another section comes first, so the reader must find [Layout] by its name.
    const std::string text = "[MainOptions]\r\nAutoSave=0\r\n[Layout]\r\n" + section;
    EXPECT_EQ(ReadDockLayout(IniFile::parse(text)), DockLayout{});
  }
}

TEST(DockLayout, AStoredLayoutIsReadAsWritten) {
  DockLayout layout;
  layout.tagsList = {ToolPlace::Host, {10, 20, 310, 420}, true};
  layout.editor = {ToolPlace::Host, {-5, 600, 595, 743}, false};
  layout.editorSide = DockSide::Bottom;
  layout.hostBounds = {40, 50, 640, 550};
  layout.mainWindow = {30, 40, 930, 740};
  IniFile file = IniFile::parse("[MainOptions]\r\nAutoSave=1\r\n; kept\r\n[Other]\r\nKey=Value\r\n");
  WriteDockLayout(file, layout);
  EXPECT_EQ(ReadDockLayout(IniFile::parse(file.text())), layout);
  // rfind from position 0 tests only for a prefix: the written section goes after the existing
  // text, comment line included.
  EXPECT_EQ(file.text().rfind("[MainOptions]\r\nAutoSave=1\r\n; kept\r\n[Other]\r\nKey=Value\r\n", 0), 0u);
  // A side is kept only while the two share a panel or a host.
  layout.tagsList.place = ToolPlace::LeftPanel;
  layout.editor.place = ToolPlace::BottomPanel;
  WriteDockLayout(file, layout);
  EXPECT_EQ(ReadDockLayout(file).editorSide, DockSide::None);
  // The main window's place is read on its own: a tool window layout that does not fit together
  // does not take it away.
  file.setValue("Layout", "Editor", "Host");
  const DockLayout read = ReadDockLayout(file);
  EXPECT_EQ(read.tagsList, DockLayout{}.tagsList);
  EXPECT_EQ(read.mainWindow, layout.mainWindow);
}

}  // namespace
}  // namespace tolvane::docking
