#include "exchange/markup_encoding.h"

#include "document/tag_traits.h"
#include "document/tokenizer.h"

namespace tolvane {
namespace {

using html::Codec;
using html::Tokenizer;

// The tokenizer state the text after a start tag is read in, and how that text escapes a character.
struct ContentOf {
  Tokenizer::State state = Tokenizer::State::Data;
  Codec::Fallback fallback = Codec::Fallback::CharacterReference;
};

ContentOf contentOf(const std::string& tag) {
  const uint32_t traits = html::tagTraits(tag);
  if (traits & html::kScriptData) return {Tokenizer::State::ScriptData, Codec::Fallback::ScriptEscape};
  if (traits & html::kRawText)
    return {Tokenizer::State::RawText,
            tag == "style" ? Codec::Fallback::CssEscape : Codec::Fallback::CharacterReference};
  if (traits & html::kRcData) return {Tokenizer::State::RcData};
  if (traits & html::kPlaintext) return {Tokenizer::State::Plaintext};
  return {};
}

}  // namespace

void EncodeMarkup(std::string_view markup, const Codec& codec, std::string& out) {
  out.reserve(out.size() + markup.size());
  // Runs of one fallback are converted together: the conversions are as few as the contexts.
  size_t runStart = 0;
  Codec::Fallback runFallback = Codec::Fallback::CharacterReference;
  auto continueRunAt = [&](size_t at, Codec::Fallback fallback) {
    if (fallback == runFallback) return;
    codec.encode(markup.substr(runStart, at - runStart), out, runFallback);
    runStart = at;
    runFallback = fallback;
  };

  Tokenizer tokenizer(markup);
  html::Token token;
  Codec::Fallback textFallback = Codec::Fallback::CharacterReference;
  while (tokenizer.next(token) && token.type != html::TokenType::EndOfFile) {
    continueRunAt(token.range.begin, token.type == html::TokenType::Character
                                         ? textFallback
                                         : Codec::Fallback::CharacterReference);
    if (token.type == html::TokenType::StartTag) {
      const ContentOf content = contentOf(token.name);
      textFallback = content.fallback;
      if (content.state != Tokenizer::State::Data) {
        tokenizer.switchTo(content.state);
        tokenizer.setLastStartTag(token.name);
      }
    } else if (token.type == html::TokenType::EndTag) {
      textFallback = Codec::Fallback::CharacterReference;
    }
  }
  codec.encode(markup.substr(runStart), out, runFallback);
}

}  // namespace tolvane
