/*
 * Reads a block's current text back from the live document. BlockTextReader::read resolves the
 * element, asks SiteOf for the site and reads the matching property. Script and event strings go
 * through holder instead. holder caches one entry per browser, element, script kind and attribute
 * name, holding the code and the offsets of its quoted strings, so later strings of the same code
 * reuse one pass. ReadBlockText builds a fresh reader on each call, so nothing is cached between
 * calls.
 */
#include "blocks/block_text.h"

#include "blocks/block_site.h"
#include "blocks/browser_view.h"
#include "html/document.h"

namespace tolvane {
namespace {

using html::Adjacent;
using html::Element;

// The strings between pairs of apostrophes, as the scan numbers them: string k between
// apostrophes 2k - 1 and 2k.
std::vector<std::pair<size_t, size_t>> quotedStrings(std::string_view code) {
  // Apostrophes are paired left to right with no escape handling, and a final unmatched one is
  // dropped. For the code f('a','b') the pairs are offset 3, length 1 and offset 7, length 1.
  std::vector<std::pair<size_t, size_t>> strings;
  for (size_t open = code.find('\''); open != std::string_view::npos;) {
    const size_t close = code.find('\'', open + 1);
    if (close == std::string_view::npos) break;
    strings.emplace_back(open + 1, close - open - 1);
    open = code.find('\'', close + 1);
  }
  return strings;
}

}  // namespace

std::optional<std::string> ReadBlockText(const TTag& block) {
  return BlockTextReader().read(block);
}

const BlockTextReader::Holder& BlockTextReader::holder(const TTag& block) {
  HolderKey key{block.Browser, block.ElementID, block.ScriptKind, block.AttrName};
  auto found = m_holders.find(key);
  if (found != m_holders.end()) return found->second;
  Holder holder;
  html::Document* document = block.Browser ? block.Browser->currentDocument() : nullptr;
  // When the element is gone, the holder is still cached, with no code and no strings, so every
  // occurrence from it reads as nullopt.
  if (Element element = document ? document->elementByUniqueID(block.ElementID) : Element())
    holder.code = block.ScriptKind == ScriptStringKind::ScriptCode ? element.scriptCode()
                                                                   : element.attribute(block.AttrName);
  if (holder.code) holder.strings = quotedStrings(*holder.code);
  // std::map keeps its nodes in place when others are inserted, so the returned reference stays
  // valid while later holders are added.
  return m_holders.emplace(std::move(key), std::move(holder)).first->second;
}

std::optional<std::string> BlockTextReader::read(const TTag& block) {
  html::Document* document = block.Browser ? block.Browser->currentDocument() : nullptr;
  Element element = document ? document->elementByUniqueID(block.ElementID) : Element();
  if (!element) return std::nullopt;

  switch (SiteOf(block, element)) {
    case BlockSite::None:
      return std::nullopt;
    case BlockSite::TextAfterStart:
      return element.adjacentText(Adjacent::AfterBegin);
    case BlockSite::TextAfterEnd:
      return element.adjacentText(Adjacent::AfterEnd);
    case BlockSite::PageTitle:
      return element.innerText();
    case BlockSite::MetaContent:
      return element.content();
    case BlockSite::ImageAlt:
      return element.alt();
    case BlockSite::InputValue:
      return element.value();
    case BlockSite::AttributeText:
      return element.attribute(block.AttrName);
    case BlockSite::ScriptString:
    case BlockSite::EventString: {
      const Holder& strings = holder(block);
      // Occurrence counts from 1: 0, a negative number, or 3 in code with only two strings all
      // give nullopt.
      if (block.Occurrence < 1 || static_cast<size_t>(block.Occurrence) > strings.strings.size())
        return std::nullopt;
      const auto [offset, length] = strings.strings[static_cast<size_t>(block.Occurrence) - 1];
      // strings is non-empty only when code was read, so code holds a value here.
      return strings.code->substr(offset, length);
    }
  }
  return std::nullopt;
}

}  // namespace tolvane
