/*
 * Supplies the page script and the JSON arguments it reads, so that the web view's isolated world
 * can locate our nodes from their addresses. The script's field names (tag, ordinal, count, text,
 * anchor, offset) must match the keys the toJson overloads write. A text address nests its
 * anchor's element address, so findText passes it straight to findElement.
 */
#include "document/ui/view_lookup_script.h"

namespace tolvane::ui {

QString viewLookupFunctions() {
  // findElement gathers the XHTML-namespace elements with the lowercased tag and trusts ordinal
  // only when the total matches count. findText begins the walk at its anchor and calls nextNode
  // offset+1 times: offset 2 gives the third text node after the anchor in document order.
  return QStringLiteral(R"JS(
  var lines = function (text) { return text.replace(/\r\n?/g, '\n'); };
  var findElement = function (address) {
    // Only HTML elements are counted, as on our side: an SVG element may share a tag name.
    var named = document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', address.tag.toLowerCase());
    return address.tag && named.length === address.count ? named[address.ordinal] : null;
  };
  var findText = function (address) {
    var anchor = address.anchor.tag ? findElement(address.anchor) : document;
    if (!anchor) return null;
    var walker = document.createTreeWalker(document, NodeFilter.SHOW_TEXT);
    walker.currentNode = anchor;
    var node = null;
    for (var i = 0; i <= address.offset; ++i) node = walker.nextNode();
    return node && node.data === lines(address.text) ? node : null;
  };
)JS");
}

QJsonObject toJson(const html::ElementAddress& address) {
  // Sizes go out as qint64, the integer type QJsonValue takes.
  return {{"tag", QString::fromStdString(address.tag)},
          {"ordinal", static_cast<qint64>(address.ordinal)},
          {"count", static_cast<qint64>(address.count)}};
}

QJsonObject toJson(const html::TextAddress& address) {
  // The anchor becomes a nested object, in the same form that findElement reads.
  return {{"text", QString::fromStdString(address.text)},
          {"anchor", toJson(address.anchor)},
          {"offset", static_cast<qint64>(address.offset)}};
}

}  // namespace tolvane::ui
