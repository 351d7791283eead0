/*
 * Checks, case by case, how ExportFolderFor picks a folder: a non-empty chosen folder comes back
 * unchanged, and otherwise it returns the folder part of the page path, ending in its slash.
 */
#include "exchange/export_folder.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct ExportFolderCase {
  const char* name;
  const char* chosen;
  const char* page;
  const char* folder;
};

class ExportFolderTest : public testing::TestWithParam<ExportFolderCase> {};

TEST_P(ExportFolderTest, ChosenFolderElseThePagesOwn) {
  EXPECT_EQ(ExportFolderFor(GetParam().chosen, GetParam().page), GetParam().folder);
}

// A page name with no slash yields an empty folder, and a chosen folder keeps or lacks its
// trailing slash exactly as given.
const ExportFolderCase kCases[] = {
    {"NothingChosenGoesBesideThePage", "", "/home/t/site/index.html", "/home/t/site/"},
    {"APageInTheRoot", "", "/index.html", "/"},
    {"AChosenFolderWins", "/srv/exchange/", "/home/t/site/index.html", "/srv/exchange/"},
    {"AChosenFolderStandsAsItIs", "/srv/exchange", "/home/t/site/index.html", "/srv/exchange"},
    {"NoPageNoChoice", "", "", ""},
    {"APageNameWithoutFolder", "", "index.html", ""},
    {"NoPageButAChoice", "/srv/exchange/", "", "/srv/exchange/"},
};

// The case name becomes the test's name, so each name must be a valid and unique gtest identifier.
INSTANTIATE_TEST_SUITE_P(Cases, ExportFolderTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvane
