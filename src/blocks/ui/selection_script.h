#pragma once

#include <QString>

namespace tolvane::html {
class Document;
struct Selection;
}  // namespace tolvane::html

namespace tolvane::ui {

// The script expression (for the isolated world, run within withViewLookup) that makes the web
// view's DOM selection match our document's selection, scrolls it into view and gives the selected
// range's text.
//
// Nodes are found by their addresses (view_address.h), which hold where the browser's own tree
// agrees with ours; offsets are converted to UTF-16 units. If the text node is not found as such
// (the browser built that part of the page otherwise, joined or trimmed the text), the first text
// node that contains the selected text is taken.
QString selectionScript(const html::Document& document, const html::Selection& selection);

// The script that returns the text of the view's current DOM selection range ("" when none).
QString selectedTextScript();

}  // namespace tolvane::ui
