/*
 * Builds the scripts that show a document selection in the web view and read the view's selection
 * back. selectionScript turns a text or element selection into a JSON target that addresses nodes
 * as the view lookup script expects, with text offsets converted from UTF-8 bytes to UTF-16 units.
 * It splices that target into kScript, which selects the range, styles it and scrolls it into
 * view. Node ids outside the document leave the target as kind none, which the script answers with
 * an empty string.
 */
#include "blocks/ui/selection_script.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

#include "html/document.h"
#include "blocks/ui/view_lookup_script.h"
#include "html/view_address.h"

namespace tolvane::ui {
namespace {

using html::Document;

int utf16Length(std::string_view utf8) {
  // JavaScript offsets count UTF-16 units: "é" is two UTF-8 bytes but one unit, and an emoji is
  // four bytes but two units.
  return static_cast<int>(QString::fromUtf8(utf8).size());
}

QJsonObject textTarget(const Document& document, const html::TextPoint& start, const html::TextPoint& end) {
  const html::TextAddress address = html::textAddresses(document, {start.textNode}).front();
  const std::string_view text = address.text;
  // Offsets are clamped into the text: start is at most its length, and end lies between start and
  // the length. A selection that spans nodes is cut at the end of the first text node; for a
  // 10-byte text whose end lies in another node, to is 10.
  const size_t from = std::min<size_t>(start.offset, text.size());
  const size_t to =
      end.textNode == start.textNode ? std::clamp<size_t>(end.offset, from, text.size()) : text.size();
  return {{"kind", "text"},
          {"address", toJson(address)},
          {"start", utf16Length(text.substr(0, from))},
          {"end", utf16Length(text.substr(0, to))},
          {"selected", QString::fromUtf8(text.substr(from, to - from))}};
}

QJsonObject elementTarget(const Document& document, html::NodeId element) {
  return {{"kind", "element"}, {"element", toJson(html::elementAddresses(document, {element}).front())}};
}

// The script returns the selected text as the view holds it, or an empty string when the target
// cannot be placed; the style element is added once per page and found again by its id.
constexpr char kScript[] = R"JS(
(function (target) {
  if (!document.getElementById('tolvane-selection-style')) {
    var style = document.createElement('style');
    style.id = 'tolvane-selection-style';
    style.textContent = '::selection { background: #3875d7; color: #fff; }';
    (document.head || document.documentElement).appendChild(style);
  }
  var selection = window.getSelection();
  selection.removeAllRanges();
  var range = document.createRange();
  if (target.kind === 'element') {
    // Where the page holds another number of them, the one at the ordinal is the best guess.
    var element = findElement(target.element) ||
                  document.getElementsByTagName(target.element.tag)[target.element.ordinal];
    if (!element) return '';
    range.selectNode(element);
  } else if (target.kind === 'text') {
    var node = findText(target.address), start = target.start, end = target.end;
    if (node && node.data.length < lines(target.address.text).length) {  // the parser dropped a newline
      start = Math.max(start - 1, 0);
      end = Math.max(end - 1, 0);
    }
    if (!node && target.selected) {
      // The browser built this part of the page otherwise: the first text holding the selected text.
      // No filter function: calling one per node costs several times the walk itself.
      var code = /^(SCRIPT|STYLE|XMP|IFRAME|NOEMBED|NOFRAMES|PLAINTEXT)$/;
      var walker = document.createTreeWalker(document, NodeFilter.SHOW_TEXT);
      for (var n = walker.nextNode(); n && !node; n = walker.nextNode()) {
        var at = n.data.indexOf(target.selected);
        if (at < 0 || (n.parentNode && code.test(n.parentNode.nodeName.toUpperCase()))) continue;
        node = n;
        start = at;
        end = at + target.selected.length;
      }
    }
    if (!node) return '';
    range.setStart(node, start);
    range.setEnd(node, end);
  } else {
    return '';
  }
  selection.addRange(range);
  var box = range.getBoundingClientRect();
  if (box.top < 0 || box.bottom > window.innerHeight || box.left < 0 || box.right > window.innerWidth)
    window.scrollBy(box.left - window.innerWidth / 2, box.top - window.innerHeight / 2);
  return range.toString();
})(%1)
)JS";

}  // namespace

QString selectionScript(const Document& document, const html::Selection& selection) {
  QJsonObject target{{"kind", "none"}};
  // Both ends must lie within the node count, or the target stays kind none.
  if (selection.kind == html::Selection::Kind::Text && selection.start.textNode < document.nodeCount() &&
      selection.end.textNode < document.nodeCount())
    target = textTarget(document, selection.start, selection.end);
  else if (selection.kind == html::Selection::Kind::Element && selection.element < document.nodeCount())
    target = elementTarget(document, selection.element);
  return QString::fromLatin1(kScript).arg(
      QString::fromUtf8(QJsonDocument(target).toJson(QJsonDocument::Compact)));
}

QString selectedTextScript() {
  return QStringLiteral(
      "(function () { var s = window.getSelection(); return s.rangeCount ? s.getRangeAt(0).toString() : ''; "
      "})()");
}

}  // namespace tolvane::ui
