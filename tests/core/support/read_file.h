#pragma once

#include <filesystem>
#include <string>

namespace tolvane::testing {

// The file's bytes; a file that cannot be read fails the test with the reason and gives "".
std::string readFile(const std::filesystem::path& path);

}  // namespace tolvane::testing
