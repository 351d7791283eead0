// Runs the html5lib encoding suites (tests1.dat, tests2.dat, test-yahoo-jp.dat) against the
// byte order mark check and the META prescan. The "scripted" folder is left out: its cases need a
// script engine. The suites expect windows-1252 when nothing is declared, so that is the default
// here rather than the UTF-8 guess sniffEncoding adds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "html/encoding.h"

namespace tolvane::html {
namespace {

struct SuiteCase {
  int number = 0;  // 1-based position in its file
  std::string data;
  std::string encoding;
};

// A case where we knowingly answer otherwise than the suite, with the reason.
struct KnownDifference {
  const char* file;
  int number;
  const char* reason;
};

constexpr const char* kBeyondPrescan =
    "the META declaration ends after the first 1024 bytes, where the prescan stops";

constexpr KnownDifference kKnownDifferences[] = {
    {"tests1.dat", 48, kBeyondPrescan}, {"tests1.dat", 49, kBeyondPrescan},
    {"tests1.dat", 50, kBeyondPrescan}, {"tests1.dat", 51, kBeyondPrescan},
    {"tests1.dat", 52, kBeyondPrescan}, {"tests1.dat", 53, kBeyondPrescan},
    {"tests1.dat", 54, kBeyondPrescan},
};

const KnownDifference* knownDifference(const std::string& file, int number) {
  const auto* found = std::ranges::find_if(kKnownDifferences, [&](const KnownDifference& known) {
    return file == known.file && number == known.number;
  });
  return found == std::end(kKnownDifferences) ? nullptr : found;
}

std::string lowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; });
  return text;
}

// "#data" is followed by the page's bytes up to the line "#encoding", then the expected name.
std::vector<SuiteCase> readSuite(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::vector<SuiteCase> cases;
  constexpr std::string_view kData = "#data\n";
  constexpr std::string_view kEncoding = "\n#encoding\n";
  for (size_t pos = text.find(kData); pos != std::string::npos; pos = text.find(kData, pos)) {
    const size_t dataStart = pos + kData.size();
    const size_t dataEnd = text.find(kEncoding, dataStart);
    if (dataEnd == std::string::npos) break;
    const size_t nameStart = dataEnd + kEncoding.size();
    const size_t nameEnd = std::min(text.find('\n', nameStart), text.size());
    cases.push_back({static_cast<int>(cases.size()) + 1, text.substr(dataStart, dataEnd - dataStart),
                     text.substr(nameStart, nameEnd - nameStart)});
    pos = nameEnd;
  }
  return cases;
}

std::string suiteAnswer(std::string_view data) {
  if (auto encoding = sniffByteOrderMark(data)) return *encoding;
  return prescanMetaCharset(data).value_or("windows-1252");
}

class Html5libEncodingSuite : public testing::TestWithParam<const char*> {};

TEST_P(Html5libEncodingSuite, MatchesExpectedEncoding) {
  const std::string file = GetParam();
  const std::vector<SuiteCase> cases =
      readSuite(std::string(TOLVANE_TESTDATA) + "/html5lib-tests/encoding/" + file);
  ASSERT_FALSE(cases.empty()) << "no cases read from " << file;

  int passed = 0;
  int known = 0;
  for (const SuiteCase& suiteCase : cases) {
    SCOPED_TRACE(file + " case " + std::to_string(suiteCase.number) + ": " + suiteCase.data.substr(0, 80));
    const std::string expected = lowerCase(suiteCase.encoding);
    const std::string actual = suiteAnswer(suiteCase.data);
    if (const KnownDifference* difference = knownDifference(file, suiteCase.number)) {
      // The difference must stay exactly the known one, and its reason must still hold.
      EXPECT_NE(actual, expected) << "known difference no longer differs; remove it from the list";
      EXPECT_EQ(actual, "windows-1252");
      const size_t meta = suiteCase.data.find("<meta");
      ASSERT_NE(meta, std::string::npos);
      EXPECT_GE(suiteCase.data.find('>', meta), 1024u) << difference->reason;
      if (actual != expected) ++known;
      continue;
    }
    EXPECT_EQ(actual, expected);
    if (actual == expected) ++passed;
  }
  std::cout << "[ html5lib ] " << file << ": " << passed << " of " << cases.size() << " pass, " << known
            << " known differences\n";
  for (const KnownDifference& difference : kKnownDifferences)
    if (file == difference.file)
      std::cout << "[ html5lib ]   case " << difference.number << ": " << difference.reason << "\n";
  EXPECT_EQ(passed + known, static_cast<int>(cases.size()));
}

INSTANTIATE_TEST_SUITE_P(Html5lib, Html5libEncodingSuite,
                         testing::Values("tests1.dat", "tests2.dat", "test-yahoo-jp.dat"),
                         [](const testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           std::ranges::replace_if(
                               name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
}  // namespace tolvane::html
