/*
 * Reads and rewrites the settings file as an IniFile. ReadSettingsFile parses whatever text the
 * read produced, and UpdateSettingsFile runs a change between that read and an atomic write of the
 * whole text.
 */
#include "settings/settings_file.h"

#include <filesystem>

namespace tolvane::settings {

Status ReadSettingsFile(const std::string& iniPath, IniFile& file) {
  Result<std::string> read = loadTextFromFile(iniPath);
  file = IniFile::parse(read.value);
  return read.status;
}

Status UpdateSettingsFile(const std::string& iniPath, const std::function<void(IniFile&)>& change) {
  IniFile file;
  Status status = ReadSettingsFile(iniPath, file);
  // The change runs and the file is written only after a successful read, so a file that could not
  // be read keeps its content.
  if (status) {
    change(file);
    std::error_code ignored;  // a folder that cannot be made shows in the write's own error
    std::filesystem::create_directories(std::filesystem::path(iniPath).parent_path(), ignored);
    status = writeFileAtomically(iniPath, file.text());
  }
  if (!status) return Status::failed("Unable to write to " + iniPath + " (" + status.error + ")");
  return {};
}

}  // namespace tolvane::settings
