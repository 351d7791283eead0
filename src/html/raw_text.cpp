/*
 * Decides whether edited code of a raw text element can be written back as it stands, and
 * otherwise where it must be broken up. codeKeepsItsEnd runs the code through the parser's own
 * tokenizer, started in the element's raw text or script data state, and looks at the first token
 * that is not a character. endTagBreaks finds each "<" that starts the element's end tag, and
 * after a comment opener each "<script" too. breakUpEndTags copies the code with a backslash after
 * each of those offsets.
 */
#include "html/raw_text.h"

#include "base/ascii.h"
#include "html/tag_traits.h"
#include "html/tokenizer.h"

namespace tolvane::html {

// Asking our own tokenizer keeps this rule the parser's own.
bool codeKeepsItsEnd(std::string_view code, std::string_view element, CodeEnd end) {
  const uint32_t traits = tagTraits(element);
  if (traits & kPlaintext) return true;  // nothing ends it
  const Tokenizer::State state =
      traits & kScriptData ? Tokenizer::State::ScriptData : Tokenizer::State::RawText;
  std::string probe(code);
  // The probe is the code followed by the element's own end tag. The element keeps its end when
  // the first token that is not a character is that end tag, starting exactly at code.size(). For
  // a page that ended the element, that token must instead be the end of file.
  if (end == CodeEnd::EndTag) probe += "</" + std::string(element) + ">";
  Tokenizer tokenizer(probe);
  tokenizer.switchTo(state);
  // With the element as the last start tag, a matching "</name" counts as an end tag and no other
  // name does.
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
  // The size check needs at least one byte after the name. So "</script" at the very end of the
  // code is not a break, because the tokenizer has not yet ended its name there.
  if (code.size() - at <= name.size() || !equalsIgnoringAsciiCase(code.substr(at, name.size()), name))
    return false;
  const char after = code[at + name.size()];
  return isHtmlSpace(after) || after == '/' || after == '>';
}

}  // namespace

bool opensScriptComment(std::string_view code, std::string_view element) {
  return element == "script" && code.find("<!--") != std::string_view::npos;
}

std::vector<size_t> endTagBreaks(std::string_view code, std::string_view element, bool commentOpener) {
  std::vector<size_t> breaks;
  for (size_t at = code.find('<'); at != std::string_view::npos; at = code.find('<', at + 1)) {
    const bool endTag = at + 1 < code.size() && code[at + 1] == '/' && nameAt(code, at + 2, element);
    if (endTag || (commentOpener && nameAt(code, at + 1, "script"))) breaks.push_back(at);
  }
  return breaks;
}

std::string breakUpEndTags(std::string_view code, std::string_view element, bool commentOpener) {
  std::string out;
  out.reserve(code.size());
  size_t copied = 0;
  for (size_t at : endTagBreaks(code, element, commentOpener)) {
    out.append(code.substr(copied, at + 1 - copied));
    out += '\\';
    copied = at + 1;
  }
  out.append(code.substr(copied));
  return out;
}

}  // namespace tolvane::html
