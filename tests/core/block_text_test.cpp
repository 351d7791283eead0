/*
 * Checks that each block of a scanned page reads back as the text its row shows, that
 * ReadBlockText returns raw, untrimmed text or nothing where a tag holds no text, and that
 * normalizeBlockText agrees with a plain replace-then-trim reference on random input. Fixtures are
 * read as raw bytes, so their encodings and line ends reach the parser as stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "blocks/block_text.h"
#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "blocks/text_normalization.h"
#include "support/outline.h"

namespace tolvane {
namespace {

// Binary mode keeps CRLF, byte-order marks and non-UTF-8 bytes unchanged; a file that cannot be
// opened yields an empty string.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(TOLVANE_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every block of a scanned page reads back as the text its row shows.
TEST(ReadBlockText, EveryBlockReadsAsItsRow) {
  for (const char* name : {"classic_crlf.html", "gui_page.html", "gui_tricky.html", "misnested.html",
                           "scripts.html", "utf16le_bom.html", "windows1252.html"}) {
    SCOPED_TRACE(name);
    HeadlessView view;
    view.show(html::Document::fromBytes(fixture(name)));
    BlockList list;
    ScanDocument(list, view, testing::allViews());
    ASSERT_GT(list.rowCount(), 0u);
    BlockTextReader reader;  // reads many blocks, each script's strings in one pass
    for (const BlockRow& row : list.rows()) {
      std::optional<std::string> text = ReadBlockText(row.group->GetTag(0));
      ASSERT_TRUE(text) << row.text;
      // A row's text is the normalised form of its first tag's raw text, with the normalisation
      // chosen by that tag's script kind.
      EXPECT_EQ(normalizeBlockText(*text, row.group->GetTag(0).ScriptKind), row.text);
      // Every tag of the group, not only the first, must read the same through the batched reader
      // as through a single read, including when both give nothing.
      for (size_t i = 0; i < row.group->Count(); ++i)
        EXPECT_EQ(reader.read(row.group->GetTag(i)), ReadBlockText(row.group->GetTag(i)));
    }
  }
}

TEST(ReadBlockText, UntrimmedAndNothingWhereNoTextIs) {
  HeadlessView view;
  view.show(testing::load("<p> one\xC2\xA0two </p><script>x('a')</script><input type=image alt=Go value=v>"));
  html::Document& document = *view.currentDocument();
  // Builds a TTag for the first element whose tag name matches, or an empty TTag when none does.
  // Going by the expectations below, occurrence 1 selects the script's one string and occurrence
  // 2, past it, reads as nothing.
  auto block = [&](std::string_view tag, bool inner, ScriptStringKind kind = ScriptStringKind::None,
                   int32_t occurrence = 0) {
    for (size_t i = 0; i < document.length(); ++i)
      if (document.item(i).tagName() == tag)
        return TTag{document.item(i).uniqueID(), inner, std::string(tag), kind, occurrence, {}, &view};
    return TTag{};
  };
  // The surrounding spaces and the UTF-8 no-break space come back as they are: reading neither
  // trims nor normalises.
  EXPECT_EQ(ReadBlockText(block("P", true)), " one\xC2\xA0two ");
  EXPECT_EQ(ReadBlockText(block("SCRIPT", true, ScriptStringKind::ScriptCode, 1)), "a");
  EXPECT_EQ(ReadBlockText(block("SCRIPT", true, ScriptStringKind::ScriptCode, 2)), std::nullopt);
  // A script tag without a string kind has no text to read.
  EXPECT_EQ(ReadBlockText(block("SCRIPT", true)), std::nullopt);
  // For an image input the alt text is read, not the value.
  EXPECT_EQ(ReadBlockText(block("INPUT", true)), "Go");
  // An id that no element carries reads as nothing rather than failing.
  EXPECT_EQ(ReadBlockText(TTag{"tv_id999", true, "P", ScriptStringKind::None, 0, {}, &view}), std::nullopt);
}

// The one-pass normalisation against the plain one: no-break spaces spelt "&nbsp" in page text,
// then control characters and spaces trimmed at both ends.
TEST(NormalizeBlockText, AgreesWithReplacingThenTrimming) {
  // Walks byte by byte: in page text (kind None) each C2 A0 pair becomes "&nbsp" and its second
  // byte is skipped, while script kinds keep the bytes; the result is trimmed afterwards.
  auto reference = [](std::string_view text, ScriptStringKind kind) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
      if (kind == ScriptStringKind::None && text.substr(i, 2) == "\xC2\xA0") {
        out += "&nbsp";
        ++i;
      } else {
        out += text[i];
      }
    }
    return std::string(trimControlAndSpace(out));
  };
  // Spaces, control characters, '&' and both bytes of the no-break space, plus another lead byte,
  // so split and partial sequences turn up at every position and at both ends.
  constexpr char kAlphabet[] = {' ', '\t', '\n', '\x01', '\x7F', 'a', '&', '\xC2', '\xA0', '\xC3'};
  // The fixed seed makes every round reproducible; each text has 0 to 8 bytes and is checked under
  // all three kinds.
  std::mt19937 random(11);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 9, ' ');
    for (char& c : text) c = kAlphabet[random() % sizeof kAlphabet];
    for (ScriptStringKind kind :
         {ScriptStringKind::None, ScriptStringKind::ScriptCode, ScriptStringKind::EventAttribute})
      ASSERT_EQ(normalizeBlockText(text, kind), reference(text, kind)) << ::testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace tolvane
