/*
 * Selects a block's text in its browser's current document so the view highlights it. SelectBlock
 * finds the element by its unique ID, asks SiteOf where the block's text lives, and select turns
 * that site into a text range. Running text gets the range of the text beside the start or end
 * tag. An image, input or attribute text gets its element's whole text. An event string falls back
 * to its element's own text site, and every other site leaves the selection as it was.
 */
#include "blocks/block_locator.h"

#include "blocks/block_site.h"
#include "blocks/browser_view.h"
#include "html/document.h"

namespace tolvane {
namespace {

using html::Adjacent;
using html::Element;

void selectAdjacent(Element element, Adjacent where) {
  html::TextRange range = element.document()->createRange();
  // The range is selected only when moving it succeeded, so an element with no adjacent text
  // leaves the current selection untouched.
  if (range.moveToAdjacentText(element, where)) range.select();
}

void selectWhole(Element element) {
  html::TextRange range = element.document()->createRange();
  range.moveToElementText(element);
  range.select();
}

void select(Element element, BlockSite site) {
  switch (site) {
    case BlockSite::TextAfterStart:
      return selectAdjacent(element, Adjacent::AfterBegin);
    case BlockSite::TextAfterEnd:
      return selectAdjacent(element, Adjacent::AfterEnd);
    case BlockSite::ImageAlt:
      if (!element.alt().empty()) selectWhole(element);
      return;
    case BlockSite::InputValue:
      if (!element.value().empty()) selectWhole(element);
      return;
    case BlockSite::AttributeText:  // the attribute shows with its element, if at all
      return selectWhole(element);
    case BlockSite::EventString:  // the view shows the handler's element by its own text
      // TextSiteOf never returns EventString, so this recursion stops after one step; for example,
      // an ONCLICK string on an image input selects the input as a whole when its alt text is not
      // empty.
      return select(element, TextSiteOf(element, true));
    case BlockSite::None:
    case BlockSite::PageTitle:
    case BlockSite::MetaContent:
    case BlockSite::ScriptString:
      return;  // the view shows none of these
  }
}

}  // namespace

void SelectBlock(const TTag& block) {
  // A block without a browser, a view without a page, or an ID the document no longer knows each
  // give an empty Element, and then nothing is selected.
  html::Document* document = block.Browser ? block.Browser->currentDocument() : nullptr;
  Element element = document ? document->elementByUniqueID(block.ElementID) : Element();
  if (element) select(element, SiteOf(block, element));
}

}  // namespace tolvane
