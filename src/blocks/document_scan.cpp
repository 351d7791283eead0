/*
 * Builds the block list by walking the document's elements in index order with a Scan. For each
 * element, Scan first works out from the settings and the text scopes whether its own text and the
 * text after it may be translated and shown. It then adds the element's own texts by kind and
 * role. When its own text is translatable, it also adds the element's attribute texts and
 * event-attribute strings. Every text passes through AddBlock, which drops symbol-only or empty
 * texts and files the rest in a new row or, with ItemsFilter, in a row that already has the same
 * text.
 */
#include "blocks/document_scan.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "base/letters.h"
#include "blocks/attribute_texts.h"
#include "blocks/browser_view.h"
#include "blocks/text_normalization.h"
#include "blocks/text_scopes.h"
#include "html/document.h"

namespace tolvane {
namespace {

using html::Adjacent;
using html::Element;
using html::ElementKind;

// Event attributes whose quoted strings are listed, in the order they are visited.
constexpr std::array<std::string_view, 53> kEventAttributes = {"ONHELP",
                                                               "ONCLICK",
                                                               "ONDBLCLICK",
                                                               "ONKEYPRESS",
                                                               "ONKEYDOWN",
                                                               "ONKEYUP",
                                                               "ONMOUSEOUT",
                                                               "ONMOUSEOVER",
                                                               "ONMOUSEMOVE",
                                                               "ONMOUSEDOWN",
                                                               "ONMOUSEUP",
                                                               "ONSELECTSTART",
                                                               "ONDRAGSTART",
                                                               "ONBEFOREUPDATE",
                                                               "ONAFTERUPDATE",
                                                               "ONROWEXIT",
                                                               "ONROWENTER",
                                                               "ONDATASETCHANGED",
                                                               "ONDATASETCOMPLETE",
                                                               "ONPROPERTYCHANGE",
                                                               "ONSCROLL",
                                                               "ONFOCUS",
                                                               "ONBLUR",
                                                               "ONRESIZE",
                                                               "ONDRAG",
                                                               "ONDRAGEND",
                                                               "ONDRAGENTER",
                                                               "ONDRAGOVER",
                                                               "ONDRAGLEAVE",
                                                               "ONDROP",
                                                               "ONBEFORECUT",
                                                               "ONBEFORECOPY",
                                                               "ONBEFOREPASTE",
                                                               "ONCOPY",
                                                               "ONPASTE",
                                                               "ONCONTEXTMENU",
                                                               "ONROWDELETE",
                                                               "ONROWINSERTED",
                                                               "ONCELLCHANGE",
                                                               "ONPAGE",
                                                               "ONMOUSEENTER",
                                                               "ONMOUSELEAVE",
                                                               "ONACTIVATE",
                                                               "ONBEFOREDEACTIVATE",
                                                               "ONMOVE",
                                                               "ONCONTROLSELECT",
                                                               "ONMOVESTART",
                                                               "ONMOVEEND",
                                                               "ONRESIZESTART",
                                                               "ONRESIZEEND",
                                                               "ONLOAD",
                                                               "ONERROR",
                                                               "ONCHANGE"};

// Lives for one ScanDocument call. m_place describes the element being visited and is read by
// every add helper; m_roles caches roles by tag name across elements.
class Scan {
 public:
  Scan(BlockList& list, BrowserView& browser, html::Document& document, const settings::TGlobalVars& settings)
      : m_list(list), m_browser(browser), m_settings(settings), m_scopes(document) {}

  // m_place must be set before addOwnTexts, because the add helpers read it rather than taking it
  // as an argument.
  void run(html::Document& document) {
    for (size_t i = 0; i < document.length(); ++i) {
      Element element = document.item(i);
      m_place = placeOf(element);
      addOwnTexts(element);
      // An element whose own text is not translatable gives no attribute texts or event strings,
      // though addOwnTexts may already have listed the text after its end tag.
      if (!m_place.translateOwn) continue;
      if (m_settings.ViewAttributes) addAttributeTexts(element);
      if (m_settings.ViewScripts) addEventAttributeStrings(element);
    }
  }

 private:
  // What the page says about the element's own texts and about the text after its end tag.
  struct Place {
    // Both translate flags default to true, which is what placeOf returns when neither
    // HonourTranslateNo nor ViewAllElements is set.
    bool translateOwn = true;
    bool translateAfter = true;
    // Both show flags default to false, so without ViewAllElements only the classic text sites
    // list running text.
    bool showsOwnText = false;
    bool showsTextAfter = false;
  };

  // The scopes are asked only when a flag needs them: the classic scan costs nothing more.
  Place placeOf(const Element& element) {
    Place place;
    // Returning the defaults here keeps the classic scan from querying the scopes at all.
    if (!m_settings.HonourTranslateNo && !m_settings.ViewAllElements) return place;
    const TextScope own = m_scopes.of(element.node());
    const TextScope around = m_scopes.around(element.node());
    // With HonourTranslateNo off, the scope's translate flag is ignored: own.translate false still
    // gives translateOwn true.
    place.translateOwn = own.translate || !m_settings.HonourTranslateNo;
    place.translateAfter = around.translate || !m_settings.HonourTranslateNo;
    // A scope that shows text counts only when ViewAllElements is on.
    place.showsOwnText = own.showsText && m_settings.ViewAllElements;
    place.showsTextAfter = around.showsText && m_settings.ViewAllElements;
    return place;
  }

  void add(Element element, std::string_view text, BlockSite site, BlockClass blockClass) {
    // Plain texts carry occurrence 0 and no attribute name; only quoted strings and attribute
    // texts fill those in.
    AddBlock(m_list, m_browser, element, text, blockClass, {site, 0, {}}, m_settings);
  }

  // Running text is listed where the classic text containers have it (classicText) or where text in
  // all elements finds it; a text that both find is listed once.
  void addTextAfterStart(Element element, bool classicText) {
    // Own text passes when it is translatable and either ViewText admits it as classic text or its
    // scope shows it. For example, an Other-role element with ViewText on and ViewAllElements off
    // lists nothing here.
    if (m_place.translateOwn && ((classicText && m_settings.ViewText) || m_place.showsOwnText))
      add(element, element.adjacentText(Adjacent::AfterBegin), BlockSite::TextAfterStart,
          BlockClass::RunningText);
  }

  void addTextAfterEnd(Element element, bool classicText = true) {
    if (m_place.translateAfter && ((classicText && m_settings.ViewText) || m_place.showsTextAfter))
      add(element, element.adjacentText(Adjacent::AfterEnd), BlockSite::TextAfterEnd,
          BlockClass::RunningText);
  }

  // The strings between pairs of apostrophes, numbered from 1; an empty one uses up its number.
  void addQuotedStrings(Element element, std::string_view code, BlockSite site, std::string_view attrName) {
    int32_t occurrence = 1;
    // The number goes up once per opening apostrophe. For the code a'b'c'd, string 1 is b, and the
    // apostrophe before d has no partner, so it still uses up number 2 with an empty text.
    for (size_t open = code.find('\''); open != std::string_view::npos; ++occurrence) {
      size_t close = code.find('\'', open + 1);
      std::string_view string =
          close == std::string_view::npos ? std::string_view() : code.substr(open + 1, close - open - 1);
      AddBlock(m_list, m_browser, element, string, BlockClass::ScriptString, {site, occurrence, attrName},
               m_settings);
      // Once no closing apostrophe remains, open becomes npos and the loop ends after that last
      // occurrence.
      open = close == std::string_view::npos ? close : code.find('\'', close + 1);
    }
  }

  void addOwnTexts(Element element) {
    const bool own = m_place.translateOwn;
    switch (element.kind()) {
      case ElementKind::Script:
        // A script's code strings need both translatable own text and ViewScripts. The text after
        // its end tag is considered either way.
        if (own && m_settings.ViewScripts)
          addQuotedStrings(element, element.scriptCode(), BlockSite::ScriptString, {});
        addTextAfterEnd(element);
        break;
      case ElementKind::Input:
        // An image input lists only its alt text while ViewImages is on. With ViewImages off, it
        // falls through to the value branch, so its value is listed when ViewValue is on.
        if (own && asciiUpperCopy(element.inputType()) == "IMAGE" && m_settings.ViewImages)
          add(element, element.alt(), BlockSite::ImageAlt, BlockClass::ImageCaption);
        else if (own && m_settings.ViewValue)
          add(element, element.value(), BlockSite::InputValue, BlockClass::FieldValue);
        addTextAfterEnd(element);
        break;
      case ElementKind::LineBreak:
        addTextAfterEnd(element);
        break;
      case ElementKind::General:
        addGeneralElementTexts(element);
        break;
      case ElementKind::Undefined:  // only an element that is gone, which the walk never meets
        break;
    }
  }
  // What an element's name makes of it in the scan.
  enum class Role : uint8_t { Unknown, TextContainer, PageTitle, Comment, Meta, Image, Other };

  static Role roleByName(const Element& element) {
    const std::string tag = element.tagName();
    // IsTextContainer is checked first, so a name that is also the title, META or IMG takes the
    // text-container role.
    if (IsTextContainer(element)) return Role::TextContainer;
    if (IsPageTitle(element)) return Role::PageTitle;
    if (tag == "!") return Role::Comment;
    if (tag == "META") return Role::Meta;
    if (tag == "IMG") return Role::Image;
    return Role::Other;
  }

  // The role depends only on the tag name and whether the element is foreign, so it is worked out
  // once per name: a page has few names and many elements.
  Role roleOf(const Element& element) {
    const html::Node& node = element.document()->node(element.node());
    // Each name index has two slots, HTML at 2n and foreign at 2n + 1; for example, name index 3
    // on a foreign node uses slot 7. The vector grows on demand, and new slots are filled with
    // Unknown.
    const size_t key = 2 * size_t{element.document()->nameIndex(node)} + (node.foreign ? 1 : 0);
    if (key >= m_roles.size()) m_roles.resize(key + 1, Role::Unknown);
    // Unknown marks a slot not yet worked out. roleByName never returns Unknown, so each slot is
    // computed at most once.
    if (m_roles[key] == Role::Unknown) m_roles[key] = roleByName(element);
    return m_roles[key];
  }

  void addGeneralElementTexts(Element element) {
    const bool own = m_place.translateOwn;
    switch (roleOf(element)) {
      case Role::TextContainer:
        // A text container's own text counts as classic, so ViewText alone lists it.
        addTextAfterStart(element, true);
        addTextAfterEnd(element);
        break;
      case Role::PageTitle:
        // Text in all elements takes in the title, the one text of the head that shows.
        if (own && (m_settings.ViewText || m_settings.ViewAllElements))
          add(element, element.innerText(), BlockSite::PageTitle, BlockClass::RunningText);
        // The text after the title is listed only through text in all elements, since classicText
        // is false here.
        addTextAfterEnd(element, false);
        break;
      case Role::Comment:
        addTextAfterEnd(element);
        break;
      case Role::Meta:
        if (own && m_settings.ViewMeta)
          add(element, element.content(), BlockSite::MetaContent, BlockClass::HeaderEntry);
        // The same holds after a META element: its following text needs a scope that shows it.
        addTextAfterEnd(element, false);
        break;
      case Role::Image:
        if (own && m_settings.ViewImages)
          add(element, element.alt(), BlockSite::ImageAlt, BlockClass::ImageCaption);
        addTextAfterEnd(element);
        break;
      case Role::Unknown:
      case Role::Other:
        // Other and Unknown roles list running text only through text in all elements, on both
        // sides of the element.
        addTextAfterStart(element, false);
        addTextAfterEnd(element, false);
        break;
    }
  }

  void addAttributeTexts(Element element) {
    // An attribute the element lacks gives no block. A present but empty value still reaches
    // AddBlock, which drops it when normalising leaves nothing.
    for (std::string_view name : AttributeTextNames(element, m_settings.ViewValue))
      if (std::optional<std::string> value = element.attribute(name))
        AddBlock(m_list, m_browser, element, *value, BlockClass::AttributeText,
                 {BlockSite::AttributeText, 0, name}, m_settings);
  }

  // Visits the element's event attributes in table order, whatever their order in the tag.
  void addEventAttributeStrings(Element element) {
    const size_t count = element.attributeCount();
    // An element without attributes skips building the list.
    if (count == 0) return;
    std::vector<size_t> present;
    for (size_t i = 0; i < count; ++i) {
      std::string name = asciiUpperCopy(element.attributeName(i));
      // The prefix test skips the table search for the many attributes that are not event
      // handlers.
      if (!name.starts_with("ON")) continue;
      auto it = std::find(kEventAttributes.begin(), kEventAttributes.end(), name);
      if (it != kEventAttributes.end()) present.push_back(static_cast<size_t>(it - kEventAttributes.begin()));
    }
    // Sorting by table index and removing duplicates visits the handlers in table order. Each is
    // visited once, even when two attribute names in the tag upper-case to the same entry, such as
    // onclick and ONCLICK.
    std::sort(present.begin(), present.end());
    present.erase(std::unique(present.begin(), present.end()), present.end());
    for (size_t index : present) {
      std::string_view name = kEventAttributes[index];
      if (auto value = element.attribute(name))
        addQuotedStrings(element, *value, BlockSite::EventString, name);
    }
  }

  BlockList& m_list;
  BrowserView& m_browser;
  const settings::TGlobalVars& m_settings;
  // Built from the document in the constructor and queried only by placeOf.
  TextScopes m_scopes;
  Place m_place;              // of the element being visited
  std::vector<Role> m_roles;  // by tag name index, twice: HTML, then foreign
};

}  // namespace

void ScanDocument(BlockList& list, BrowserView& browser, const settings::TGlobalVars& settings) {
  list.clear();
  // AddBlock raises this count on every merge, so it has to start from 0 for each scan.
  list.setDuplicateCount(0);
  if (html::Document* document = browser.currentDocument()) {
    // Most pages list fewer rows than they have elements; room that stays unused is never touched.
    list.reserve(document->length());
    Scan(list, browser, *document, settings).run(*document);
  }
  // The listener hears scanFinished even when there is no document, in which case the list is
  // empty.
  if (list.listener()) list.listener()->scanFinished(list);
}

void AddBlock(BlockList& list, BrowserView& browser, Element element, std::string_view text,
              BlockClass blockClass, const BlockPlace& place, const settings::TGlobalVars& settings) {
  // The script kind is derived from the site alone: ScriptString means script code, EventString
  // means an event attribute, and every other site means none.
  const ScriptStringKind scriptKind = place.site == BlockSite::ScriptString ? ScriptStringKind::ScriptCode
                                      : place.site == BlockSite::EventString
                                          ? ScriptStringKind::EventAttribute
                                          : ScriptStringKind::None;
  // SkipSymbols tests the raw text before normalising, so a text with no letter or digit is
  // dropped here.
  if (settings.SkipSymbols && !HoldsLetterOrDigit(text)) return;
  std::string normalized = normalizeBlockText(text, scriptKind);
  if (normalized.empty()) return;
  TTag tag;
  tag.ElementID = element.uniqueID();
  // Inner is false only for text after the end tag; a META content or image alt block has Inner
  // true. TextSiteOf reads this flag back later.
  tag.Inner = place.site != BlockSite::TextAfterEnd;
  tag.TagName = element.tagName();
  tag.Browser = &browser;
  tag.ScriptKind = scriptKind;
  tag.Occurrence = place.occurrence;
  tag.AttrName = std::string(place.attrName);
  if (settings.ItemsFilter) {
    // With ItemsFilter on, a block whose normalised text matches an existing row joins that row
    // instead of opening a new one. The duplicate count records how many blocks were merged this
    // way.
    if (TDuplTags* group = list.FindGroupByText(normalized)) {
      list.setDuplicateCount(list.duplicateCount() + 1);
      group->AddTag(std::move(tag));
      group->Text = normalized;
      return;
    }
  }
  auto group = std::make_unique<TDuplTags>();
  group->AddTag(std::move(tag));
  // Text is copied here before normalized is moved into the row below; reversing the two would
  // leave the group's text empty.
  group->Text = normalized;
  // The group keeps a pointer to its list.
  group->ListView = &list;
  list.addRow(blockClass, std::move(normalized), std::move(group));
}

}  // namespace tolvane
