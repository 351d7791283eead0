/*
 * Reads a whole file for a test, and a failed read fails the test with its reason.
 */
#include "support/read_file.h"

#include <gtest/gtest.h>

#include "base/files.h"

namespace tolvane::testing {

std::string readFile(const std::filesystem::path& path) {
  Result<std::string> read = readFileBytes(path.string());
  EXPECT_TRUE(read) << read.status.error;
  return std::move(read.value);
}

}  // namespace tolvane::testing
