#include "document/raw_text.h"

#include "document/ascii.h"
#include "document/tag_traits.h"
#include "document/tokenizer.h"

namespace tolvane::html {

// Asking our own tokenizer keeps this rule the parser's own.
bool codeKeepsItsEnd(std::string_view code, std::string_view element, CodeEnd end) {
  const uint32_t traits = tagTraits(element);
  if (traits & kPlaintext) return true;  // nothing ends it
  const Tokenizer::State state =
      traits & kScriptData ? Tokenizer::State::ScriptData : Tokenizer::State::RawText;
  std::string probe(code);
  if (end == CodeEnd::EndTag) probe += "</" + std::string(element) + ">";
  Tokenizer tokenizer(probe);
  tokenizer.switchTo(state);
  tokenizer.setLastStartTag(element);
  Token token;
  while (tokenizer.next(token) && token.type == TokenType::Character) {
  }
  if (end == CodeEnd::EndOfPage) return token.type == TokenType::EndOfFile;
  return token.type == TokenType::EndTag && token.range.begin == code.size();
}

namespace {

// A name counts only where the tokenizer ends it (white space, "/" or ">"): "</scripts" is no end tag.
bool nameAt(std::string_view code, size_t at, std::string_view name) {
  if (code.size() - at <= name.size() || !equalsIgnoringAsciiCase(code.substr(at, name.size()), name))
    return false;
  const char after = code[at + name.size()];
  return after == '\t' || after == '\n' || after == '\f' || after == '\r' || after == ' ' || after == '/' ||
         after == '>';
}

}  // namespace

// In script code after "<!--" a "<script" would make the tokenizer skip the real end tag.
std::string breakUpEndTags(std::string_view code, std::string_view element) {
  std::string out;
  out.reserve(code.size());
  const bool commentOpener = element == "script" && code.find("<!--") != std::string_view::npos;
  for (size_t i = 0; i < code.size(); ++i) {
    if (code[i] == '<' && i + 1 < code.size() && code[i + 1] == '/' && nameAt(code, i + 2, element)) {
      out += "<\\/";
      ++i;
    } else if (commentOpener && code[i] == '<' && nameAt(code, i + 1, "script")) {
      out += "<\\";
    } else {
      out += code[i];
    }
  }
  return out;
}

}  // namespace tolvane::html
