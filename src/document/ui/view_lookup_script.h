#pragma once

#include <QJsonObject>
#include <QString>

#include "document/view_address.h"

namespace tolvane::ui {

// Script functions for the isolated world that find our nodes in the web view's page by their
// addresses (view_address.h) and check what they find, to be placed at the start of a script's
// function body:
//   lines(text)            text with its line ends as the browser's parser gives them
//   findElement(address)   the element, or null when the page holds another number of them
//   findText(address)      the text node, or null when its anchor is not found or the node there
//                          holds another text
// Each costs a walk from the anchor to the node, not over the page.
QString viewLookupFunctions();

// The addresses in the form these functions take.
QJsonObject toJson(const html::ElementAddress& address);
QJsonObject toJson(const html::TextAddress& address);

}  // namespace tolvane::ui
