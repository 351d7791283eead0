#pragma once

#include <cstdint>

#include "blocks/text_block.h"

namespace tolvane {

// Where a block's text lives in its element. Reading, writing and selecting a block each go by
// it, so that a new kind of block is one new site.
enum class BlockSite : uint8_t {
  None,            // no text: a script's own code, or an element no longer of the block's kind
  TextAfterStart,  // the running text after the start tag
  TextAfterEnd,    // the running text after the end tag
  PageTitle,       // the page title's whole text
  MetaContent,     // a META element's content
  ImageAlt,        // the alt text of an image or an image input
  InputValue,      // an input's value
  ScriptString,    // quoted string k of the script's code
  EventString,     // quoted string k of an event attribute
  AttributeText,   // the value of a readable attribute (title, placeholder, aria-label, ...)
};

// The site of the block in its element, as the scan found it there.
BlockSite SiteOf(const TTag& block, const html::Element& element);
// The site of an element's own text (inner) or of the text after its end tag, as the classic views
// list them: SiteOf for a block that is neither a quoted string nor an attribute text, but None
// for the own text of an element they read none from (text in all elements lists it as the text
// after its start tag). The text after any element's end tag is running text.
BlockSite TextSiteOf(const html::Element& element, bool inner);

// A block's place in its element as the scan records it: the site and, for a quoted string, its
// number (from 1) and its event attribute's name.
struct BlockPlace {
  BlockSite site = BlockSite::None;
  int32_t occurrence = 0;
  std::string_view attrName;
};

}  // namespace tolvane
