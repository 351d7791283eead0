/*
 * Helpers that tests use to load pages and describe them as comparable text. outline prints the
 * node tree recursively through write. contentOf lists each element with its attributes and
 * adjacent texts. Three settings builders each start from the one before: allViews, then
 * everyFlag, then everyView. first and load give tests an element and a document to work with.
 */
#include "support/outline.h"

namespace tolvane::testing {
namespace {

// Writes one node and then, recursively, its children in document order. An element without
// children prints only its name.
void write(const html::Document& doc, html::NodeId id, std::string& out) {
  const html::Node& n = doc.node(id);
  if (n.type == html::NodeType::Text) {
    out += '"' + doc.textOf(n) + '"';
    return;
  }
  if (n.type == html::NodeType::Comment) {
    out += '!';
    return;
  }
  out += doc.upperName(n);
  const html::NodeId first = doc.firstChild(id);
  if (first == html::kNoNode) return;
  out += '(';
  // Children are joined by single spaces inside the parentheses.
  for (html::NodeId c = first; c != html::kNoNode; c = doc.node(c).nextSibling) {
    if (c != first) out += ' ';
    write(doc, c, out);
  }
  out += ')';
}

}  // namespace

std::string outline(const html::Document& document) {
  std::string out;
  // Node 0 is taken as the document's root, and its children are the top-level nodes.
  for (html::NodeId c = document.firstChild(0); c != html::kNoNode; c = document.node(c).nextSibling) {
    if (document.node(c).type == html::NodeType::Doctype) continue;
    if (!out.empty()) out += ' ';
    write(document, c, out);
  }
  return out;
}

std::string contentOf(html::Document& document) {
  // Names come as the source spells them, in the page's encoding, except that a NUL in a name has
  // become U+FFFD in UTF-8 whatever the encoding; texts and values come decoded.
  auto decodedName = [&](std::string_view name) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    std::string decoded;
    // Splits the name at each UTF-8 U+FFFD and decodes the pieces with the page's codec. The
    // replacement bytes are copied unchanged because they are already UTF-8. "a", U+FFFD, "b"
    // becomes decode("a") + U+FFFD + decode("b").
    for (size_t from = 0;;) {
      const size_t at = name.find(kReplacement, from);
      document.sourceCodec().decode(name.substr(from, at - from), decoded);
      // On the last piece at is npos, so substr has already taken the rest of the name.
      if (at == std::string_view::npos) return decoded;
      decoded += kReplacement;
      from = at + kReplacement.size();
    }
  };
  std::string out;
  for (size_t i = 0; i < document.length(); ++i) {
    html::Element e = document.item(i);
    out += decodedName(e.tagName());
    for (size_t a = 0; a < e.attributeCount(); ++a)
      out += " " + decodedName(e.attributeName(a)) + "=" + e.attribute(e.attributeName(a)).value_or("");
    out += "[" + e.adjacentText(html::Adjacent::AfterBegin) + "][" +
           e.adjacentText(html::Adjacent::AfterEnd) + "]\n";
  }
  // CR is dropped so that pages with CR LF and LF line ends compare equal.
  std::erase(out, '\r');
  return out;
}

settings::TGlobalVars allViews(bool filter) {
  settings::TGlobalVars vars;
  vars.ViewText = vars.ViewMeta = vars.ViewImages = vars.ViewValue = vars.ViewScripts = true;
  vars.ItemsFilter = filter;
  return vars;
}

settings::TGlobalVars everyFlag(bool filter) {
  settings::TGlobalVars vars = allViews(filter);
  vars.ViewAttributes = vars.ViewAllElements = vars.HonourTranslateNo = vars.SkipSymbols = true;
  return vars;
}

settings::TGlobalVars everyView(bool filter) {
  settings::TGlobalVars vars = everyFlag(filter);
  // Differs from everyFlag only in turning these two back off, so that translate="no" texts and
  // texts without letters are listed too.
  vars.HonourTranslateNo = vars.SkipSymbols = false;
  return vars;
}

html::Element first(html::Document& document, std::string_view tag) {
  for (size_t i = 0; i < document.length(); ++i)
    if (document.item(i).tagName() == tag) return document.item(i);
  // An empty Element when no element has that tag.
  return {};
}

std::unique_ptr<html::Document> load(std::string_view page) {
  return html::Document::fromBytes(std::string(page));
}

}  // namespace tolvane::testing
