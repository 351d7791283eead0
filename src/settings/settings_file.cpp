#include "settings/settings_file.h"

#include <filesystem>

namespace tolvane::settings {

FileStatus ReadSettingsFile(const std::string& iniPath, IniFile& file) {
  std::string text;
  FileStatus status = loadTextFromFile(iniPath, text);
  file = IniFile::parse(status ? text : std::string());
  return status;
}

FileStatus UpdateSettingsFile(const std::string& iniPath, const std::function<void(IniFile&)>& change) {
  IniFile file;
  FileStatus status = ReadSettingsFile(iniPath, file);
  if (status) {
    change(file);
    std::error_code ignored;  // a folder that cannot be made shows in the write's own error
    std::filesystem::create_directories(std::filesystem::path(iniPath).parent_path(), ignored);
    status = writeFileAtomically(iniPath, file.text());
  }
  if (!status) return {"Unable to write to " + iniPath + " (" + status.error + ")"};
  return {};
}

}  // namespace tolvane::settings
