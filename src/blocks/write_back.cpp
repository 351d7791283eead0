#include "blocks/write_back.h"

#include <map>

#include "base/ascii.h"
#include "blocks/block_site.h"
#include "blocks/block_text.h"
#include "blocks/browser_view.h"
#include "html/document.h"
#include "blocks/text_normalization.h"

namespace tolvane {
namespace {

using html::Adjacent;
using html::Element;
using html::ElementKind;

// Where string k lies in text: the offset after its opening apostrophe and its length.
std::optional<std::pair<size_t, size_t>> findQuoted(std::string_view text, int32_t k) {
  if (k < 1) return std::nullopt;
  size_t open = std::string_view::npos;
  for (int32_t n = 0; n < 2 * k - 1; ++n) {
    open = text.find('\'', open == std::string_view::npos ? 0 : open + 1);
    if (open == std::string_view::npos) return std::nullopt;
  }
  size_t close = text.find('\'', open + 1);
  if (close == std::string_view::npos) return std::nullopt;
  return std::make_pair(open + 1, close - open - 1);
}

// The block text as the page holds it: "&nbsp" is a no-break space again.
std::string fromBlockText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 5, "&nbsp") == 0) {
      out += "\xC2\xA0";
      i += 4;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Where text holds word at i, in any case.
bool holdsAt(std::string_view text, size_t i, std::string_view word) {
  return equalsIgnoringAsciiCase(text.substr(i, word.size()), word);
}

// A script string is code: its characters are written as they are ("&nbsp" stays five
// characters). An apostrophe would end the string early and shift the numbers of the later ones.
// In script code, "</script", "<script", "<!--" and "-->" could move the element's end for the
// tokenizer; a backslash inside each leaves the string's value as it was.
std::string asScriptString(std::string_view text, ScriptStringKind kind) {
  const bool code = kind == ScriptStringKind::ScriptCode;
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') {
      out += "\\u0027";
      continue;
    }
    if (code && (holdsAt(text, i, "</script") || holdsAt(text, i, "<!--") || holdsAt(text, i, "<script"))) {
      out += '<';
      out += '\\';
      continue;
    }
    if (code && holdsAt(text, i, "-->")) {
      out += "--\\";
      i += 1;
      continue;
    }
    out += text[i];
  }
  return out;
}

// The new text with the white space that stood around the old text's core.
std::string keepLayout(std::string_view old, std::string_view core) {
  std::string_view trimmed = trimControlAndSpace(old);
  if (trimmed.empty()) return std::string(old) + std::string(core);
  size_t lead = static_cast<size_t>(trimmed.data() - old.data());
  return std::string(old.substr(0, lead)) + std::string(core) +
         std::string(old.substr(lead + trimmed.size()));
}

void selectAdjacent(Element element, Adjacent where) {
  html::TextRange range = element.document()->createRange();
  if (range.moveToAdjacentText(element, where)) range.select();
}

void writeAdjacent(Element element, Adjacent where, std::string_view text) {
  element.replaceAdjacentText(where, keepLayout(element.adjacentText(where), fromBlockText(text)));
  selectAdjacent(element, where);
}

// An image's alt text is written only where there is one; an image input's always.
void writeImageAlt(Element element, std::string_view text) {
  const std::string alt = element.alt();
  const bool image = element.kind() == ElementKind::General;
  if (image && alt.empty()) return;
  element.setAlt(keepLayout(alt, fromBlockText(text)));
  if (!image) return;
  html::TextRange range = element.document()->createRange();
  range.moveToElementText(element);
  range.select();
}

// Whether the block's current text is already listed as newText: then nothing is written, so
// that a row's own text written back changes no byte.
bool readsAs(std::string_view current, std::string_view newText, ScriptStringKind kind) {
  return normalizeBlockText(current, kind) == newText;
}

// The text that holds a block's quoted strings: the script's code or the event attribute's value.
std::optional<std::string> stringsHolder(Element element, ScriptStringKind kind, std::string_view attrName) {
  if (kind == ScriptStringKind::ScriptCode) return element.scriptCode();
  return element.attribute(attrName);
}

void setStringsHolder(Element element, ScriptStringKind kind, std::string_view attrName,
                      std::string_view code) {
  if (kind == ScriptStringKind::ScriptCode)
    element.setScriptCode(code);
  else
    element.setAttribute(attrName, code);
}

// The code keeps its layout: only the string's contents change.
std::optional<std::string> replaceScriptString(std::string_view code, std::string_view text, int32_t k,
                                               ScriptStringKind kind) {
  std::optional<std::string_view> old = QuotedString(code, k);
  if (!old) return std::nullopt;
  return ReplaceQuoted(code, keepLayout(*old, asScriptString(text, kind)), k);
}

// code with the strings whose numbers texts holds replaced, in one pass; a string that already
// reads as its new text stays as it is. nullopt when no string changed.
std::optional<std::string> replaceScriptStrings(std::string_view code,
                                                const std::map<int32_t, std::string_view>& texts,
                                                ScriptStringKind kind) {
  std::string out;
  out.reserve(code.size());
  size_t cursor = 0;
  int32_t k = 1;
  auto next = texts.begin();
  for (size_t open = code.find('\''); open != std::string_view::npos && next != texts.end(); ++k) {
    size_t close = code.find('\'', open + 1);
    if (close == std::string_view::npos) break;
    const std::string_view old = code.substr(open + 1, close - open - 1);
    if (k == next->first && !readsAs(old, next->second, kind)) {
      out.append(code, cursor, open + 1 - cursor);
      out += keepLayout(old, asScriptString(next->second, kind));
      cursor = close;
    }
    if (k == next->first) ++next;
    open = code.find('\'', close + 1);
  }
  if (cursor == 0) return std::nullopt;
  out.append(code, cursor);
  return out;
}

// Where the quoted strings of one script's code or one event attribute stand.
struct StringsPlace {
  BrowserView* browser;
  std::string elementID;
  ScriptStringKind kind;
  std::string attrName;
  auto operator<=>(const StringsPlace&) const = default;
};

}  // namespace

std::optional<std::string_view> QuotedString(std::string_view text, int32_t k) {
  auto at = findQuoted(text, k);
  if (!at) return std::nullopt;
  return text.substr(at->first, at->second);
}

std::optional<std::string> ReplaceQuoted(std::string_view text, std::string_view newString, int32_t k) {
  auto at = findQuoted(text, k);
  if (!at) return std::nullopt;
  std::string out(text);
  out.replace(at->first, at->second, newString);
  return out;
}

WriteEffect DefineTexts(const std::vector<BlockWrite>& writes) {
  // The quoted strings, by script or attribute; everything else one by one.
  std::map<StringsPlace, std::map<int32_t, std::string_view>> strings;
  WriteEffect effect = WriteEffect::None;
  for (const BlockWrite& write : writes) {
    const TTag& block = *write.block;
    if (block.ScriptKind != ScriptStringKind::None && block.Occurrence >= 1)
      strings[{block.Browser, block.ElementID, block.ScriptKind, block.AttrName}][block.Occurrence] =
          write.text;
    else if (DefineText(block, write.text) == WriteEffect::ScriptStringsMayHaveMoved)
      effect = WriteEffect::ScriptStringsMayHaveMoved;
  }
  for (const auto& [place, texts] : strings) {
    html::Document* document = place.browser ? place.browser->currentDocument() : nullptr;
    Element element = document ? document->elementByUniqueID(place.elementID) : Element();
    if (!element) continue;
    effect = WriteEffect::ScriptStringsMayHaveMoved;
    if (std::optional<std::string> code = stringsHolder(element, place.kind, place.attrName))
      if (auto changed = replaceScriptStrings(*code, texts, place.kind))
        setStringsHolder(element, place.kind, place.attrName, *changed);
  }
  return effect;
}

WriteEffect DefineText(const TTag& block, std::string_view newText) {
  html::Document* document = block.Browser ? block.Browser->currentDocument() : nullptr;
  if (!document) return WriteEffect::None;
  Element element = document->elementByUniqueID(block.ElementID);
  if (!element) return WriteEffect::None;
  const BlockSite site = SiteOf(block, element);
  const WriteEffect effect = site == BlockSite::ScriptString || site == BlockSite::EventString
                                 ? WriteEffect::ScriptStringsMayHaveMoved
                                 : WriteEffect::None;
  if (std::optional<std::string> current = ReadBlockText(block);
      current && readsAs(*current, newText, block.ScriptKind))
    return effect;

  switch (site) {
    case BlockSite::None:
      break;
    case BlockSite::TextAfterStart:
      writeAdjacent(element, Adjacent::AfterBegin, newText);
      break;
    case BlockSite::TextAfterEnd:
      writeAdjacent(element, Adjacent::AfterEnd, newText);
      break;
    case BlockSite::PageTitle:
      element.setTextContent(keepLayout(element.innerText(), fromBlockText(newText)));
      break;
    case BlockSite::MetaContent:
      element.setContent(keepLayout(element.content(), fromBlockText(newText)));
      break;
    case BlockSite::ImageAlt:
      writeImageAlt(element, newText);
      break;
    case BlockSite::InputValue:
      element.setValue(keepLayout(element.value(), fromBlockText(newText)));
      break;
    case BlockSite::AttributeText:
      if (std::optional<std::string> value = element.attribute(block.AttrName))
        element.setAttribute(block.AttrName, keepLayout(*value, fromBlockText(newText)));
      break;
    case BlockSite::ScriptString:
    case BlockSite::EventString:
      if (std::optional<std::string> code = stringsHolder(element, block.ScriptKind, block.AttrName))
        if (auto changed = replaceScriptString(*code, newText, block.Occurrence, block.ScriptKind))
          setStringsHolder(element, block.ScriptKind, block.AttrName, *changed);
      break;
  }
  return effect;
}

}  // namespace tolvane
