/*
 * Tests the language-tag helpers. CanonicalLanguageTag trims surrounding whitespace and either
 * rewrites a well-formed tag in its usual case or gives nullopt. IsRightToLeft decides by script
 * before language. The known-language table is checked against both, since every listed tag must
 * come through canonicalising unchanged.
 */
#include <gtest/gtest.h>

#include <set>

#include "settings/known_languages.h"
#include "settings/language_tag.h"

namespace tolvane::settings {
namespace {

struct TagCase {
  const char* text;
  const char* canonical;  // nullptr: no well-formed tag
};

class CanonicalLanguageTagTest : public ::testing::TestWithParam<TagCase> {};

TEST_P(CanonicalLanguageTagTest, GivesTheTagInItsUsualCase) {
  const TagCase& c = GetParam();
  const std::optional<std::string> tag = CanonicalLanguageTag(c.text);
  if (c.canonical)
    EXPECT_EQ(tag, std::string(c.canonical));
  else
    EXPECT_EQ(tag, std::nullopt) << *tag;
}

// The language is put in lower case, the script in title case, the region in upper case and
// everything after an x singleton in lower case, so DE-ch becomes de-CH. Rejected are empty or
// one-letter languages, underscores, empty subtags, a singleton with nothing after it, a leading
// digit, inner spaces and non-ASCII bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanonicalLanguageTagTest,
    ::testing::Values(TagCase{"de", "de"}, TagCase{"DE-ch", "de-CH"}, TagCase{" zh-hant-tw\t", "zh-Hant-TW"},
                      TagCase{"es-419", "es-419"}, TagCase{"sr-latn-rs", "sr-Latn-RS"},
                      TagCase{"de-CH-1996", "de-CH-1996"}, TagCase{"FIL", "fil"},
                      TagCase{"en-GB-x-POSIX", "en-GB-x-posix"}, TagCase{"x-Klingon", "x-klingon"},
                      TagCase{"en-a-bbbb-cc", "en-a-bbbb-cc"}, TagCase{"", nullptr}, TagCase{"d", nullptr},
                      TagCase{"de_DE", nullptr}, TagCase{"de--CH", nullptr}, TagCase{"-de", nullptr},
                      TagCase{"de-", nullptr}, TagCase{"de-CH-", nullptr}, TagCase{"deutsch", nullptr},
                      TagCase{"de-x", nullptr}, TagCase{"1de", nullptr}, TagCase{"de CH", nullptr},
                      TagCase{"d\xC3\xA9", nullptr}, TagCase{"Deutsch (de)", nullptr}));

// A script subtag overrides the language: sd is right to left but sd-Deva is not, and az and ku
// count only with Arab. Private-use and malformed tags give false.
TEST(IsRightToLeftTest, ScriptFirstThenLanguage) {
  const std::pair<const char*, bool> cases[] = {
      {"ar", true},       {"AR-eg", true},    {"he", true},      {"iw", true},         {"yi", true},
      {"fa-IR", true},    {"ur", true},       {"ps", true},      {"sd", true},         {"ug", true},
      {"dv", true},       {"ckb", true},      {"az-Arab", true}, {"uz-arab-AF", true}, {"ku-Arab", true},
      {"sd-Deva", false}, {"az-Latn", false}, {"ku", false},     {"en", false},        {"de-CH", false},
      {"x-ar", false},    {"", false},        {"ar_EG", false},  {"arabic", false}};
  for (const auto& [tag, rightToLeft] : cases) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(IsRightToLeft(tag), rightToLeft);
  }
}

// Every listed tag must be canonical, appear once and carry a German and an English name. The size
// check catches an empty or cut-short table.
TEST(KnownLanguagesTest, EachTagOnceInItsUsualCaseWithBothNames) {
  std::set<std::string_view> tags;
  for (const KnownLanguage& language : KnownLanguages()) {
    SCOPED_TRACE(language.tag);
    EXPECT_EQ(CanonicalLanguageTag(language.tag), std::string(language.tag));
    EXPECT_TRUE(tags.insert(language.tag).second);
    EXPECT_FALSE(language.german.empty());
    EXPECT_FALSE(language.english.empty());
  }
  EXPECT_GT(tags.size(), 50u);
}

// Lookup ignores the case of the query, so PT-br finds the Brazilian Portuguese entry. Unknown or
// empty tags give nullptr.
TEST(KnownLanguagesTest, FoundByTagWhateverItsCase) {
  ASSERT_NE(FindKnownLanguage("PT-br"), nullptr);
  EXPECT_EQ(FindKnownLanguage("PT-br")->english, "Portuguese (Brazil)");
  EXPECT_EQ(FindKnownLanguage("de")->german, "Deutsch");
  EXPECT_EQ(FindKnownLanguage("tlh"), nullptr);
  EXPECT_EQ(FindKnownLanguage(""), nullptr);
}

}  // namespace
}  // namespace tolvane::settings
