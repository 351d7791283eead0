#pragma once

#include <QJsonObject>
#include <QString>

#include "html/view_address.h"

namespace tolvane::ui {

// Script functions for the isolated world that find our nodes in the web view's page by their
// addresses (view_address.h) and check what they find:
//   lines(text)            text with its line ends as the browser's parser gives them
//   viewText(node, text)   text as the browser's parser gives it in node: its line ends, and
//                          without the newline that opens a PRE
//   findElement(address)   the element (all counted), or null when the page holds another number
//   findText(address)      the text node, or null when its anchor is not found or the node there
//                          holds another text
// Finding a text costs a walk from its anchor to the node, and once per page a pass over the
// elements of the anchor's name; never a walk over the page.
//
// The script that evaluates expression with these functions at hand; the expressions of one
// script share what the functions gather.
QString withViewLookup(const QString& expression);

// The addresses in the form these functions take.
QJsonObject toJson(const html::ElementAddress& address);
QJsonObject toJson(const html::TextAddress& address);

}  // namespace tolvane::ui
