#pragma once

#include <string>

namespace tolvane {

// The folder an export of the page at pagePath goes to: chosenFolder, the one the user picked last
// (the setting ExportFolder), when there is one; otherwise the page's own folder, so that the text
// file and the template land beside the page. The page's folder ends in "/"; chosenFolder is
// returned as it stands. Empty when chosenFolder is empty and pagePath names no folder.
std::string ExportFolderFor(const std::string& chosenFolder, const std::string& pagePath);

}  // namespace tolvane
