#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "support/outline.h"

namespace tolvane::html {
namespace {

using testing::first;
using testing::load;

struct EditCase {
  const char* name;
  const char* page;
  std::function<void(Document&)> edit;
  const char* expected;
};

const EditCase kEditCases[] = {
    {"text_after_start_tag_is_escaped", "<p class=x>Hello <b>w</b></p>",
     [](Document& d) { first(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "Hi & <you> \xC2\xA0!"); },
     "<p class=x>Hi &amp; &lt;you&gt; &nbsp;!<b>w</b></p>"},
    {"text_after_end_tag", "<p>a<b>w</b> again</p>",
     [](Document& d) { first(d, "B").replaceAdjacentText(Adjacent::AfterEnd, " wieder"); },
     "<p>a<b>w</b> wieder</p>"},
    {"absent_text_after_start_tag_is_inserted", "<p><b>x</b></p>",
     [](Document& d) { first(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "new"); },
     "<p>new<b>x</b></p>"},
    {"absent_text_after_end_tag_is_inserted", "<p><b>x</b></p>",
     [](Document& d) { first(d, "B").replaceAdjacentText(Adjacent::AfterEnd, "new"); }, "<p><b>x</b>new</p>"},
    {"text_after_comment", "<p>x<!-- c -->old</p>",
     [](Document& d) { first(d, "!").replaceAdjacentText(Adjacent::AfterEnd, "neu"); },
     "<p>x<!-- c -->neu</p>"},
    {"character_references_around_an_edit_stay", "<p>caf&eacute;</p><p>&copy; 2001</p>",
     [](Document& d) { first(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "bar"); },
     "<p>bar</p><p>&copy; 2001</p>"},
    {"changed_attribute_replaces_only_itself", "<img ALT='old' src=a.png   title=t>",
     [](Document& d) { first(d, "IMG").setAlt("new \"q\" & more"); },
     "<img ALT=\"new &quot;q&quot; &amp; more\" src=a.png   title=t>"},
    {"attribute_without_value", "<input disabled value>",
     [](Document& d) { first(d, "INPUT").setValue("v"); }, "<input disabled value=\"v\">"},
    {"added_attribute_goes_to_the_end_of_the_tag", "<img src=a.png>",
     [](Document& d) { first(d, "IMG").setAlt("x"); }, "<img src=a.png alt=\"x\">"},
    {"added_attribute_before_self_closing_slash", "<br/>",
     [](Document& d) { first(d, "BR").setAttribute("title", "x"); }, "<br title=\"x\"/>"},
    {"added_attribute_after_bare_name", "<input>", [](Document& d) { first(d, "INPUT").setValue("x"); },
     "<input value=\"x\">"},
    {"meta_content", "<meta name=d content=\"alt\">", [](Document& d) { first(d, "META").setContent("neu"); },
     "<meta name=d content=\"neu\">"},
    {"script_code_is_written_raw", "<script>var a='x';</script><p>",
     [](Document& d) { first(d, "SCRIPT").setScriptCode("var a='<b>' && 1 < 2;"); },
     "<script>var a='<b>' && 1 < 2;</script><p>"},
    {"title_text", "<title>Old &amp; dull</title>",
     [](Document& d) { EXPECT_TRUE(d.setTitle("New & <shiny>")); }, "<title>New &amp; &lt;shiny&gt;</title>"},
    {"empty_title_gets_a_text", "<title></title>", [](Document& d) { EXPECT_TRUE(d.setTitle("T")); },
     "<title>T</title>"},
    {"event_attribute", "<a onclick=\"alert('one')\">x</a>",
     [](Document& d) { first(d, "A").setAttribute("ONCLICK", "alert('eins')"); },
     "<a onclick=\"alert('eins')\">x</a>"},
    {"second_edit_of_the_same_text_wins", "<p>a</p>",
     [](Document& d) {
       first(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "b");
       first(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "c");
     },
     "<p>c</p>"},
    {"several_edits_in_one_page", "<p>a<b>b</b>c</p><img alt=d>",
     [](Document& d) {
       first(d, "P").replaceAdjacentText(Adjacent::AfterBegin, "1");
       first(d, "B").replaceAdjacentText(Adjacent::AfterBegin, "2");
       first(d, "B").replaceAdjacentText(Adjacent::AfterEnd, "3");
       first(d, "IMG").setAlt("4");
     },
     "<p>1<b>2</b>3</p><img alt=\"4\">"},
};

class DocumentEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(DocumentEditTest, WritesOnlyWhatChanged) {
  const EditCase& c = GetParam();
  auto doc = load(c.page);
  c.edit(*doc);
  EXPECT_EQ(doc->markup(), c.expected);
  // What was written must read back as what was set.
  auto reloaded = load(doc->markup());
  EXPECT_EQ(testing::outline(*reloaded), testing::outline(*doc));
}

INSTANTIATE_TEST_SUITE_P(Edits, DocumentEditTest, ::testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentEdit, NoTextCanStandInsideVoidElementsOrComments) {
  auto doc = load("<img src=x><!--c--><br>");
  EXPECT_FALSE(first(*doc, "IMG").replaceAdjacentText(Adjacent::AfterBegin, "x"));
  EXPECT_FALSE(first(*doc, "!").replaceAdjacentText(Adjacent::AfterBegin, "x"));
  EXPECT_FALSE(first(*doc, "!").setAttribute("a", "b"));
  EXPECT_FALSE(first(*doc, "BR").setTextContent("x"));
  EXPECT_FALSE(doc->edited());
  EXPECT_EQ(doc->markup(), "<img src=x><!--c--><br>");
}

TEST(DocumentEdit, AttributeNamesThatWouldBreakTheTagAreRefused) {
  auto doc = load("<p>x</p>");
  for (const char* name : {"", "a b", "a=b", "a>", "a\"", "/"})
    EXPECT_FALSE(first(*doc, "P").setAttribute(name, "v"));
  EXPECT_EQ(doc->markup(), "<p>x</p>");
}

TEST(DocumentEdit, EditedTextReadsBackWithEveryTrickyCharacter) {
  const std::string tricky = "a<b>&amp;</p>\"'\xC2\xA0&nbsp;<!--x-->";
  auto doc = load("<div>old<span>s</span>tail</div>");
  first(*doc, "DIV").replaceAdjacentText(Adjacent::AfterBegin, tricky);
  first(*doc, "SPAN").replaceAdjacentText(Adjacent::AfterEnd, tricky);
  first(*doc, "SPAN").setAttribute("title", tricky);
  auto reloaded = load(doc->markup());
  EXPECT_EQ(first(*reloaded, "DIV").adjacentText(Adjacent::AfterBegin), tricky);
  EXPECT_EQ(first(*reloaded, "SPAN").adjacentText(Adjacent::AfterEnd), tricky);
  EXPECT_EQ(first(*reloaded, "SPAN").attribute("title"), tricky);
}

TEST(DocumentEdit, ScriptCodeCannotEndItsElementEarly) {
  struct Case {
    const char* code;
    const char*
        written;  // the same code for a script engine: "<\/" and "<\s" read as "</" and "<s" in strings
  };
  const Case cases[] = {
      {"var x = '</p>' + \"</b>\";", "var x = '</p>' + \"</b>\";"},
      {"document.write('</script><b>');", "document.write('<\\/script><b>');"},
      {"w('</SCRIPT >')", "w('<\\/SCRIPT >')"},
      // The tokenizer leaves the script's escapes before its end: written as it is.
      {"<!-- w('<script>x</script>') //-->", "<!-- w('<script>x</script>') //-->"},
      {"<!-- if (/<script/.test(s)) w('-->')", "<!-- if (/<script/.test(s)) w('-->')"},
      // Ends still escaped twice: the end tag would be taken for the inner script's.
      {"<!-- w('<script>')", "<!-- w('<\\script>')"},
      {"<!-- w('<SCRIPT>'); w('</script')", "<!-- w('<\\SCRIPT>'); w('</script')"},
      {"<!-- hide\nrun();\n//-->", "<!-- hide\nrun();\n//-->"},
      {"w('</script\t/x')", "w('<\\/script\t/x')"},
      // Not an end tag or a script start for the tokenizer: written as it is.
      {"w('</scripts>'); w('</script$')", "w('</scripts>'); w('</script$')"},
      {"<!-- w('<scripting>') //-->", "<!-- w('<scripting>') //-->"},
      {"w('</script", "w('</script"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto doc = load("<script>old()</script><p>after</p>");
    first(*doc, "SCRIPT").setScriptCode(c.code);
    EXPECT_EQ(doc->markup(), std::string("<script>") + c.written + "</script><p>after</p>");
    auto reloaded = load(doc->markup());
    EXPECT_EQ(first(*reloaded, "SCRIPT").scriptCode(), c.written);
    EXPECT_EQ(first(*reloaded, "P").adjacentText(Adjacent::AfterBegin), "after");
  }
}

// Broken up, code keeps the bytes of its unchanged stretches: line ends, and NULs, which a page
// that cannot hold U+FFFD would otherwise get as "\uFFFD" escapes.
TEST(DocumentEdit, BrokenUpCodeKeepsItsOtherBytes) {
  using namespace std::string_literals;
  const std::string page = "<script><!--\r\na('x');\0\r\nb('<script>'); c('</script>')\r\n</script><p>after</p>"s;
  auto doc = load(page);
  Element script = first(*doc, "SCRIPT");
  std::string code = script.scriptCode();
  code.replace(code.find("'x'") + 1, 1, "</script>");
  script.setScriptCode(code);
  EXPECT_EQ(doc->markup(),
            "<script><!--\r\na('<\\/script>');\0\r\nb('<\\script>'); c('<\\/script>')\r\n</script><p>after</p>"s);
  EXPECT_EQ(first(*load(doc->markup()), "P").adjacentText(Adjacent::AfterBegin), "after");
}

// A script left open runs to the end of the page: its code only must not end it.
TEST(DocumentEdit, CodeOfAScriptLeftOpenEndsWithThePage) {
  struct Case {
    const char* code;
    const char* written;
  };
  const Case cases[] = {
      {"<!-- w('<script>')", "<!-- w('<script>')"},
      {"w('</script>')", "w('<\\/script>')"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto doc = load("<p>before</p><script>old()");
    first(*doc, "SCRIPT").setScriptCode(c.code);
    EXPECT_EQ(doc->markup(), std::string("<p>before</p><script>") + c.written);
    EXPECT_EQ(first(*load(doc->markup()), "SCRIPT").scriptCode(), c.written);
  }
}

// Code reads no character references: a character the page's encoding cannot hold is written in
// the escape of the code's own language.
TEST(DocumentEdit, CodeEscapesWhatTheEncodingCannotHold) {
  struct Case {
    const char* tag;
    const char* code;
    const char* written;
  };
  for (const Case& c : {Case{"SCRIPT", "alert('Dzie\xC5\x84')", "alert('Dzie\\u0144')"},
                        Case{"STYLE", "p::after{content:'\xC5\x84'}", "p::after{content:'\\144 '}"}}) {
    SCOPED_TRACE(c.tag);
    const std::string tag = c.tag == std::string("SCRIPT") ? "script" : "style";
    auto doc = load("<meta charset=windows-1252><" + tag + ">x</" + tag + ">");
    first(*doc, c.tag).setTextContent(c.code);
    EXPECT_EQ(doc->markup(), "<meta charset=windows-1252><" + tag + ">" + c.written + "</" + tag + ">");
  }
}

TEST(DocumentEdit, StyleCodeCannotEndItsElementEarly) {
  auto doc = load("<style>p{}</style><p>after</p>");
  first(*doc, "STYLE").setTextContent("a::after { content: '</style>'; }");
  EXPECT_EQ(doc->markup(), "<style>a::after { content: '<\\/style>'; }</style><p>after</p>");
}

}  // namespace
}  // namespace tolvane::html

namespace tolvane::html {
namespace {

using namespace std::string_literals;

// ASCII text as UTF-16 code units, little or big endian.
std::string utf16(std::string_view ascii, bool bigEndian) {
  std::string out;
  for (char c : ascii) out += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return out;
}
std::string le(std::string_view ascii) {
  return utf16(ascii, false);
}
std::string be(std::string_view ascii) {
  return utf16(ascii, true);
}

struct TranscodedCase {
  const char* name;
  std::string page;
  const char* newText;  // for the first P's text
  std::string expected;
};

const std::string kLoneHigh = "\x00\xD8"s;  // U+D800 without its pair, little endian
const std::string kJis = "\x1B$BF|\x1B(B";  // 日 in JIS X 0208
const std::string kIso2022 = "<meta charset=iso-2022-jp>";

// A page read through its UTF-8 form keeps its stray bytes, and its shift states, where it was
// not edited.
const TranscodedCase kTranscodedCases[] = {
    {"utf16le_odd_last_byte", "\xFF\xFE" + le("<p>a</p><p>b</p>") + "X", "c",
     "\xFF\xFE" + le("<p>c</p><p>b</p>") + "X"},
    {"utf16le_lone_surrogate", "\xFF\xFE" + le("<p>a</p><p>") + kLoneHigh + le("</p>"), "c",
     "\xFF\xFE" + le("<p>c</p><p>") + kLoneHigh + le("</p>")},
    {"utf16le_high_surrogate_and_odd_byte_at_the_end", "\xFF\xFE" + le("<p>a</p>") + kLoneHigh + "X", "c",
     "\xFF\xFE" + le("<p>c</p>") + kLoneHigh + "X"},
    // The odd byte would join the new text written after it: it goes as the U+FFFD it reads as.
    {"utf16le_odd_byte_before_new_text_at_the_end", "\xFF\xFE" + le("<p>a<b>") + "X", "c",
     "\xFF\xFE" + le("<p>c<b>") + "X"},
    {"utf16be_lone_low_surrogate_in_an_attribute",
     "\xFE\xFF" + be("<p>a</p><i title='") + "\xDC\x01" + be("'>"), "bc",
     "\xFE\xFF" + be("<p>bc</p><i title='") + "\xDC\x01" + be("'>")},
    {"utf16be_edit_beside_a_pair", "\xFE\xFF" + be("<p>a</p>") + "\xD8\x3D\xDE\x00"s, "c",
     "\xFE\xFF" + be("<p>c</p>") + "\xD8\x3D\xDE\x00"s},
    {"iso2022jp_undefined_byte", kIso2022 + "<p>a</p><p>" + kJis + "\x80</p>", "b",
     kIso2022 + "<p>b</p><p>" + kJis + "\x80</p>"},
    {"iso2022jp_shifted_text_replaced", kIso2022 + "<p>" + kJis + "</p><p>" + kJis + "</p>", "x",
     kIso2022 + "<p>x</p><p>" + kJis + "</p>"},
    {"iso2022jp_new_text_shifts_and_shifts_back", kIso2022 + "<p>a</p><p>" + kJis + "</p>", "\xE6\x97\xA5",
     kIso2022 + "<p>" + kJis + "</p><p>" + kJis + "</p>"},
    // In JIS X 0201 Roman "\" is a yen sign: the new text is written in ASCII, and Roman is set
    // again for the page's own bytes after it.
    {"iso2022jp_roman_state_at_the_seams", kIso2022 + "\x1B(J<p>x\\y</p>\x1B(B", "z\\",
     kIso2022 + "\x1B(J<p>\x1B(Bz\\\x1B(J</p>\x1B(B"},
};

class TranscodedEditTest : public ::testing::TestWithParam<TranscodedCase> {};

TEST_P(TranscodedEditTest, KeepsThePagesBytesOutsideTheEdit) {
  const TranscodedCase& c = GetParam();
  auto doc = Document::fromBytes(c.page);
  ASSERT_TRUE(doc->encoding().starts_with("utf-16") || doc->encoding() == "iso-2022-jp") << doc->encoding();
  first(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, c.newText);
  EXPECT_EQ(doc->markup(), c.expected);
  EXPECT_EQ(first(*Document::fromBytes(doc->markup()), "P").adjacentText(Adjacent::AfterBegin), c.newText);
}

INSTANTIATE_TEST_SUITE_P(Pages, TranscodedEditTest, ::testing::ValuesIn(kTranscodedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Edited pages read through their UTF-8 form read back as the document says, wherever their
// stray bytes and shift states lie.
TEST(DocumentEdit, EditedTranscodedPagesReadAsTheDocument) {
  struct Alphabet {
    std::string start;
    std::vector<std::string> pieces;
    std::string end;
  };
  const Alphabet alphabets[] = {
      {"\xFF\xFE",
       {le("<p>"), le("</p>"), le("a "), le("<i title='"), le("'>"), le("&amp;"), kLoneHigh, "\x00\xDC"s,
        "\xE5\x65"},
       "X"},
      {"\xFE\xFF", {be("<p>"), be("</p>"), be("a"), be("<i title=x>"), "\xD8\x00"s, "\x65\xE5"}, ""},
      {kIso2022,
       {"<p>", "</p>", "a", kJis, "\x1B(J\\\x1B(B", "\x1B(J", "\x1B(B", "\x1B$B", "\x80", "<i title='", "'>",
        "\\"},
       "\x1B$B"},
  };
  const char* texts[] = {"x", "\xE6\x97\xA5", "\xC2\xA5\\", "a&b<"};
  std::mt19937 random(17);
  for (const Alphabet& alphabet : alphabets) {
    for (int round = 0; round < 300; ++round) {
      std::string page = alphabet.start;
      for (size_t n = random() % 20; n > 0; --n) page += alphabet.pieces[random() % alphabet.pieces.size()];
      if (random() % 2) page += alphabet.end;
      SCOPED_TRACE(::testing::PrintToString(page));
      auto doc = Document::fromBytes(page);
      for (size_t i = 0; i < doc->length(); ++i) {
        Element element = doc->item(i);
        const char* text = texts[random() % std::size(texts)];
        if (random() % 3 == 0) continue;
        // Texts that are there, not emptied: where a text is inserted or which one comes first
        // when one is gone is another question.
        const Adjacent where = random() % 2 ? Adjacent::AfterBegin : Adjacent::AfterEnd;
        if (element.tagName() == "I")
          element.setAttribute("title", text);
        else if (!element.adjacentText(where).empty())
          element.replaceAdjacentText(where, text);
      }
      auto reloaded = Document::fromBytes(doc->markup());
      ASSERT_EQ(reloaded->encoding(), doc->encoding());
      ASSERT_EQ(testing::contentOf(*reloaded), testing::contentOf(*doc));
    }
  }
}

// The template text keeps the bytes the page's encoding does not define: encoded again, edited or
// not, it is the page as it is saved, where the program text reads them as U+FFFD.
TEST(DocumentEdit, TemplateTextEncodedIsThePage) {
  const std::string pages[] = {
      "<meta charset=\"windows-874\"><script>x=\"\xdb\"</script><p>a</p>",
      "<meta charset=iso-8859-3><p>a</p><i title='\xA5'>\xA5\xC3</i>",
      "<meta charset=utf-8><p>a</p><i title='\xFF'>\xC3\xA9\xFF</i>",
  };
  for (const std::string& page : pages) {
    SCOPED_TRACE(page);
    auto doc = Document::fromBytes(page);
    for (bool edited : {false, true}) {
      if (edited) first(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, "b");
      std::string encoded;
      Codec::open(doc->encoding())->encode(doc->templateText(), encoded, Codec::Fallback::CharacterReference);
      EXPECT_EQ(encoded, doc->markup());
      EXPECT_NE(doc->markupText().find("\uFFFD"), std::string::npos);
    }
    EXPECT_NE(doc->markup(), page);
  }
  auto utf16 = Document::fromBytes("\xFF\xFE" + le("<p>a</p>") + "X");
  EXPECT_EQ(utf16->templateText(), utf16->markupText());
}

TEST(DocumentEdit, SettingWhatTheDocumentAlreadySaysIsNoEdit) {
  const std::string page = "\xFF\xFE" + le("<title>t</title><p>a<b>b</b></p><img alt=x>") + "X";
  auto doc = Document::fromBytes(page);
  first(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, "a");
  first(*doc, "B").replaceAdjacentText(Adjacent::AfterEnd, "");
  first(*doc, "IMG").setAlt("x");
  first(*doc, "TITLE").setTextContent("t");
  EXPECT_FALSE(doc->edited());
  EXPECT_EQ(doc->markup(), page);
}

// An edit keeps the source's bytes of what it leaves as it was: line ends, NULs (browsers drop them
// in running text, so the program reads the text without them), references and stray bytes.
TEST(DocumentEdit, SourceBytesAroundAnEditStay) {
  struct Case {
    std::string text, newText, written;
  };
  const Case runningText[] = {
      {"\0 \0abc\0 "s, " xyz ", "\0 \0xyz\0 "s},
      {"\0abc"s, "xyz", "\0xyz"s},
      {"\0\0"s, "x", "\0\0x"s},
      {"\r\n  old\r\n", "\n  new\n", "\r\n  new\r\n"},
      // The changed part goes as a whole, with the NULs of the new text only.
      {"a\0b\0c"s, "abd", "abd"},
      {"a\0b\0c"s, "a\0b\0d"s, "a\0b\0d"s},
      // A kept CR before a new LF would read as one line end.
      {"\r", "\n\nx", "\n\nx"},
      {"&#32;old ", " new ", " new "},
  };
  for (const Case& c : runningText) {
    SCOPED_TRACE(::testing::PrintToString(c.text) + " -> " + ::testing::PrintToString(c.newText));
    auto doc = Document::fromBytes("<p>" + c.text + "</p>");
    first(*doc, "P").replaceAdjacentText(Adjacent::AfterBegin, c.newText);
    EXPECT_EQ(doc->markup(), "<p>" + c.written + "</p>");
    std::string withoutNuls = c.newText;
    std::erase(withoutNuls, '\0');
    EXPECT_EQ(first(*doc, "P").adjacentText(Adjacent::AfterBegin), withoutNuls);
  }

  // Script code keeps the bytes between the apostrophes of the strings that did not change.
  const Case scripts[] = {
      {"<script>\r\na('x');\0\r\nb('y')</script>"s, "z", "<script>\r\na('z');\0\r\nb('y')</script>"s},
      {"<meta charset=windows-874><script>x=\"\xDB\"; a('x')</script>", "z",
       "<meta charset=windows-874><script>x=\"\xDB\"; a('z')</script>"},
      // A new apostrophe moves the stretches: the code is written as a whole.
      {"<script>\r\na('x');</script>", "it's", "<script>\na('it's');</script>"},
  };
  for (const Case& c : scripts) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    auto doc = Document::fromBytes(c.text);
    Element script = first(*doc, "SCRIPT");
    std::string code = script.scriptCode();
    code.replace(code.find("'x'") + 1, 1, c.newText);
    script.setScriptCode(code);
    EXPECT_EQ(doc->markup(), c.written);
    EXPECT_EQ(first(*Document::fromBytes(doc->markup()), "SCRIPT").scriptCode(), code);
  }
}

}  // namespace
}  // namespace tolvane::html
