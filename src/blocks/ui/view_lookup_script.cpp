/*
 * Wraps a caller's script expression in a self-invoking function that first defines the lookup
 * helpers, so the expression can call findElement and findText. The cache of elements with
 * children is kept on window, so later scripts on the same page reuse it and rebuild it for a tag
 * only when that tag's element count changes. The toJson overloads build the objects those helpers
 * read: tag, ordinal and count for an element, and text, anchor and offset for a text node.
 */
#include "blocks/ui/view_lookup_script.h"

namespace tolvane::ui {

// The expression is inserted as code in place of %1, and its value is what the outer function
// returns. In findText, the walker starts at the anchor and steps offset + 1 times, so offset 0
// gives the first text node after the anchor in document order and offset 2 the third. A node
// whose data differs from the address's text, after line-end and leading-newline adjustment, gives
// null.
QString withViewLookup(const QString& expression) {
  return QStringLiteral(R"JS((function () {
  var lines = function (text) { return text.replace(/\r\n?/g, '\n'); };
  // The parser drops a newline that opens a PRE, LISTING or TEXTAREA.
  var opensBlock = function (node) {
    var parent = node.parentNode;
    return parent && parent.firstChild === node && /^(PRE|LISTING|TEXTAREA)$/.test(parent.nodeName.toUpperCase());
  };
  var viewText = function (node, text) {
    text = lines(text);
    return text[0] === '\n' && opensBlock(node) ? text.substring(1) : text;
  };
  // Only HTML elements are counted, as on our side: an SVG element may share a tag name.
  var named = function (tag) {
    return document.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', tag.toLowerCase());
  };
  var findElement = function (address) {
    var all = named(address.tag);
    return address.tag && all.length === address.count ? all[address.ordinal] : null;
  };
  // Tag → its elements with children, kept while the page is on view: with the page's scripts off,
  // only ours change it, and they change texts and attributes, or add an element (which the
  // number of all elements of the name tells).
  var withChildren = window.tolvaneWithChildren || (window.tolvaneWithChildren = {});
  var findAnchor = function (address) {
    var all = named(address.tag), known = withChildren[address.tag];
    if (!known || known.total !== all.length) {
      known = withChildren[address.tag] = { total: all.length, list: [] };
      for (var i = 0; i < all.length; ++i) if (all[i].firstChild) known.list.push(all[i]);
    }
    return known.list.length === address.count ? known.list[address.ordinal] : null;
  };
  var findText = function (address) {
    var anchor = address.anchor.tag ? findAnchor(address.anchor) : document;
    if (!anchor) return null;
    var walker = document.createTreeWalker(document, NodeFilter.SHOW_TEXT);
    walker.currentNode = anchor;
    var node = null;
    for (var i = 0; i <= address.offset; ++i) node = walker.nextNode();
    return node && node.data === viewText(node, address.text) ? node : null;
  };
  return (%1);
})())JS")
      .arg(expression);
}

// ordinal and count are cast to qint64 so QJsonValue holds them as integers; findElement compares
// count with the page's number of HTML elements of that tag and picks by ordinal only when they
// match.
QJsonObject toJson(const html::ElementAddress& address) {
  return {{"tag", QString::fromStdString(address.tag)},
          {"ordinal", static_cast<qint64>(address.ordinal)},
          {"count", static_cast<qint64>(address.count)}};
}

// anchor nests an element address, and an empty tag there makes findText start from the document;
// offset counts text nodes after the anchor.
QJsonObject toJson(const html::TextAddress& address) {
  return {{"text", QString::fromStdString(address.text)},
          {"anchor", toJson(address.anchor)},
          {"offset", static_cast<qint64>(address.offset)}};
}

}  // namespace tolvane::ui
