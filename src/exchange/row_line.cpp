#include "exchange/row_line.h"

#include <optional>

#include "blocks/block_site.h"
#include "blocks/block_text.h"
#include "blocks/browser_view.h"
#include "html/document.h"
#include "blocks/text_normalization.h"

namespace tolvane {
namespace {

// Whether the text node reads references: all but raw text (PLAINTEXT) and CDATA sections.
ExchangeContext textContext(const html::Document& document, html::NodeId text) {
  if (text == html::kNoNode || document.node(text).type != html::NodeType::Text) return ExchangeContext::Markup;
  const html::TextKind kind = document.node(text).textKind;
  return kind == html::TextKind::RawText || kind == html::TextKind::CData ? ExchangeContext::Verbatim
                                                                          : ExchangeContext::Markup;
}

// Where the block's text stands: script code is taken as it is, everything else as markup reads it.
ExchangeContext contextOf(const TTag& block) {
  html::Document* document = block.Browser ? block.Browser->currentDocument() : nullptr;
  html::Element element = document ? document->elementByUniqueID(block.ElementID) : html::Element();
  if (!element) return ExchangeContext::Markup;
  const html::Node& node = document->node(element.node());
  switch (SiteOf(block, element)) {
    case BlockSite::ScriptString:
      return ExchangeContext::Verbatim;
    case BlockSite::TextAfterStart:
      return textContext(*document, document->firstChild(element.node()));
    case BlockSite::TextAfterEnd:
      return textContext(*document, node.nextSibling);
    case BlockSite::None:
    case BlockSite::PageTitle:
    case BlockSite::MetaContent:
    case BlockSite::ImageAlt:
    case BlockSite::InputValue:
    case BlockSite::AttributeText:
    case BlockSite::EventString:
      return ExchangeContext::Markup;
  }
  return ExchangeContext::Markup;
}

bool encodingHolds(const html::Codec& encoding, std::string_view text) {
  std::string bytes, decoded;
  encoding.encode(text, bytes, html::Codec::Fallback::CharacterReference);
  encoding.decode(bytes, decoded);
  return decoded == text;
}

// The text as one line of the text file: line ends, and NULs, at which the file's reading ends,
// become spaces.
std::string asOneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  return text;
}

}  // namespace

RowLine MakeRowLine(const TDuplTags& group, BlockTextReader& texts, const html::Codec& pageEncoding) {
  RowLine row;
  std::optional<std::string> line;
  std::optional<std::string> firstText;  // shown when no line carries any block
  for (size_t i = 0; i < group.Count(); ++i) {
    const TTag& block = group.GetTag(i);
    const std::optional<std::string> text = texts.read(block);
    if (!text) continue;
    const std::string_view trimmed = trimControlAndSpace(*text);
    if (!firstText) firstText = std::string(trimmed);
    const ExchangeContext context = contextOf(block);
    if (context == ExchangeContext::Verbatim && !encodingHolds(pageEncoding, trimmed)) continue;
    if (trimmed.find('\0') != std::string_view::npos) continue;  // no line can hold a NUL
    const std::optional<std::string> written = ExchangeText(trimmed, context);
    if (written && !line) line = written;
    if (written && *written == *line) row.carriedBlocks.push_back(i);
  }
  row.text = line ? std::move(*line) : asOneLine(firstText.value_or(group.Text));
  if (row.carriedBlocks.size() < group.Count())
    row.carried = row.carriedBlocks.empty() ? RowCarried::Not : RowCarried::InPart;
  return row;
}

}  // namespace tolvane
