/*
 * Reads and writes the window layout as keys of one INI section: each tool window has a place
 * name, a bounds string and a 0/1 visibility, plus the editor's docking side, the host bounds and
 * the main window bounds. Reading validates as it goes, so any unknown name, malformed or empty
 * rectangle, or inconsistent combination drops the whole tool-window part to the default
 * DockLayout, while the main window bounds are checked on their own. Writing stores every key, and
 * saving passes WriteDockLayout to UpdateSettingsFile as the change.
 */
#include "docking/dock_layout.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace tolvane::docking {
namespace {

constexpr std::string_view kSection = "Layout";

// These are the names stored in the file; reading matches them exactly, case included.
constexpr std::array<std::pair<ToolPlace, std::string_view>, 4> kPlaceNames{{
    {ToolPlace::Floating, "Floating"},
    {ToolPlace::LeftPanel, "Left"},
    {ToolPlace::BottomPanel, "Bottom"},
    {ToolPlace::Host, "Host"},
}};

constexpr std::array<std::pair<DockSide, std::string_view>, 6> kSideNames{{
    {DockSide::None, "None"},
    {DockSide::Top, "Top"},
    {DockSide::Bottom, "Bottom"},
    {DockSide::Left, "Left"},
    {DockSide::Right, "Right"},
    {DockSide::Client, "Client"},
}};

// A missing key and an unknown name both give nullopt, so callers treat them alike.
template <typename Value, size_t N>
std::optional<Value> fromName(const std::array<std::pair<Value, std::string_view>, N>& names,
                              const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  for (const auto& [value, name] : names)
    if (*text == name) return value;
  return std::nullopt;
}

// A value not in the table is written as the table's first name, Floating or None.
template <typename Value, size_t N>
std::string_view toName(const std::array<std::pair<Value, std::string_view>, N>& names, Value value) {
  for (const auto& [each, name] : names)
    if (each == value) return name;
  return names.front().second;
}

// "left,top,width,height"; nullopt unless it is exactly four integers.
std::optional<DockRect> rectFromText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::array<int, 4> numbers{};
  const char* at = text->data();
  const char* end = at + text->size();
  for (size_t i = 0; i < numbers.size(); ++i) {
    if (i > 0) {
      if (at == end || *at != ',') return std::nullopt;
      ++at;
    }
    // from_chars accepts a leading minus but no plus sign or spaces, so "1, 2,3,4" fails.
    auto [next, error] = std::from_chars(at, end, numbers[i]);
    if (error != std::errc()) return std::nullopt;
    at = next;
  }
  // Trailing characters, as in "1,2,3,4,5", reject the text.
  if (at != end) return std::nullopt;
  // The text holds width and height, while the last two fields are built as left + width and top +
  // height: "10,20,300,200" gives 10, 20, 310, 220.
  return DockRect{numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]};
}

std::string rectToText(const DockRect& rect) {
  return std::to_string(rect.left) + ',' + std::to_string(rect.top) + ',' + std::to_string(rect.width()) +
         ',' + std::to_string(rect.height());
}

// A zero or negative size makes a rectangle unusable, so a read-back 0,0,0,0 is dropped.
bool isUsable(const DockRect& rect) {
  return rect.width() > 0 && rect.height() > 0;
}

std::optional<ToolWindowLayout> readWindow(const settings::IniFile& file, const std::string& name) {
  const auto place = fromName(kPlaceNames, file.value(kSection, name));
  const auto bounds = rectFromText(file.value(kSection, name + "Bounds"));
  const auto visible = file.value(kSection, name + "Visible");
  // Visibility must be exactly "0" or "1"; "true" or an empty value invalidates the window.
  if (!place || !bounds || !isUsable(*bounds) || !visible || (*visible != "0" && *visible != "1"))
    return std::nullopt;
  return ToolWindowLayout{*place, *bounds, *visible == "1"};
}

void writeWindow(settings::IniFile& file, const std::string& name, const ToolWindowLayout& window) {
  file.setValue(kSection, name, toName(kPlaceNames, window.place));
  file.setValue(kSection, name + "Bounds", rectToText(window.bounds));
  file.setValue(kSection, name + "Visible", window.visible ? "1" : "0");
}

// The tool windows' part of the layout, valid as a whole or the default.
DockLayout readToolWindows(const settings::IniFile& file) {
  const auto tagsList = readWindow(file, "TagsList");
  const auto editor = readWindow(file, "Editor");
  const auto side = fromName(kSideNames, file.value(kSection, "EditorSide"));
  if (!tagsList || !editor || !side) return {};
  const bool inHost = tagsList->place == ToolPlace::Host;
  // Either both tool windows sit in the host or neither does; a mixed pair gives the default
  // layout.
  if (inHost != (editor->place == ToolPlace::Host)) return {};
  // The windows count as together only in the same non-floating place; otherwise the stored side
  // is replaced by None.
  const bool together = tagsList->place != ToolPlace::Floating && tagsList->place == editor->place;
  DockLayout layout;
  layout.tagsList = *tagsList;
  layout.editor = *editor;
  layout.editorSide = together ? *side : DockSide::None;
  if (inHost) {
    const auto host = rectFromText(file.value(kSection, "HostBounds"));
    // In the host, a side other than None is required, since it places the editor against the tags
    // list there.
    if (!host || !isUsable(*host) || layout.editorSide == DockSide::None) return {};
    layout.hostBounds = *host;
  }
  return layout;
}

}  // namespace

DockLayout ReadDockLayout(const settings::IniFile& file) {
  DockLayout layout = readToolWindows(file);
  // The main window bounds are taken even when the tool-window part fell back to the default.
  if (const auto bounds = rectFromText(file.value(kSection, "MainWindowBounds")); bounds && isUsable(*bounds))
    layout.mainWindow = *bounds;
  return layout;
}

void WriteDockLayout(settings::IniFile& file, const DockLayout& layout) {
  writeWindow(file, "TagsList", layout.tagsList);
  writeWindow(file, "Editor", layout.editor);
  file.setValue(kSection, "EditorSide", toName(kSideNames, layout.editorSide));
  // HostBounds is written in every layout but read back only when both windows are in the host.
  file.setValue(kSection, "HostBounds", rectToText(layout.hostBounds));
  file.setValue(kSection, "MainWindowBounds", rectToText(layout.mainWindow));
}

DockLayout LoadDockLayout(const std::string& iniPath) {
  settings::IniFile file;
  (void)settings::ReadSettingsFile(iniPath, file);  // an unreadable file gives the default layout
  return ReadDockLayout(file);
}

Status SaveDockLayout(const std::string& iniPath, const DockLayout& layout) {
  return settings::UpdateSettingsFile(iniPath,
                                      [&layout](settings::IniFile& file) { WriteDockLayout(file, layout); });
}

}  // namespace tolvane::docking
