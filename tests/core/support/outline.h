#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "html/document.h"
#include "settings/settings.h"

namespace tolvane::testing {

// The document's tree in a compact notation: TAG(children) for elements, "text" for text nodes,
// ! for comments; the DOCTYPE is left out. Example: HTML(HEAD BODY(P("a" B("b")))).
std::string outline(const html::Document& document);

// What a page says, element by element: tag, attributes and adjacent texts, decoded (CR dropped),
// for comparing pages that must read the same whatever their markup.
std::string contentOf(html::Document& document);

// Settings with every classic view flag on.
settings::TGlobalVars allViews(bool filter = false);
// Settings with every flag that decides which texts are listed on: the classic views, attribute
// texts, text in all elements, translate="no" honoured and texts without letters skipped.
settings::TGlobalVars everyFlag(bool filter = false);
// Settings that list the most: every view, and nothing left out (translate="no", symbols).
settings::TGlobalVars everyView(bool filter = false);

// The first element with the given upper-case tag name, or an empty element.
html::Element first(html::Document& document, std::string_view tag);

// Loads a page from a string.
std::unique_ptr<html::Document> load(std::string_view page);

}  // namespace tolvane::testing
