// What the html5lib suites leave out: the byte ranges of tokens and attributes, the pull order
// a tree builder relies on, inputs of pathological shape, and decodeText on its own (with the
// named reference lookup checked against a plain scan of the published table).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "html/text_decoding.h"
#include "html/tokenizer.h"
#include "support/json.h"

namespace tolvane::html {
namespace {

using namespace std::string_literals;

// The return after the switch is reached only by a value outside the listed enumerators, since the
// switch has no default.
const char* typeName(TokenType type) {
  switch (type) {
    case TokenType::Doctype:
      return "Doctype";
    case TokenType::StartTag:
      return "StartTag";
    case TokenType::EndTag:
      return "EndTag";
    case TokenType::Comment:
      return "Comment";
    case TokenType::Character:
      return "Character";
    case TokenType::EndOfFile:
      return "EndOfFile";
  }
  return "?";
}

// Data maps to an empty suffix, so plain text prints as "Character[...]"; every other kind gets a
// leading colon, as in "Character:RcData[...]".
const char* kindName(TextKind kind) {
  switch (kind) {
    case TextKind::Data:
      return "";
    case TextKind::RcData:
      return ":RcData";
    case TextKind::RawText:
      return ":RawText";
    case TextKind::CData:
      return ":CData";
    case TextKind::AttributeValue:
      return ":AttributeValue";
    case TextKind::Comment:
      return ":Comment";
  }
  return "?";
}

// A token as "Type[its source](its data)": the data only where it is not the whole token.
std::string describe(const Token& token, std::string_view source) {
  std::string out = typeName(token.type);
  if (token.type == TokenType::Character) out += kindName(token.textKind);
  out += "[" + std::string(token.range.in(source)) + "]";
  const bool hasData = token.type == TokenType::Comment || token.type == TokenType::Character;
  // Data is printed only when it differs from the range: "<!--c-->" gives "Comment[<!--c-->](c)",
  // while a text run whose data is its whole range prints without the parenthesised part.
  if (hasData && token.data != token.range) out += "(" + std::string(token.data.in(source)) + ")";
  // The self-closing mark comes after everything else, as in "StartTag[<br/>]/".
  if (token.selfClosing) out += "/";
  return out;
}

// With cdataAllowed left false, "<![CDATA[x]]>" comes out as a comment whose data is "[CDATA[x]]".
struct Options {
  bool cdataAllowed = false;
};

// Pulls tokens until EndOfFile. If next returns false before that, the vector lacks "EndOfFile[]"
// and the comparison in the test fails.
std::vector<std::string> describeAll(std::string_view source, Options options = {}) {
  Tokenizer tokenizer(source);
  tokenizer.setCDataAllowed(options.cdataAllowed);
  std::vector<std::string> out;
  Token token;
  while (tokenizer.next(token)) {
    out.push_back(describe(token, source));
    if (token.type == TokenType::EndOfFile) {
      // The end-of-file token must be the empty range sitting at source.size().
      EXPECT_EQ(token.range,
                (SourceRange{static_cast<uint32_t>(source.size()), static_cast<uint32_t>(source.size())}));
      EXPECT_FALSE(tokenizer.next(token)) << "nothing follows the end of file";
      break;
    }
  }
  return out;
}

struct RangeCase {
  const char* input;
  // Each string is in the form built by describe.
  std::vector<std::string> tokens;  // the EndOfFile token left out
  Options options = {};
};

class TokenRanges : public ::testing::TestWithParam<RangeCase> {};

TEST_P(TokenRanges, EachTokenCoversItsMarkup) {
  std::vector<std::string> expected = GetParam().tokens;
  // The end-of-file range is empty, so it always prints as "EndOfFile[]".
  expected.push_back("EndOfFile[]");
  EXPECT_EQ(describeAll(GetParam().input, GetParam().options), expected);
}

// With CDATA allowed, "<![CDATA[x]]]>" gives CData text whose data is "x]", and an empty section
// "<![CDATA[]]>" gives no token at all. An unclosed "<!DOCTYPE" at the end still yields a doctype
// token, whereas a cut-off tag yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Tokenizer, TokenRanges,
    ::testing::Values(
        RangeCase{"a<!--c--><!DOCTYPE html><b x=1>t</b>",
                  {"Character[a]", "Comment[<!--c-->](c)", "Doctype[<!DOCTYPE html>]", "StartTag[<b x=1>]",
                   "Character[t]", "EndTag[</b>]"}},
        RangeCase{"a<>b < c &amp; d",
                  {"Character[a<>b < c &amp; d]"}},            // a "<" that opens nothing joins the run
        RangeCase{"a</>b", {"Character[a]", "Character[b]"}},  // "</>" is dropped between two runs
        RangeCase{"x<a href", {"Character[x]"}},               // a tag cut off by the end is dropped
        RangeCase{"x<!--y", {"Character[x]", "Comment[<!--y](y)"}},
        RangeCase{"<!--a--!><!----><!-->",
                  {"Comment[<!--a--!>](a)", "Comment[<!---->]()", "Comment[<!-->]()"}},
        RangeCase{"<!--a---><!--<!-- b-->", {"Comment[<!--a--->](a-)", "Comment[<!--<!-- b-->](<!-- b)"}},
        RangeCase{"<?php x ?></ y>", {"Comment[<?php x ?>](?php x ?)", "Comment[</ y>]( y)"}},
        RangeCase{"<![CDATA[x]]>", {"Comment[<![CDATA[x]]>]([CDATA[x]])"}},
        RangeCase{"a<![CDATA[x]]]>b",
                  {"Character[a]", "Character:CData[<![CDATA[x]]]>](x])", "Character[b]"},
                  Options{true}},
        RangeCase{"a<![CDATA[]]>b", {"Character[a]", "Character[b]"}, Options{true}},
        RangeCase{"<br/><p\r\nclass=x>\r\n",
                  {"StartTag[<br/>]/", "StartTag[<p\r\nclass=x>]", "Character[\r\n]"}},
        RangeCase{"<!doctype html public 'x'><!DOCTYPE",
                  {"Doctype[<!doctype html public 'x'>]", "Doctype[<!DOCTYPE]"}}));

struct AttributeCase {
  const char* input;
  // The tests index the attributes left after this deduplication.
  size_t count;  // attributes left once duplicates are dropped
  size_t index;  // the one checked
  const char* whole;
  const char* name;
  const char* value;
  // This is checked apart from value because an empty value still has a position. For "<a b=''" it
  // is 6, just inside the quotes; for "<a b=>" it is 4, the end of the name, with no value after
  // the "=".
  uint32_t valueBegin;
  // The quote is 0 when the value is unquoted or missing.
  char quote;
};

class AttributeRanges : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(AttributeRanges, KeepWholeNameValueAndQuote) {
  const AttributeCase& c = GetParam();
  const std::string_view source = c.input;
  Tokenizer tokenizer(source);
  Token token;
  ASSERT_TRUE(tokenizer.next(token));
  ASSERT_EQ(token.type, TokenType::StartTag);
  // Each input is exactly one start tag, so the token must span the whole source.
  EXPECT_EQ(token.range.in(source), source);
  ASSERT_EQ(token.attributes.size(), c.count);
  const Attribute& attribute = token.attributes[c.index];
  EXPECT_EQ(attribute.whole.in(source), c.whole);
  EXPECT_EQ(attribute.name.in(source), c.name);
  EXPECT_EQ(attribute.value.in(source), c.value);
  EXPECT_EQ(attribute.value.begin, c.valueBegin);
  EXPECT_EQ(attribute.quote, c.quote);
  // An attribute's whole range starts where its name starts, even when the name begins with "=",
  // as in "<a =b>".
  EXPECT_EQ(attribute.whole.begin, attribute.name.begin);
}

// A tag with many attributes, attribute i named "a<i>", the duplicate "A3" written last.
std::string manyAttributes() {
  // This builds 20 attributes, a0=0 to a19=19, and then "A3" again. The expected count of 20 means
  // the duplicate is found without regard to case, and the first a3 is kept.
  std::string tag = "<p";
  for (int i = 0; i < 20; ++i) tag += " a" + std::to_string(i) + "=" + std::to_string(i);
  return tag + " A3='again'>";
}

// The string is held at namespace scope so that the c_str() pointer stored in the test parameter
// stays valid for every run.
const std::string kManyAttributes = manyAttributes();

INSTANTIATE_TEST_SUITE_P(
    Tokenizer, AttributeRanges,
    ::testing::Values(
        AttributeCase{"<a b=\"c d\">", 1, 0, "b=\"c d\"", "b", "c d", 6, '"'},
        AttributeCase{"<a b='' c>", 2, 0, "b=''", "b", "", 6, '\''},
        AttributeCase{"<a b=c/d>", 1, 0, "b=c/d", "b", "c/d", 5, 0},
        AttributeCase{"<a Checked>", 1, 0, "Checked", "Checked", "", 10, 0},  // empty, at name.end
        AttributeCase{"<a B = \"x\"/>", 1, 0, "B = \"x\"", "B", "x", 8, '"'},
        AttributeCase{"<a b=>", 1, 0, "b=", "b", "", 4, 0},
        AttributeCase{"<a =b>", 1, 0, "=b", "=b", "", 5, 0},
        AttributeCase{"<a x=1 X=2 y x>", 2, 1, "y", "y", "", 12, 0},  // later duplicates dropped
        AttributeCase{"<a x=1 X=2 y x>", 2, 0, "x=1", "x", "1", 5, 0},
        // Past the few that are compared one by one, duplicates go through a hash set.
        AttributeCase{kManyAttributes.c_str(), 20, 3, "a3=3", "a3", "3",
                      static_cast<uint32_t>(kManyAttributes.find(" a3=") + 4), 0}));

TEST(TokenizerPullOrder, TextComesFirstAndNothingIsReadPastAStartTag) {
  const std::string_view source = "x<script>if (a</b) {}</script>y";
  Tokenizer tokenizer(source);
  Token token;
  std::vector<std::string> seen;
  // The consumer changes state only after it has received the start tag. If the tokenizer had
  // already read past that ">", "</b>" would have come out as an end tag.
  while (tokenizer.next(token) && token.type != TokenType::EndOfFile) {
    seen.push_back(describe(token, source));
    // Only now does the consumer know the element; the last start tag is tracked without being set.
    if (token.type == TokenType::StartTag && token.name == "script")
      tokenizer.switchTo(Tokenizer::State::ScriptData);
  }
  // "</b>" stays inside the raw text, and "</script>" ends it even though setLastStartTag was
  // never called.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Character[x]", "StartTag[<script>]", "Character:RawText[if (a</b) {}]",
                                      "EndTag[</script>]", "Character[y]"}));
}

TEST(TokenizerPullOrder, SetLastStartTagChoosesTheEndTag) {
  const std::string_view source = "a&amp;</b></title>";
  Tokenizer tokenizer(source);
  // The state and the last start tag are both set before the first pull, as a tree builder does
  // for a title element.
  tokenizer.switchTo(Tokenizer::State::RcData);
  tokenizer.setLastStartTag("title");
  Token token;
  std::vector<std::string> seen;
  while (tokenizer.next(token) && token.type != TokenType::EndOfFile) seen.push_back(describe(token, source));
  // "</b>" does not match the last start tag "title", so it stays in the RcData run. "&amp;" is
  // left as written in both the range and the data.
  EXPECT_EQ(seen, (std::vector<std::string>{"Character:RcData[a&amp;</b>]", "EndTag[</title>]"}));
}

TEST(TokenizerPullOrder, AReusedTokenCarriesNothingOver) {
  const std::string_view source = "<a x=1 y/><!DOCTYPE q><b>";
  Tokenizer tokenizer(source);
  Token token;
  ASSERT_TRUE(tokenizer.next(token));
  EXPECT_EQ(token.attributes.size(), 2u);
  EXPECT_TRUE(token.selfClosing);
  ASSERT_TRUE(tokenizer.next(token));
  EXPECT_EQ(token.doctypeName, "q");
  ASSERT_TRUE(tokenizer.next(token));
  EXPECT_EQ(token.name, "b");
  EXPECT_TRUE(token.attributes.empty());
  EXPECT_FALSE(token.selfClosing);
  // Each pull resets the fields left from the previous token: the attributes, the self-closing
  // flag and the doctype name.
  EXPECT_FALSE(token.doctypeName);
}

std::string repeated(std::string_view piece, size_t times) {
  std::string out;
  // Reserving the full size once means each append copies only; a times of 0 gives an empty
  // string.
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct PathologicalCase {
  const char* name;
  std::string input;
  // switchTo is called with this state even for Data, so every case starts from a known state.
  Tokenizer::State state = Tokenizer::State::Data;
};

// Shapes that make a careless tokenizer go back over the input; each must simply run to the end,
// with every token inside the input and after the one before.
TEST(TokenizerPathological, LongInputsRunToTheEnd) {
  constexpr size_t kTimes = 200'000;
  std::string distinctAttributes = "<a";
  for (size_t i = 0; i < kTimes; ++i) distinctAttributes += " a" + std::to_string(i);
  // None of these inputs is well formed, and several are left unterminated at the end.
  const PathologicalCase cases[] = {
      {"comment openings", repeated("<!--", kTimes)},
      {"tag openings", repeated("<a ", kTimes)},
      {"duplicate attributes", "<a" + repeated(" a=''", kTimes)},
      {"distinct attributes", distinctAttributes + ">"},
      {"references", repeated("&#", kTimes)},
      {"end tag openings", repeated("</", kTimes)},
      {"doctype openings", repeated("<!DOCTYPE", kTimes)},
      {"script comment openings", repeated("<!--<script>", kTimes), Tokenizer::State::ScriptData},
      {"end tag candidates", repeated("</scrip", kTimes), Tokenizer::State::ScriptData},
      {"less-than signs", repeated("<", kTimes), Tokenizer::State::RcData},
      {"bytes of every value",
       [] {
         std::string all;
         // Because 37 is odd, and so coprime to 256, each block of 256 consecutive values of i
         // yields every byte value exactly once.
         for (int i = 0; i < 256 * 800; ++i) all += static_cast<char>(i * 37 % 256);
         return all;
       }()},
  };
  for (const PathologicalCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tokenizer tokenizer(c.input);
    tokenizer.switchTo(c.state);
    Token token;
    uint32_t previousEnd = 0;
    size_t count = 0;
    while (tokenizer.next(token) && token.type != TokenType::EndOfFile) {
      // Tokens must not overlap or go backwards; this is checked against the end of the previous
      // token.
      ASSERT_GE(token.range.begin, previousEnd);
      ASSERT_LE(token.range.end, c.input.size());
      previousEnd = token.range.end;
      // Only the distinct attributes case starts with "<a a0"; the duplicate case starts with "<a
      // a=''" and is skipped here.
      if (token.type == TokenType::StartTag && c.input.starts_with("<a a0")) {
        EXPECT_EQ(token.attributes.size(), kTimes);
      }
      ++count;
    }
    // If next returned false before reaching the end of file, the loop exits holding some other
    // token type and this check fails.
    EXPECT_EQ(token.type, TokenType::EndOfFile);
    // Every token in these cases spans at least one byte, so the number of tokens can never exceed
    // the input length.
    EXPECT_LE(count, c.input.size());
  }
}

TEST(TokenizerPathological, DecodingLongReferencesRunsToTheEnd) {
  constexpr size_t kTimes = 200'000;
  // "&#" with no digits is not a reference, so every byte is kept.
  EXPECT_EQ(decodeText(repeated("&#", kTimes), TextKind::Data), repeated("&#", kTimes));
  // In an attribute value, "&amp" followed by "=" stays as written.
  EXPECT_EQ(decodeText(repeated("&amp=", kTimes), TextKind::AttributeValue), repeated("&amp=", kTimes));
  // Without a semicolon, "&amp" still decodes in text, giving one "&" for every five bytes of
  // input.
  EXPECT_EQ(decodeText(repeated("&amp", kTimes), TextKind::Data), repeated("&", kTimes));
  // No table name is a prefix of a run of "a"s, so the text comes back unchanged.
  EXPECT_EQ(decodeText("&" + repeated("a", kTimes), TextKind::Data), "&" + repeated("a", kTimes));
  // A numeral far too large for any code point decodes to a single U+FFFD, whose UTF-8 form is EF
  // BF BD.
  EXPECT_EQ(decodeText("&#" + repeated("9", kTimes) + ";", TextKind::Data), "\xEF\xBF\xBD");
}

struct DecodeCase {
  std::string raw;
  TextKind kind;
  std::string expected;
};

class DecodeText : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeText, Decodes) {
  EXPECT_EQ(decodeText(GetParam().raw, GetParam().kind), GetParam().expected) << GetParam().raw;
}

// "&notit;" matches "not", the longest table name that is a prefix, and leaves "it;" as text.
// "&nGt;" expands to two code points. The references are left alone in RawText, Comment and CData.
INSTANTIATE_TEST_SUITE_P(
    References, DecodeText,
    ::testing::Values(DecodeCase{"&amp;&amp&AMP;", TextKind::Data, "&&&"},
                      DecodeCase{"&notit; &notin;", TextKind::Data,
                                 "\xC2\xAC"
                                 "it; \xE2\x88\x89"},
                      DecodeCase{"&nGt;", TextKind::RcData, "\xE2\x89\xAB\xE2\x83\x92"},  // two code points
                      DecodeCase{"&xyz; & &; &#; &#x;", TextKind::Data, "&xyz; & &; &#; &#x;"},
                      // In attribute values a reference without ";" before "=" or a letter stays as written.
                      DecodeCase{"?a=1&copy=2&ampx&amp;x&amp-", TextKind::AttributeValue,
                                 "?a=1&copy=2&ampx&x&-"},
                      DecodeCase{"&ampx&copy=2", TextKind::Data, "&x\xC2\xA9=2"},
                      DecodeCase{"&amp;", TextKind::RawText, "&amp;"},
                      DecodeCase{"&amp;", TextKind::Comment, "&amp;"},
                      DecodeCase{"&amp;", TextKind::CData, "&amp;"}));

// 0x80 and 0x9F are replaced through the remapping table with the euro sign and Y with diaeresis.
// Zero, values above 0x10FFFF, surrogates and numerals that overflow all become U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Numeric, DecodeText,
    ::testing::Values(DecodeCase{"&#65;&#x41&#X61;&#0000000065;", TextKind::Data, "AAaA"},
                      DecodeCase{"&#x80;&#128&#x9f;", TextKind::Data, "\xE2\x82\xAC\xE2\x82\xAC\xC5\xB8"},
                      DecodeCase{"&#x81;&#x8D", TextKind::Data,
                                 "\xC2\x81\xC2\x8D"},  // not in the table: kept
                      DecodeCase{"&#0;&#x110000;&#xD800;&#99999999999;", TextKind::Data,
                                 "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                      DecodeCase{"&#xFFFF;&#x1;&#13;", TextKind::Data, "\xEF\xBF\xBF\x01\r"},  // kept, CR too
                      DecodeCase{"&#x1F600;x", TextKind::AttributeValue, "\xF0\x9F\x98\x80x"}));

// CRLF and a lone CR both become LF in every kind, CData included. A NUL is kept in Data and CData
// and becomes U+FFFD in every other kind, and decoding goes on past it.
INSTANTIATE_TEST_SUITE_P(LineEndsAndNul, DecodeText,
                         ::testing::Values(DecodeCase{"a\r\nb\rc\n\r\r\n", TextKind::Data, "a\nb\nc\n\n\n"},
                                           DecodeCase{"\r\n]]\r", TextKind::CData, "\n]]\n"},
                                           DecodeCase{"a\0&amp;"s, TextKind::Data, "a\0&"s},
                                           DecodeCase{"a\0b"s, TextKind::CData, "a\0b"s},
                                           DecodeCase{"a\0&amp;"s, TextKind::RcData, "a\xEF\xBF\xBD&"},
                                           DecodeCase{"a\0b"s, TextKind::RawText,
                                                      "a\xEF\xBF\xBD"
                                                      "b"},
                                           DecodeCase{"a\0b"s, TextKind::AttributeValue,
                                                      "a\xEF\xBF\xBD"
                                                      "b"},
                                           DecodeCase{"a\0b"s, TextKind::Comment,
                                                      "a\xEF\xBF\xBD"
                                                      "b"}));

TEST(AppendUtf8, WritesEveryLength) {
  // There is one case for each encoded length from one to four bytes. The lone surrogate 0xD800 is
  // written as three bytes rather than replaced.
  const std::pair<uint32_t, std::string> cases[] = {
      {0x41, "A"},
      {0xE9, "\xC3\xA9"},
      {0x20AC, "\xE2\x82\xAC"},
      {0xD800, "\xED\xA0\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [cp, utf8] : cases) {
    // Starting the output with "x" checks that appendUtf8 appends and does not overwrite.
    std::string out = "x";
    appendUtf8(out, cp);
    EXPECT_EQ(out, "x" + utf8) << std::hex << cp;
  }
}

// The named reference lookup against the plain way: the longest name in entities.json that the
// text after "&" starts with, found by trying every entry.
TEST(DecodeTextNamedReferences, MatchTheLongestNameOfTheTable) {
  std::ifstream in(std::string(TOLVANE_TESTDATA) + "/entities.json", std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::optional<testing::Json> table = testing::parseJson(text);
  ASSERT_TRUE(table && table->isObject());
  std::vector<std::pair<std::string, std::string>> entries;  // name without "&", characters
  // Names in the table begin with "&", which is stripped. Some names have no trailing ";", and
  // these can match without one.
  for (const auto& [name, entry] : table->object())
    entries.emplace_back(name.substr(1), entry.find("characters")->string());
  // The count guards against a truncated or different table, which would weaken the comparison.
  ASSERT_EQ(entries.size(), 2231u);

  // Keeps the longest entry name that is a prefix of the text and returns its characters followed
  // by the rest of the text. With no match the text is returned with its "&" unchanged. For
  // example, "notit;" matches "not" and gives "¬it;".
  auto reference = [&](const std::string& afterAmpersand) {
    const std::pair<std::string, std::string>* longest = nullptr;
    for (const auto& entry : entries)
      if (afterAmpersand.starts_with(entry.first) && (!longest || entry.first.size() > longest->first.size()))
        longest = &entry;
    return longest ? longest->second + afterAmpersand.substr(longest->first.size()) : "&" + afterAmpersand;
  };

  // A fixed seed makes every run try the same 5000 inputs.
  std::mt19937 random(20240611);
  // ";" appears twice in this list, which raises the chance that a cut-off name is followed by a
  // terminator.
  const std::string tails = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789;; ";
  for (int i = 0; i < 5000; ++i) {
    // A name from the table, cut short or run on, so that near misses are as common as hits.
    const std::string& name = entries[random() % entries.size()].first;
    // The cut length runs from 0 up to the full name length, so both an empty name and the whole
    // name occur.
    std::string afterAmpersand = name.substr(0, random() % (name.size() + 1));
    // Zero to three extra characters are appended to each name.
    for (unsigned extra = random() % 4; extra > 0; --extra) afterAmpersand += tails[random() % tails.size()];
    SCOPED_TRACE("&" + afterAmpersand);
    ASSERT_EQ(decodeText("&" + afterAmpersand, TextKind::Data), reference(afterAmpersand));
  }
}

}  // namespace
}  // namespace tolvane::html
