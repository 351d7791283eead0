/*
 * Tests for reading and setting a page's language. PageLanguage takes the language from the root
 * element's lang or xml:lang, or else from a content-language meta declaration. SetPageLanguage
 * rewrites only the root's lang, xml:lang and dir attributes. It reports whether it changed
 * anything, and the document's edited flag must agree. A final case checks that an edit to a
 * UTF-16 page is written in that encoding.
 */
#include <gtest/gtest.h>

#include "blocks/page_language.h"
#include "support/outline.h"

namespace tolvane {
namespace {

using testing::load;

// One reading case: name becomes the test's name suffix, and an empty language means the page
// names none.
struct ReadCase {
  const char* name;
  const char* page;
  const char* language;
};

class PageLanguageTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(PageLanguageTest, ReadsWhatTheRootOrTheDeclarationSays) {
  auto document = load(GetParam().page);
  EXPECT_EQ(PageLanguage(*document), GetParam().language);
}

// Attribute names match in any case and values are trimmed, so LANG=fr beats xml:lang=en and "
// de-AT " reads as de-AT. An empty lang means unknown and hides the declaration. Of several
// declarations the last holds. A comma list names none, and a blank-separated one gives its first
// word.
const ReadCase kReadCases[] = {
    {"lang", "<html lang=\" de-AT \"><p>x", "de-AT"},
    {"lang_before_xml_lang", "<html xml:lang=en LANG=fr>", "fr"},
    {"xml_lang", "<html xml:lang=nl>", "nl"},
    {"empty_lang_means_unknown", "<html lang=\"\"><meta http-equiv=content-language content=de>", ""},
    {"root_before_declaration", "<html lang=it><meta http-equiv=Content-Language content=de>", "it"},
    {"declaration", "<html><head><meta http-equiv=\"CONTENT-LANGUAGE\" content=\" pt-BR \">", "pt-BR"},
    {"last_declaration_holds",
     "<meta http-equiv=content-language content=de><meta http-equiv=content-language content=fr>", "fr"},
    {"a_list_names_none", "<meta http-equiv=content-language content=\"de, en\">", ""},
    {"first_word_of_a_declaration", "<meta http-equiv=content-language content=\"de en\">", "de"},
    {"other_meta_is_no_declaration", "<meta name=language content=de><meta http-equiv=refresh content=5>",
     ""},
    {"body_lang_is_not_the_pages", "<html><body lang=es><p lang=fr>x", ""},
    {"nothing", "<p>x", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, PageLanguageTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One editing case: the page as loaded, the language to set, and the markup expected after the
// call.
struct SetCase {
  const char* name;
  const char* page;
  const char* target;
  const char* expected;  // nullptr: the page stays unedited
};

class SetPageLanguageTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetPageLanguageTest, EditsOnlyTheRootsAttributes) {
  const SetCase& c = GetParam();
  auto document = load(c.page);
  const bool changed = SetPageLanguage(*document, c.target);
  // A call that ends up writing nothing must return false and leave the document unedited, even
  // when the target is valid.
  EXPECT_EQ(changed, c.expected != nullptr);
  EXPECT_EQ(document->edited(), c.expected != nullptr);
  // When no edit is expected, the markup must be the loaded bytes exactly.
  EXPECT_EQ(document->markup(), c.expected ? c.expected : c.page);
}

// The current value and the target are compared without regard to case or surrounding space, and
// the target is written in its usual case: "PT-br" becomes pt-BR. A right-to-left target sets dir
// to rtl unless dir is auto. A left-to-right target turns only rtl into ltr. New attributes go
// after the existing ones in double quotes, and a page without a written html tag, or with an
// empty or malformed target, stays as it was.
const SetCase kSetCases[] = {
    {"lang_added", "<html><p>x</p></html>", "de", "<html lang=\"de\"><p>x</p></html>"},
    {"lang_replaced", "<html class=a lang=en id=r>", "de", "<html class=a lang=\"de\" id=r>"},
    {"lang_equal", "<html lang=de><p>x", "de", nullptr},
    {"lang_equal_but_for_case_and_space", "<HTML LANG=' DE-ch '>", "de-CH", nullptr},
    {"target_in_its_usual_case", "<html lang=en>", "PT-br", "<html lang=\"pt-BR\">"},
    {"xml_lang_with_lang", "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"en\" lang=\"en\">", "fr",
     "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"fr\" lang=\"fr\">"},
    {"xml_lang_alone_gets_lang", "<html xml:lang=en>", "fr", "<html xml:lang=\"fr\" lang=\"fr\">"},
    {"right_to_left_gets_dir", "<html lang=en>", "ar", "<html lang=\"ar\" dir=\"rtl\">"},
    {"right_to_left_over_ltr", "<html dir=ltr lang=en>", "he", "<html dir=\"rtl\" lang=\"he\">"},
    {"right_to_left_already", "<html lang=fa DIR=RTL>", "FA", nullptr},
    {"right_to_left_by_script", "<html>", "az-arab", "<html lang=\"az-Arab\" dir=\"rtl\">"},
    {"auto_stays", "<html dir=auto lang=en>", "ur", "<html dir=auto lang=\"ur\">"},
    {"rtl_page_to_left_to_right", "<html lang=ar dir=rtl>", "en", "<html lang=\"en\" dir=\"ltr\">"},
    {"ltr_page_stays", "<html lang=ar dir=ltr>", "de", "<html lang=\"de\" dir=ltr>"},
    {"left_to_right_adds_no_dir", "<html lang=en>", "de", "<html lang=\"de\">"},
    {"bytes_outside_the_root_stay",
     "<!DOCTYPE html>\r\n<!-- lang=en --><html lang=en\r\n  class=x><body lang=en dir=rtl><p lang=en>Hi</p>"
     "</body></html>\r\n<!-- end -->",
     "ar",
     "<!DOCTYPE html>\r\n<!-- lang=en --><html lang=\"ar\"\r\n  class=x dir=\"rtl\"><body lang=en dir=rtl><p "
     "lang=en>Hi</p></body></html>\r\n<!-- end -->"},
    {"implied_html_is_left", "<p lang=en>x</p>", "de", nullptr},
    {"empty_target", "<html lang=en>", "", nullptr},
    {"malformed_target", "<html lang=en>", "de_DE", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, SetPageLanguageTest, ::testing::ValuesIn(kSetCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The edit is written in the page's own encoding, and nothing else of it changes.
TEST(SetPageLanguageEncodingTest, Utf16PageKeepsItsBytes) {
  // The length is passed explicitly because the UTF-16LE units hold zero bytes: a two-byte byte
  // order mark and seven units make 16 bytes.
  const std::string page("\xFF\xFE<\0h\0t\0m\0l\0>\0\xE4\0", 16);
  auto document = html::Document::fromBytes(page);
  ASSERT_TRUE(SetPageLanguage(*document, "de"));
  // The inserted ` lang="de"` adds ten units, so 16 + 20 gives the expected 36 bytes, and the
  // trailing non-ASCII unit stays untouched.
  EXPECT_EQ(document->markup(),
            std::string("\xFF\xFE<\0h\0t\0m\0l\0 \0l\0a\0n\0g\0=\0\"\0d\0e\0\"\0>\0\xE4\0", 36));
}

}  // namespace
}  // namespace tolvane
