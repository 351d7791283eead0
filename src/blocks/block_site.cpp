/*
 * Decides where in its element a block's text lives. SiteOf looks at the block's script kind
 * first, then at whether it names an attribute, and only then asks TextSiteOf. TextSiteOf picks
 * the site from the element's kind, the inner flag and, for general elements, the tag name.
 */
#include "blocks/block_site.h"

#include "base/ascii.h"

namespace tolvane {

BlockSite SiteOf(const TTag& block, const html::Element& element) {
  switch (block.ScriptKind) {
    case ScriptStringKind::ScriptCode:
      return BlockSite::ScriptString;
    case ScriptStringKind::EventAttribute:
      return BlockSite::EventString;
    case ScriptStringKind::None:
      break;
  }
  if (!block.AttrName.empty()) return BlockSite::AttributeText;
  const BlockSite site = TextSiteOf(element, block.Inner);
  // Text in all elements lists the own text of elements that the classic sites read none from.
  if (site == BlockSite::None && element.kind() == html::ElementKind::General)
    return BlockSite::TextAfterStart;
  return site;
}

BlockSite TextSiteOf(const html::Element& element, bool inner) {
  // Only the line-break case uses this; for example, a line break with inner false gives
  // TextAfterEnd.
  const BlockSite adjacent = inner ? BlockSite::TextAfterStart : BlockSite::TextAfterEnd;
  switch (element.kind()) {
    case html::ElementKind::Script:
      return inner ? BlockSite::None : BlockSite::TextAfterEnd;
    case html::ElementKind::Input:
      if (!inner) return BlockSite::TextAfterEnd;
      // The input type is compared upper-cased, so type="image" and type="Image" both give
      // ImageAlt, and any other type reads the value.
      return asciiUpperCopy(element.inputType()) == "IMAGE" ? BlockSite::ImageAlt : BlockSite::InputValue;
    case html::ElementKind::LineBreak:
      return adjacent;
    case html::ElementKind::General: {
      if (!inner) return BlockSite::TextAfterEnd;
      if (IsPageTitle(element)) return BlockSite::PageTitle;
      const std::string tag = element.tagName();
      if (tag == "META") return BlockSite::MetaContent;
      if (tag == "IMG") return BlockSite::ImageAlt;
      // A comment element (tag "!") reads the text after its start tag like a text container does;
      // any other general tag has no own site.
      return tag == "!" || IsTextContainer(element) ? BlockSite::TextAfterStart : BlockSite::None;
    }
    case html::ElementKind::Undefined:
      return BlockSite::None;
  }
  return BlockSite::None;
}

}  // namespace tolvane
