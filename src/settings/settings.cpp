/*
 * Reads and writes the program's options in an INI file. The flags are driven by one table of
 * member pointers with defaults, so loading and saving walk the same list in the same order. The
 * export folder and the two language tags each have their own key. LoadSettings applies a default
 * for anything missing or unusable and still returns the read status. SaveSettings changes only
 * its own keys through UpdateSettingsFile, so other lines in the file are kept. settingsFilePath
 * places the file beside the program when that folder is writable, and in a per-user configuration
 * folder otherwise.
 */
#include "settings/settings.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "base/ascii.h"
#include "settings/ini_file.h"
#include "settings/language_tag.h"
#include "settings/settings_file.h"

namespace tolvane::settings {
namespace {

// The member pointer lets one entry both read and write its field.
struct FlagKey {
  const char* section;
  const char* key;
  bool TGlobalVars::*field;
  bool defaultValue;
};

// In the order the file is written and read.
constexpr FlagKey kFlags[] = {
    {"MainOptions", "ItemsFilter", &TGlobalVars::ItemsFilter, false},
    {"MainOptions", "EmptyDelete", &TGlobalVars::EmptyDelete, false},
    {"MainOptions", "UseMSWord", &TGlobalVars::UseMSWord, false},
    {"MainOptions", "AutoSave", &TGlobalVars::AutoSave, true},
    {"MainOptions", "Deutsch", &TGlobalVars::Deutsch, true},
    {"HTMLOptions", "ViewText", &TGlobalVars::ViewText, true},
    {"HTMLOptions", "ViewMeta", &TGlobalVars::ViewMeta, true},
    {"HTMLOptions", "ViewImages", &TGlobalVars::ViewImages, true},
    {"HTMLOptions", "ViewValue", &TGlobalVars::ViewValue, false},
    {"HTMLOptions", "ViewScripts", &TGlobalVars::ViewScripts, false},
    {"HTMLOptions", "ViewAttributes", &TGlobalVars::ViewAttributes, true},
    {"HTMLOptions", "ViewAllElements", &TGlobalVars::ViewAllElements, true},
    {"HTMLOptions", "HonourTranslateNo", &TGlobalVars::HonourTranslateNo, true},
    {"HTMLOptions", "SkipSymbols", &TGlobalVars::SkipSymbols, true},
};
constexpr const char* kExportSection = "ImportExport";
constexpr const char* kExportKey = "ExportFolder";
// Longer stored folders are cut to this length on load.
constexpr size_t kMaximumFolderLength = 2047;
constexpr const char* kLanguageSection = "Languages";
constexpr std::pair<const char*, std::string TGlobalVars::*> kLanguages[] = {
    {"SourceLanguage", &TGlobalVars::SourceLanguage}, {"TargetLanguage", &TGlobalVars::TargetLanguage}};

// A profile integer: optional sign and decimal digits, or "0x" and hex digits; what follows the
// number is ignored. nullopt when the value does not start with a number.
std::optional<long long> profileInteger(const std::string& value) {
  // The hex prefix needs at least one more character, so "0x" alone is read as decimal: it yields
  // 0, stopping at the 'x'. Examples: "0x1F" gives 31, "12abc" gives 12, "abc" gives nullopt.
  const char* text = value.c_str();
  bool hex = value.size() > 2 && value[0] == '0' && (value[1] == 'x' || value[1] == 'X');
  char* end = nullptr;
  long long number = hex ? std::strtoll(text + 2, &end, 16) : std::strtoll(text, &end, 10);
  // An unmoved end pointer means no digits were read; "0xg" also gives nullopt.
  if (end == (hex ? text + 2 : text)) return std::nullopt;
  return number;
}

}  // namespace

std::string settingsFilePath(const std::string& programPath) {
  std::filesystem::path program(programPath);
  // Example: "/usr/local/bin/Tolvane" gives "tolvane.ini".
  std::string name = asciiLowerCopy(program.stem().string()) + ".ini";
  std::filesystem::path folder = program.parent_path();
  // A bare program name has an empty parent, so the current directory is checked instead.
  if (::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0) return (folder / name).string();
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // XDG_CONFIG_HOME is used only when it is set and non-empty; otherwise HOME/.config is tried,
  // and as a last resort the current directory.
  std::filesystem::path config = xdg && *xdg ? std::filesystem::path(xdg)
                                 : home      ? std::filesystem::path(home) / ".config"
                                             : std::filesystem::path(".");
  return (config / "tolvane" / name).string();
}

Status LoadSettings(TGlobalVars& vars, const std::string& iniPath,
                              const std::string& programFolder) {
  IniFile file;
  Status read = ReadSettingsFile(iniPath, file);  // an unreadable file gives the defaults
  for (const FlagKey& flag : kFlags) {
    std::optional<long long> number;
    if (auto value = file.value(flag.section, flag.key)) number = profileInteger(*value);
    // A value that does not start with a number falls back to the default, just as a missing one
    // does; "0" means false and any other number means true.
    vars.*flag.field = number ? *number != 0 : flag.defaultValue;
  }
  // Earlier versions stored the program's own folder when none had been chosen; that is no choice
  // either, and exports go beside the page.
  const std::string ownFolder = programFolder.ends_with('/') ? programFolder : programFolder + "/";
  vars.ExportFolder = file.value(kExportSection, kExportKey).value_or("").substr(0, kMaximumFolderLength);
  // With an empty programFolder, ownFolder would be "/", so the check is skipped to keep a stored
  // root folder.
  if (!programFolder.empty() && vars.ExportFolder == ownFolder) vars.ExportFolder.clear();
  for (const auto& [key, field] : kLanguages)
    vars.*field = CanonicalLanguageTag(file.value(kLanguageSection, key).value_or("")).value_or("");
  return read;
}

Status SaveSettings(const TGlobalVars& vars, const std::string& iniPath) {
  return UpdateSettingsFile(iniPath, [&vars](IniFile& file) {
    // Flags are always written as "1" or "0", which profileInteger reads back.
    for (const FlagKey& flag : kFlags) file.setValue(flag.section, flag.key, vars.*flag.field ? "1" : "0");
    file.setValue(kExportSection, kExportKey, vars.ExportFolder);
    // Language tags are written as held; LoadSettings canonicalizes them again on the next read.
    for (const auto& [key, field] : kLanguages) file.setValue(kLanguageSection, key, vars.*field);
  });
}

}  // namespace tolvane::settings
