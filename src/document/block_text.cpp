/*
 * Finds the block's element by unique ID in its browser's current document, then reads the quoted
 * string when the block sits in script code or an event attribute, and otherwise picks the text by
 * the element's kind and tag name.
 */
#include "document/block_text.h"

#include "document/ascii.h"
#include "document/browser_view.h"
#include "document/document.h"
#include "document/write_back.h"

namespace tolvane {
namespace {

using html::Adjacent;
using html::Element;

// Nullopt when there is no code or no quoted string at that occurrence; the view points into the
// local code, so it is copied before returning.
std::optional<std::string> quoted(std::optional<std::string> code, int32_t occurrence) {
  if (!code) return std::nullopt;
  std::optional<std::string_view> string = QuotedString(*code, occurrence);
  if (!string) return std::nullopt;
  return std::string(*string);
}

// Inner reads the text right after the start tag; otherwise it reads the text after the end.
std::string adjacent(Element element, bool inner) {
  return element.adjacentText(inner ? Adjacent::AfterBegin : Adjacent::AfterEnd);
}

}  // namespace

std::optional<std::string> ReadBlockText(const TTag& block) {
  html::Document* document = block.Browser ? block.Browser->currentDocument() : nullptr;
  Element element = document ? document->elementByUniqueID(block.ElementID) : Element();
  if (!element) return std::nullopt;

  switch (block.ScriptKind) {
    case ScriptStringKind::ScriptCode:
      return quoted(element.scriptCode(), block.Occurrence);
    case ScriptStringKind::EventAttribute:
      return quoted(element.attribute(block.AttrName), block.Occurrence);
    case ScriptStringKind::None:
      break;
  }

  switch (element.kind()) {
    case html::ElementKind::Script:
      // A script's inner block is its own code, which stands for no text.
      if (block.Inner) return std::nullopt;
      return adjacent(element, false);
    case html::ElementKind::Input:
      if (!block.Inner) return adjacent(element, false);
      // The type is upper-cased first, so "image" matches too.
      return asciiUpperCopy(element.inputType()) == "IMAGE" ? element.alt() : element.value();
    case html::ElementKind::LineBreak:
      return adjacent(element, block.Inner);
    case html::ElementKind::General: {
      const std::string tag = element.tagName();
      if (tag == "TITLE") return element.innerText();
      if (tag == "META") return element.content();
      if (tag == "!" || IsTextTag(tag)) return adjacent(element, block.Inner);
      if (tag == "IMG") return block.Inner ? element.alt() : adjacent(element, false);
      return std::nullopt;
    }
    case html::ElementKind::Undefined:
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace tolvane
