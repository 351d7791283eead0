/*
 * Returns chosenFolder when it is set, or else pagePath up to and including its last slash.
 */
#include "exchange/export_folder.h"

namespace tolvane {

std::string ExportFolderFor(const std::string& chosenFolder, const std::string& pagePath) {
  if (!chosenFolder.empty()) return chosenFolder;
  const size_t slash = pagePath.find_last_of('/');
  return slash == std::string::npos ? std::string() : pagePath.substr(0, slash + 1);
}

}  // namespace tolvane
