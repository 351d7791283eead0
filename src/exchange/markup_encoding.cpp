#include "exchange/markup_encoding.h"

#include <algorithm>
#include <vector>

#include "html/document.h"

namespace tolvane {
namespace {

using html::Codec;

// A stretch of the markup whose characters escape otherwise than by character references.
struct CodeRun {
  size_t begin, end;
  Codec::Fallback fallback;
};

// The code of the page's scripts and style sheets, in source order, as the page's own reading
// finds it: the tree builder decides, so that a script inside SVG, which is markup, is not taken
// for code.
std::vector<CodeRun> codeRuns(std::string_view markup) {
  // The byte order mark makes the document read the program text as UTF-8, whatever it declares.
  constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
  const auto document = html::Document::fromBytes(std::string(kUtf8Bom) + std::string(markup));
  std::vector<CodeRun> runs;
  for (size_t id = 0; id < document->nodeCount(); ++id) {
    const html::Node& text = document->node(static_cast<html::NodeId>(id));
    if (text.type != html::NodeType::Text || text.textKind != html::TextKind::RawText || text.outer.empty())
      continue;
    const std::string& element = document->lowerName(document->node(text.parent));
    if (element != "script" && element != "style") continue;  // nothing escapes in the others
    runs.push_back({text.outer.begin - kUtf8Bom.size(), text.outer.end - kUtf8Bom.size(),
                    element == "script" ? Codec::Fallback::ScriptEscape : Codec::Fallback::CssEscape});
  }
  std::sort(runs.begin(), runs.end(), [](const CodeRun& a, const CodeRun& b) { return a.begin < b.begin; });
  return runs;
}

}  // namespace

void EncodeMarkup(std::string_view markup, const Codec& codec, std::string& out) {
  out.reserve(out.size() + markup.size());
  size_t cursor = 0;
  for (const CodeRun& run : codeRuns(markup)) {
    codec.encode(markup.substr(cursor, run.begin - cursor), out, Codec::Fallback::CharacterReference);
    codec.encode(markup.substr(run.begin, run.end - run.begin), out, run.fallback);
    cursor = run.end;
  }
  codec.encode(markup.substr(cursor), out, Codec::Fallback::CharacterReference);
}

}  // namespace tolvane
