#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "blocks/block_list.h"
#include "blocks/block_site.h"
#include "html/element.h"
#include "settings/settings.h"

namespace tolvane {

class BrowserView;

// Rebuilds list from the browser's current document under the view settings: walks every element
// once in document order and adds a block for each non-empty translatable text. With ItemsFilter
// on, equal texts share one row. Tells the list's listener about every row and, at the end,
// scanFinished (also when there is no document).
void ScanDocument(BlockList& list, BrowserView& browser, const settings::TGlobalVars& settings);

// Normalises text (normalizeBlockText) and, when anything is left, files a block at place in
// element for it: in the first row with the same text when ItemsFilter is on, else in a new row.
void AddBlock(BlockList& list, BrowserView& browser, html::Element element, std::string_view text,
              BlockClass blockClass, const BlockPlace& place, const settings::TGlobalVars& settings);

}  // namespace tolvane
