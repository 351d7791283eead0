// The runner of the tests against a real office. Exits with 77 (skipped) where LibreOffice is not
// installed; the offices get a fresh profile folder, removed at the end.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "support/office_fixture.h"

namespace tolvane::word::libreoffice::testing {

std::string g_profile;  // set once, before the tests run

const std::string& officeProfile() {
  return g_profile;
}

}  // namespace tolvane::word::libreoffice::testing

int main(int argc, char** argv) {
  if (!std::filesystem::exists(TOLVANE_LIBREOFFICE_PROGRAM "/soffice.bin")) {
    std::puts("LibreOffice is not installed: skipped");
    return 77;
  }
  char folder[] = "/tmp/tolvane-word-test-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  tolvane::word::libreoffice::testing::g_profile = std::string("file://") + folder;
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::filesystem::remove_all(folder);
  return result;
}
