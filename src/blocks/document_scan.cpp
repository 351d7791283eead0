#include "blocks/document_scan.h"

#include <algorithm>
#include <array>

#include "base/ascii.h"
#include "blocks/browser_view.h"
#include "html/document.h"
#include "blocks/text_normalization.h"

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

class Scan {
 public:
  Scan(BlockList& list, BrowserView& browser, const settings::TGlobalVars& settings)
      : m_list(list), m_browser(browser), m_settings(settings) {}

  bool run(html::Document& document) {
    bool result = true;
    for (size_t i = 0; i < document.length(); ++i) {
      Element element = document.item(i);
      if (!addOwnTexts(element)) {
        result = false;
        if (m_list.listener()) m_list.listener()->scanMessage("Undefinite Element");
        continue;
      }
      if (m_settings.ViewScripts) addEventAttributeStrings(element);
    }
    return result;
  }

 private:
  void add(Element element, std::string_view text, BlockSite site, BlockClass blockClass) {
    AddBlock(m_list, m_browser, element, text, blockClass, {site, 0, {}}, m_settings);
  }

  void addTextAfterEnd(Element element) {
    if (m_settings.ViewText)
      add(element, element.adjacentText(Adjacent::AfterEnd), BlockSite::TextAfterEnd, BlockClass::RunningText);
  }

  // The strings between pairs of apostrophes, numbered from 1; an empty one uses up its number.
  void addQuotedStrings(Element element, std::string_view code, BlockSite site, std::string_view attrName) {
    int32_t occurrence = 1;
    for (size_t open = code.find('\''); open != std::string_view::npos; ++occurrence) {
      size_t close = code.find('\'', open + 1);
      std::string_view string =
          close == std::string_view::npos ? std::string_view() : code.substr(open + 1, close - open - 1);
      AddBlock(m_list, m_browser, element, string, BlockClass::ScriptString, {site, occurrence, attrName},
               m_settings);
      open = close == std::string_view::npos ? close : code.find('\'', close + 1);
    }
  }

  // Returns false for an element of undefined kind.
  bool addOwnTexts(Element element) {
    switch (element.kind()) {
      case ElementKind::Script:
        if (m_settings.ViewScripts)
          addQuotedStrings(element, element.scriptCode(), BlockSite::ScriptString, {});
        addTextAfterEnd(element);
        return true;
      case ElementKind::Input:
        if (asciiUpperCopy(element.inputType()) == "IMAGE" && m_settings.ViewImages)
          add(element, element.alt(), BlockSite::ImageAlt, BlockClass::ImageCaption);
        else if (m_settings.ViewValue)
          add(element, element.value(), BlockSite::InputValue, BlockClass::FieldValue);
        addTextAfterEnd(element);
        return true;
      case ElementKind::LineBreak:
        addTextAfterEnd(element);
        return true;
      case ElementKind::General:
        addGeneralElementTexts(element);
        return true;
      case ElementKind::Undefined:
        return false;
    }
    return false;
  }

  // What an element's name makes of it in the scan.
  enum class Role : uint8_t { Unknown, TextContainer, PageTitle, Comment, Meta, Image, Other };

  static Role roleByName(const Element& element) {
    const std::string tag = element.tagName();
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
    const size_t key = 2 * size_t{node.name} + (node.foreign ? 1 : 0);
    if (key >= m_roles.size()) m_roles.resize(key + 1, Role::Unknown);
    if (m_roles[key] == Role::Unknown) m_roles[key] = roleByName(element);
    return m_roles[key];
  }

  void addGeneralElementTexts(Element element) {
    const bool text = m_settings.ViewText;
    // A blank text makes no block: AddBlock drops what normalises to nothing.
    auto addIfNotBlank = [&](Adjacent where) {
      const BlockSite site = where == Adjacent::AfterBegin ? BlockSite::TextAfterStart : BlockSite::TextAfterEnd;
      add(element, element.adjacentText(where), site, BlockClass::RunningText);
    };
    switch (roleOf(element)) {
      case Role::TextContainer:
        if (!text) break;
        addIfNotBlank(Adjacent::AfterBegin);
        addIfNotBlank(Adjacent::AfterEnd);
        break;
      case Role::PageTitle:
        if (text) add(element, element.innerText(), BlockSite::PageTitle, BlockClass::RunningText);
        break;
      case Role::Comment:
        if (text) addIfNotBlank(Adjacent::AfterEnd);
        break;
      case Role::Meta:
        if (m_settings.ViewMeta) add(element, element.content(), BlockSite::MetaContent, BlockClass::HeaderEntry);
        break;
      case Role::Image:
        if (m_settings.ViewImages) add(element, element.alt(), BlockSite::ImageAlt, BlockClass::ImageCaption);
        if (text) addIfNotBlank(Adjacent::AfterEnd);
        break;
      case Role::Unknown:
      case Role::Other:
        break;
    }
  }

  // Visits the element's event attributes in table order, whatever their order in the tag.
  void addEventAttributeStrings(Element element) {
    const size_t count = element.attributeCount();
    if (count == 0) return;
    std::vector<size_t> present;
    for (size_t i = 0; i < count; ++i) {
      std::string name = asciiUpperCopy(element.attributeName(i));
      if (!name.starts_with("ON")) continue;
      auto it = std::find(kEventAttributes.begin(), kEventAttributes.end(), name);
      if (it != kEventAttributes.end()) present.push_back(static_cast<size_t>(it - kEventAttributes.begin()));
    }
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
  std::vector<Role> m_roles;  // by tag name index, twice: HTML, then foreign
};

}  // namespace

bool ScanDocument(BlockList& list, BrowserView& browser, const settings::TGlobalVars& settings) {
  list.clear();
  list.setDuplicateCount(0);
  bool result = true;
  if (html::Document* document = browser.currentDocument()) {
    // Most pages list fewer rows than they have elements; room that stays unused is never touched.
    list.reserve(document->length());
    result = Scan(list, browser, settings).run(*document);
  }
  if (list.listener()) list.listener()->scanFinished(list);
  return result;
}

void AddBlock(BlockList& list, BrowserView& browser, Element element, std::string_view text,
              BlockClass blockClass, const BlockPlace& place, const settings::TGlobalVars& settings) {
  const ScriptStringKind scriptKind = place.site == BlockSite::ScriptString  ? ScriptStringKind::ScriptCode
                                      : place.site == BlockSite::EventString ? ScriptStringKind::EventAttribute
                                                                             : ScriptStringKind::None;
  std::string normalized = normalizeBlockText(text, scriptKind);
  if (normalized.empty()) return;
  TTag tag;
  tag.ElementID = element.uniqueID();
  tag.Inner = place.site != BlockSite::TextAfterEnd;
  tag.TagName = element.tagName();
  tag.Browser = &browser;
  tag.ScriptKind = scriptKind;
  tag.Occurrence = place.occurrence;
  tag.AttrName = std::string(place.attrName);
  if (settings.ItemsFilter) {
    if (TDuplTags* group = list.FindGroupByText(normalized)) {
      list.setDuplicateCount(list.duplicateCount() + 1);
      group->AddTag(std::move(tag));
      group->Text = normalized;
      return;
    }
  }
  auto group = std::make_unique<TDuplTags>();
  group->AddTag(std::move(tag));
  group->Text = normalized;
  group->ListView = &list;
  list.addRow(blockClass, std::move(normalized), std::move(group));
}

}  // namespace tolvane
