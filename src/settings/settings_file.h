#pragma once

#include <functional>
#include <string>

#include "base/files.h"
#include "settings/ini_file.h"

namespace tolvane::settings {

// The keys of the settings file at iniPath. A missing file gives none and is no error; a file that
// exists but cannot be read gives none and an error naming the file and the reason.
Status ReadSettingsFile(const std::string& iniPath, IniFile& file);

// The one way the settings file is changed: it is read, change sets its keys, and it is written
// back whole, its other lines kept; a missing file is created, and its folder with it. A file that
// exists but cannot be read is never written over, since that would lose what it holds. On failure
// the message is "Unable to write to <path>" with the reason.
Status UpdateSettingsFile(const std::string& iniPath, const std::function<void(IniFile&)>& change);

}  // namespace tolvane::settings
