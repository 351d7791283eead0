/*
 * Each page is loaded into a headless view, scanned into a block list under a chosen set of view
 * flags, and its rows are compared as "class:text" lines. Write tests find a row's group by its
 * text and call DefineText on the group's first tag. They then check that only that text's bytes
 * in the markup changed. Selection tests check what SelectBlock highlights for attribute and event
 * rows. Fixture tests write every row in turn and check that a rescan finds all other rows
 * unchanged and that writing each text back changes no byte.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "blocks/block_locator.h"
#include "blocks/document_scan.h"
#include "blocks/headless_view.h"
#include "blocks/write_back.h"
#include "support/outline.h"
#include "support/read_file.h"

// The texts beyond the classic views: attribute texts, text in all elements, what the page marks as
// not to translate, and texts without letters.
namespace tolvane {
namespace {

// Bit flags that are ORed into a case's flags value, one bit per view setting.
enum Flag : unsigned {
  kText = 1,
  kAttributes = 2,
  kElements = 4,
  kTranslateNo = 8,
  kSymbols = 16,
  kValues = 32,
  kScripts = 64,
};

// Each setting is true when its bit is set. Images and meta are always on, which is why the img
// alt row "1:Picture" appears even with attribute texts off.
settings::TGlobalVars withFlags(unsigned flags) {
  settings::TGlobalVars vars;
  vars.ViewText = flags & kText;
  vars.ViewAttributes = flags & kAttributes;
  vars.ViewAllElements = flags & kElements;
  vars.HonourTranslateNo = flags & kTranslateNo;
  vars.SkipSymbols = flags & kSymbols;
  vars.ViewValue = flags & kValues;
  vars.ViewScripts = flags & kScripts;
  vars.ViewImages = vars.ViewMeta = true;
  return vars;
}

// A page in a headless view with its scanned block list.
struct Page {
  // The document must be shown before the scan, since ScanDocument reads the view's current
  // document.
  Page(std::string_view markup, const settings::TGlobalVars& settings) {
    view.show(html::Document::fromBytes(std::string(markup)));
    ScanDocument(list, view, settings);
  }
  html::Document& document() { return *view.currentDocument(); }
  // The rows as "CLASS:TEXT" lines.
  std::string rows() const {
    // Each row is printed with its icon as a number, so the expected strings use class numbers
    // rather than names.
    std::string out;
    for (const BlockRow& row : list.rows())
      out += std::to_string(static_cast<int>(row.icon)) + ":" + row.text + "\n";
    return out;
  }
  HeadlessView view;
  BlockList list;
};

struct ScanCase {
  const char* name;
  const char* page;
  unsigned flags;
  const char* rows;
};

// Only listed attribute-element pairs count: input label and td abbr are not listed. Rows follow a
// fixed attribute order rather than page order, so Hint comes before Label. A second TITLE on the
// same element adds no row.
constexpr const char* kAttributesPage =
    "<div title=Tip aria-label=Label placeholder=Hint aria-description=Describes aria-roledescription=slide "
    "aria-placeholder=Type TITLE=again>x</div>"
    "<select><optgroup label=Group><option label=Short>Long</option></optgroup></select>"
    "<video><track label=English></video><input label=no><table><tr><th abbr=Temp>T</th><td abbr=no>c</table>"
    "<map><area alt=Home href=/></map><img alt=Picture>";
// Submit, button and reset values are attribute texts of class 5, and a submit input without a
// value gives no row. With field values on, every input value is listed as class 3 instead.
constexpr const char* kButtonsPage =
    "<input type=submit value=Send><input type=BUTTON value=Press><input type=reset value=Clear>"
    "<input type=text value=typed><input value=plain><input type=submit>";
constexpr const char* kElementsPage =
    "<button>Go</button><label>Name</label><dl><dt>Term</dt><dd>Definition</dd></dl><section>Part</section>"
    "<table><caption>Table caption</caption></table><figure><figcaption>Figure caption</figcaption></figure>"
    "<details><summary>More</summary>Hidden</details><fieldset><legend>Group</legend></fieldset>"
    "<div><hr>after a rule</div>";
// With text in all elements, the head's title and texts after script, textarea, style and xmp are
// read, but not their contents or template contents. With classic text, template contents and
// option tails are kept.
constexpr const char* kHiddenPage =
    "<html><head><title>Page</title><style>p{}</style><link rel=icon href=i.png></head><body>"
    "<script>var a;</script>after script<template><p>In template</p>template tail</template>"
    "<textarea>Typed</textarea>after field<style>q{}</style>after style<xmp>raw</xmp>"
    "<select>stray<option>One</option>option tail</select>"
    "<svg><g>shape</g><text>Label "
    "<tspan>part</tspan></text><desc>description</desc></svg><math><mi>x</mi></math>";
// With translate=no honoured, the subtree and its attributes drop out and translate=yes restores a
// nested part. A notranslate class token also drops its element, while "notranslated", "maybe" and
// an empty value do not.
constexpr const char* kTranslatePage =
    "<p translate=no title=Mark>Brand <b>Name</b></p>tail"
    "<div translate=no><p>Code</p><p translate=yes>Text <span title=Tip>in</span></p><p>More code</p></div>"
    "<p class=\"intro notranslate big\">Class</p><p class=notranslated>Similar</p><p "
    "translate=maybe>Invalid</p>"
    "<p translate=\"\">Empty</p>";
// The event and script strings inside a translate=no element are dropped; the p's onclick string
// stays.
constexpr const char* kScriptsPage =
    "<div translate=no onclick=\"f('event')\"><script>g('code')</script></div><p onclick=\"h('kept')\">p</p>";
constexpr const char* kSymbolsPage =
    "<p>|</p><p>&copy;</p><p>\xC2\xB6</p><p>&raquo;</p><p>)</p><p>&nbsp;</p><p>a|b</p><p>2</p><p>\xC3\xA9</p>"
    "<p>\xE4\xB8\xAD</p><p>\xD9\xA3</p><a title=\xC2\xBB>x</a>";

// Cases pair a page with flags and the rows expected. When text and element views both find a
// text, the text view's rows come first and no row repeats: T, Para, end, then bold, tail.
const ScanCase kScanCases[] = {
    {"attribute_texts_in_table_order", kAttributesPage, kAttributes,
     "5:Tip\n5:Hint\n5:Label\n5:Describes\n5:slide\n5:Type\n5:Group\n5:Short\n5:English\n5:Temp\n5:Home\n"
     "1:Picture\n"},
    {"attribute_texts_off", kAttributesPage, kText | kElements, "0:x\n0:Long\n0:T\n0:c\n1:Picture\n"},
    {"button_values_as_attribute_texts", kButtonsPage, kAttributes, "5:Send\n5:Press\n5:Clear\n"},
    {"button_values_as_field_values", kButtonsPage, kAttributes | kValues,
     "3:Send\n3:Press\n3:Clear\n3:typed\n3:plain\n"},
    {"every_element_shows_its_text", kElementsPage, kElements,
     "0:Go\n0:Name\n0:Term\n0:Definition\n0:Part\n0:Table caption\n0:Figure caption\n0:More\n0:Hidden\n"
     "0:Group\n0:after a rule\n"},
    {"classic_text_lists_none_of_them", kElementsPage, kText, ""},
    {"a_text_both_views_find_is_listed_once", "<title>T</title><p>Para <b>bold</b> tail</p>end",
     kText | kElements, "0:T\n0:Para\n0:end\n0:bold\n0:tail\n"},
    {"never_code_fields_head_template_or_raw_text", kHiddenPage, kElements,
     "0:Page\n0:after script\n0:after field\n0:after style\n0:One\n0:Label\n0:part\n0:x\n"},
    {"classic_text_keeps_its_containers_in_a_template", kHiddenPage, kText,
     "0:Page\n0:after script\n0:In template\n0:template tail\n0:One\n0:option tail\n"},
    {"translate_no_nested_with_yes", kTranslatePage, kText | kAttributes | kTranslateNo,
     "0:tail\n0:Text\n0:in\n5:Tip\n0:Similar\n0:Invalid\n0:Empty\n"},
    {"translate_no_ignored", kTranslatePage, kText | kAttributes,
     "0:Brand\n0:tail\n5:Mark\n0:Name\n0:Code\n0:Text\n0:in\n5:Tip\n0:More code\n0:Class\n0:Similar\n"
     "0:Invalid\n0:Empty\n"},
    {"translate_no_leaves_out_script_and_event_strings", kScriptsPage, kScripts | kTranslateNo, "4:kept\n"},
    {"script_and_event_strings_without_it", kScriptsPage, kScripts, "4:event\n4:code\n4:kept\n"},
    {"texts_without_letters_or_digits_are_skipped", kSymbolsPage, kText | kAttributes | kSymbols,
     "0:a|b\n0:2\n0:\xC3\xA9\n0:\xE4\xB8\xAD\n0:\xD9\xA3\n0:x\n"},
    {"texts_without_letters_kept", kSymbolsPage, kText | kAttributes,
     "0:|\n0:\xC2\xA9\n0:\xC2\xB6\n0:\xC2\xBB\n0:)\n0:&nbsp\n0:a|b\n0:2\n0:\xC3\xA9\n0:\xE4\xB8\xAD\n0:"
     "\xD9\xA3\n"
     "0:x\n5:\xC2\xBB\n"},
};

class PageTextsScan : public ::testing::TestWithParam<ScanCase> {};

// The whole row listing, order included, must match.
TEST_P(PageTextsScan, ListsWhatTheFlagsSay) {
  const ScanCase& c = GetParam();
  Page page(c.page, withFlags(c.flags));
  EXPECT_EQ(page.rows(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageTextsScan, ::testing::ValuesIn(kScanCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct WriteCase {
  const char* name;
  const char* page;
  const char* rowText;  // the row to write, by its text
  const char* markup;   // the page after writing "Neu" into it
};

// A written attribute is requoted with double quotes while spaces inside its value stay. Of two
// same-named attributes, the first as written is the one changed. Element texts are replaced in
// place, keeping surrounding whitespace.
const WriteCase kWriteCases[] = {
    {"title", "<div class=a title='Tip' id=b>x</div>", "Tip", "<div class=a title=\"Neu\" id=b>x</div>"},
    {"placeholder", "<input placeholder=Name>", "Name", "<input placeholder=\"Neu\">"},
    {"aria_label", "<button aria-label=\"Close\">x</button>", "Close",
     "<button aria-label=\"Neu\">x</button>"},
    {"aria_description", "<p aria-description=D>x</p>", "D", "<p aria-description=\"Neu\">x</p>"},
    {"aria_roledescription", "<p aria-roledescription=slide>x</p>", "slide",
     "<p aria-roledescription=\"Neu\">x</p>"},
    {"aria_placeholder", "<p aria-placeholder=Type>x</p>", "Type", "<p aria-placeholder=\"Neu\">x</p>"},
    {"option_label", "<select><option label=Short>Long</select>", "Short",
     "<select><option label=\"Neu\">Long</select>"},
    {"optgroup_label", "<select><optgroup label=Group></select>", "Group",
     "<select><optgroup label=\"Neu\"></select>"},
    {"track_label", "<video><track label=English></video>", "English",
     "<video><track label=\"Neu\"></video>"},
    {"th_abbr", "<table><tr><th abbr=Temp>T</th></tr></table>", "Temp",
     "<table><tr><th abbr=\"Neu\">T</th></tr></table>"},
    {"area_alt", "<map><area alt=Home></map>", "Home", "<map><area alt=\"Neu\"></map>"},
    {"button_value", "<input type=submit value=Send>", "Send", "<input type=submit value=\"Neu\">"},
    {"the_spaces_around_an_attribute_text_stay", "<p title='  Tip '>x</p>", "Tip",
     "<p title=\"  Neu \">x</p>"},
    {"the_attribute_as_written_is_the_one_written", "<p TITLE=Tip title=other>x</p>", "Tip",
     "<p TITLE=\"Neu\" title=other>x</p>"},
    {"button_text", "<button>Go</button>", "Go", "<button>Neu</button>"},
    {"dt_text", "<dl><dt>Term<dd>Definition</dl>", "Term", "<dl><dt>Neu<dd>Definition</dl>"},
    {"text_after_a_summary", "<details><summary>More</summary> Hidden\n</details>", "Hidden",
     "<details><summary>More</summary> Neu\n</details>"},
    {"text_after_a_rule", "<div><hr>after</div>", "after", "<div><hr>Neu</div>"},
    {"svg_text", "<svg><text>Label</text></svg>", "Label", "<svg><text>Neu</text></svg>"},
};

class PageTextsWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(PageTextsWrite, ChangesOnlyTheTextsOwnBytes) {
  const WriteCase& c = GetParam();
  // Every flag is on, so every kind of text in these pages gets a row.
  Page page(c.page, testing::everyFlag());
  const TDuplTags* group = page.list.FindGroupByText(c.rowText);
  // On failure the scanned rows are printed to show what was found instead.
  ASSERT_TRUE(group) << page.rows();
  // Only the group's first tag is written; each page here has one occurrence of the text.
  DefineText(group->GetTag(0), "Neu");
  EXPECT_EQ(page.document().markup(), c.markup);
}

INSTANTIATE_TEST_SUITE_P(Blocks, PageTextsWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An attribute has no text of its own in the view: selecting it highlights its element, the text
// of an element that has one and the element as a whole otherwise.
TEST(PageTextsSelect, AnAttributeTextSelectsItsElement) {
  Page page("<p>before</p><button id=b title=Tip>Go</button><input id=i placeholder=Name>",
            testing::everyFlag());
  html::Document& document = page.document();
  // The button's title row selects the button's own text, so the range reads Go.
  SelectBlock(page.list.FindGroupByText("Tip")->GetTag(0));
  EXPECT_EQ(document.createRange().text(), "Go");
  // The input has no text, so its placeholder row selects the element itself.
  SelectBlock(page.list.FindGroupByText("Name")->GetTag(0));
  EXPECT_EQ(document.selection().kind, html::Selection::Kind::Element);
  EXPECT_EQ(document.selection().element, testing::first(document, "INPUT").node());
}

// The own text of an element that only text in all elements reads selects as running text; an
// event string on such an element selects nothing, as it always has.
TEST(PageTextsSelect, AnEventStringOnAnElementTheClassicViewsReadNoTextFromSelectsNothing) {
  Page page("<button onclick=\"f('Run')\">Go</button>", testing::everyFlag());
  html::Document& document = page.document();
  // The onclick string row leaves the selection empty.
  SelectBlock(page.list.FindGroupByText("Run")->GetTag(0));
  EXPECT_EQ(document.selection().kind, html::Selection::Kind::None);
  // The button's own text is selected as running text.
  SelectBlock(page.list.FindGroupByText("Go")->GetTag(0));
  EXPECT_EQ(document.createRange().text(), "Go");
}

// TOLVANE_FIXTURES is a string literal joined to "/" at compile time.
std::string fixture(const char* name) { return testing::readFile(std::string(TOLVANE_FIXTURES "/") + name); }

// Where two pages differ: the differing middle of each, after their common start and end.
std::pair<std::string_view, std::string_view> difference(std::string_view a, std::string_view b) {
  // The length of the common prefix.
  size_t start = 0;
  while (start < a.size() && start < b.size() && a[start] == b[start]) ++start;
  size_t end = 0;
  // The suffix is bounded by what remains after the prefix, so the two never overlap. For "aa"
  // against "aaa", start is 2, end stays 0, and the middles are "" and "a". For "abXcd" against
  // "abYYcd" they are "X" and "YY".
  while (end < a.size() - start && end < b.size() - start && a[a.size() - 1 - end] == b[b.size() - 1 - end])
    ++end;
  return {a.substr(start, a.size() - start - end), b.substr(start, b.size() - start - end)};
}

// Every row of a page with every kind of text, each written on its own: the page changes inside
// that one text or attribute, and a new scan finds every other row as it was.
TEST(PageTextsFixture, EachRowWrittenChangesOnlyItsOwnText) {
  const std::string bytes = fixture("page_texts.html");
  const Page original(bytes, testing::everyFlag());
  // The fixture must yield more than thirty rows for the check to cover many kinds of text.
  ASSERT_GT(original.list.rowCount(), 30u);
  for (size_t row = 0; row < original.list.rowCount(); ++row) {
    SCOPED_TRACE(original.list.row(row).text);
    // Each row is written into a freshly loaded page, so earlier writes do not carry over.
    Page page(bytes, testing::everyFlag());
    DefineText(page.list.row(row).group->GetTag(0), "Neu");
    const std::string markup = page.document().markup();
    const auto [before, after] = difference(bytes, markup);
    // Some byte must change, and neither middle may hold an angle bracket, so no tag was
    // rewritten.
    EXPECT_FALSE(before.empty() && after.empty());
    EXPECT_EQ(before.find_first_of("<>"), std::string_view::npos) << before;
    EXPECT_EQ(after.find_first_of("<>"), std::string_view::npos) << after;
    Page again(markup, testing::everyFlag());
    // The rescan must find the same number of rows, with only the written row reading "Neu".
    ASSERT_EQ(again.list.rowCount(), original.list.rowCount());
    for (size_t other = 0; other < original.list.rowCount(); ++other)
      EXPECT_EQ(again.list.row(other).text, other == row ? "Neu" : original.list.row(other).text);
  }
}

TEST(PageTextsFixture, OwnTextsWrittenBackChangeNoByte) {
  const std::string bytes = fixture("page_texts.html");
  for (const bool filter : {false, true}) {
    // Both argument values of everyFlag are tried.
    Page page(bytes, testing::everyFlag(filter));
    for (const BlockRow& row : page.list.rows())
      for (size_t i = 0; i < row.group->Count(); ++i) DefineText(row.group->GetTag(i), row.text);
    EXPECT_EQ(page.document().markup(), bytes);
  }
}

}  // namespace
}  // namespace tolvane
