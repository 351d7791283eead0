/*
 * Implements the HTML tokenizer's state machine. Each call to step() makes one state transition,
 * and many states jump over whole runs at once with memchr or scanFrom. next() keeps calling
 * step() until something can be handed out. It gives a pending text run before the markup token
 * that ended it, and gives one EndOfFile token at the end. Tokens carry source ranges instead of
 * decoded text: text comes out as a range plus a TextKind for decodeText, and only tag names and
 * DOCTYPE parts are decoded here. The tree builder steers the machine between calls to next() with
 * switchTo, setLastStartTag and setCDataAllowed.
 */
#include "html/tokenizer.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_set>

#include "base/ascii.h"

namespace tolvane::html {

namespace {

// -1 differs from every byte value 0..255 that current() returns.
constexpr int kEndOfInput = -1;

// Tag, attribute and DOCTYPE names as the standard keeps them: ASCII lower case, NUL as U+FFFD.
void appendFoldedName(std::string& out, std::string_view raw) {
  // Each byte is folded separately: NUL becomes U+FFFD and every other byte goes through
  // asciiLower.
  for (char c : raw) {
    if (c == '\0')
      out += "\xEF\xBF\xBD";
    else
      out += asciiLower(c);
  }
}

// The first offset from `from` on whose byte stop() holds, or the size of source.
template <typename Stop>
uint32_t scanFrom(std::string_view source, uint32_t from, Stop stop) {
  while (from < source.size() && !stop(static_cast<unsigned char>(source[from]))) ++from;
  // Returns the offset of the first stop byte, or the source size when there is none.
  return from;
}

// Clears every field. The Token objects are swapped back and forth in next(), so a reused token
// must carry nothing over from its last use.
void resetToken(Token& token, TokenType type) {
  token.type = type;
  token.range = {};
  token.name.clear();
  token.attributes.clear();
  token.selfClosing = false;
  token.data = {};
  token.textKind = TextKind::Data;
  token.doctypeName.reset();
  token.publicId.reset();
  token.systemId.reset();
  token.forceQuirks = false;
}

// Up to this many attributes a duplicate is found by comparing with each earlier one; past it by
// a hash set, so that a tag with thousands of attributes stays linear.
constexpr size_t kAttributeScanLimit = 8;

}  // namespace

// The state machine behind Tokenizer; kept out of the header so that the header shows the API only.
struct Tokenizer::Impl {
  // Every state of the standard's tokenizer (State names the few a consumer switches to). The
  // character reference states are missing: references are resolved later, by decodeText().
  // clang-format off
  enum class InnerState : uint8_t {
    Data, RcData, RawText, ScriptData, Plaintext,
    TagOpen, EndTagOpen, TagName,
    TextLessThanSign, TextEndTagOpen, TextEndTagName,  // RCDATA and RAWTEXT; the end tag ones for script data too
    ScriptDataLessThanSign, ScriptDataEscapeStart, ScriptDataEscapeStartDash,
    ScriptDataEscaped, ScriptDataEscapedDash, ScriptDataEscapedDashDash, ScriptDataEscapedLessThanSign,
    ScriptDataDoubleEscapeStart, ScriptDataDoubleEscaped, ScriptDataDoubleEscapedDash,
    ScriptDataDoubleEscapedDashDash, ScriptDataDoubleEscapedLessThanSign, ScriptDataDoubleEscapeEnd,
    BeforeAttributeName, AttributeName, AfterAttributeName, BeforeAttributeValue,
    AttributeValueDoubleQuoted, AttributeValueSingleQuoted, AttributeValueUnquoted, AfterAttributeValueQuoted,
    SelfClosingStartTag, BogusComment, MarkupDeclarationOpen,
    CommentStart, CommentStartDash, Comment, CommentLessThanSign, CommentLessThanSignBang,
    CommentLessThanSignBangDash, CommentLessThanSignBangDashDash, CommentEndDash, CommentEnd, CommentEndBang,
    Doctype, BeforeDoctypeName, DoctypeName, AfterDoctypeName,
    AfterDoctypePublicKeyword, BeforeDoctypePublicIdentifier,
    DoctypePublicIdentifierDoubleQuoted, DoctypePublicIdentifierSingleQuoted, AfterDoctypePublicIdentifier,
    BetweenDoctypePublicAndSystemIdentifiers, AfterDoctypeSystemKeyword, BeforeDoctypeSystemIdentifier,
    DoctypeSystemIdentifierDoubleQuoted, DoctypeSystemIdentifierSingleQuoted, AfterDoctypeSystemIdentifier,
    BogusDoctype, CDataSection,
  };
  // clang-format on

  Impl(std::string_view source, uint32_t start);
  // Fills token with the next token. Returns false only after the EndOfFile token has been given.
  bool next(Token& token);
  void switchTo(State state);

  // Makes one transition of the current state. It may add text, finish a token, or reach the end.
  void step();
  uint32_t inputEnd() const;
  int current() const;          // the byte at m_pos, or -1 at the end of input
  uint32_t find(char c) const;  // the next c from m_pos on, or inputEnd()
  // Consumes consumed bytes, one by default, and then changes state.
  void moveTo(InnerState state, uint32_t consumed = 1);
  // Changes state without consuming anything, so the next step reads the same byte again in the
  // new state.
  void reconsumeIn(InnerState state);
  void emitCurrentAndMoveTo(InnerState state);
  void textUpToLessThanSign(InnerState lessThanSignState);
  void escapedLessThanSign();

  void addText(uint32_t begin, uint32_t end);
  void endTextRun();
  void giveText(Token& token);
  void reachEnd();

  void beginTag(TokenType type);
  void beginAttribute();
  void finishAttribute();
  bool isDuplicateOfEarlierAttribute();
  void setAttributeValueEnd(uint32_t end, uint32_t wholeEnd);
  void emitTag();
  bool isAppropriateEndTag() const;
  bool bufferIsScript() const;

  void beginComment(uint32_t dataBegin);
  void emitComment(uint32_t dataEnd);
  void readCDataSection();

  void beginDoctype();
  void emitDoctype();
  void emitDoctypeAtEnd();
  void beginIdentifier(std::optional<SourceRange>& identifier, InnerState quotedState);
  void beforeIdentifier(std::optional<SourceRange>& identifier, InnerState afterWhitespace,
                        InnerState doubleQuoted, InnerState singleQuoted);
  void inQuotedIdentifier(std::optional<SourceRange>& identifier, char quote, InnerState afterIdentifier);
  void afterPublicIdentifier(InnerState afterWhitespace);

  std::string_view m_source;
  uint32_t m_pos = 0;
  InnerState m_state = InnerState::Data;
  InnerState m_returnState = InnerState::Data;  // where a failed end tag candidate resumes as text
  TextKind m_textKind = TextKind::Data;         // the kind of text the content state produces
  // Set by the consumer. Only when it is true does "<![CDATA[" open a CDATA section.
  bool m_cdataAllowed = false;
  // The name of the last start tag, emitted here or set by the consumer. In text states, "</name"
  // closes the element only when name equals it.
  std::string m_lastStartTag;

  // The run of text not yet handed out, and whether it is complete (markup that made no token ends it).
  SourceRange m_text;
  // The kind the run was tagged with when it began, taken from m_textKind at that moment.
  TextKind m_textRunKind = TextKind::Data;
  bool m_textComplete = false;

  // The markup token being read; handed out after any text before it.
  Token m_token;
  // True while m_token holds a finished token that has not yet been handed out.
  bool m_tokenReady = false;
  uint32_t m_markupStart = 0;  // the "<" of the markup being read
  uint32_t m_bufferStart = 0;  // the letters the script data escape states compare with "script"
  // True while the last attribute of m_token still awaits the duplicate check in finishAttribute.
  bool m_attributeOpen = false;
  // Scratch buffers that are reused, so folding a name does not allocate each time.
  std::string m_foldedName, m_foldedOther;
  std::unordered_set<std::string> m_seenNames;  // the names of a tag with many attributes

  // The parts of the DOCTYPE being read, decoded when it is handed out.
  std::optional<SourceRange> m_doctypeName, m_publicId, m_systemId;

  // Set once input is exhausted. m_endGiven then makes sure the EndOfFile token is given only
  // once.
  bool m_atEnd = false;
  bool m_endGiven = false;
};

// A start offset past the end is clamped, so the tokenizer then only reaches the end.
Tokenizer::Impl::Impl(std::string_view source, uint32_t start)
    // Offsets are 32 bits wide; a longer source is read up to that limit.
    : m_source(source.substr(0, std::min<size_t>(source.size(), std::numeric_limits<uint32_t>::max()))),
      m_pos(std::min<uint32_t>(start, static_cast<uint32_t>(m_source.size()))) {}

// The order of checks matters. Text goes first when it is complete, when a markup token waits
// behind it, or at the end of input. Otherwise stepping continues, because the run may still grow.
// For "a < b", Data adds "a ", TagOpen adds "<", and Data adds " b", so one Character token "a <
// b" is given.
bool Tokenizer::Impl::next(Token& token) {
  while (true) {
    if (!m_text.empty() && (m_textComplete || m_tokenReady || m_atEnd)) {
      giveText(token);
      return true;
    }
    if (m_tokenReady) {
      std::swap(token, m_token);  // the vectors and strings change hands instead of being copied
      m_tokenReady = false;
      return true;
    }
    // The EndOfFile token has an empty range at the input's end.
    if (m_atEnd) {
      if (m_endGiven) return false;
      m_endGiven = true;
      resetToken(token, TokenType::EndOfFile);
      token.range = {inputEnd(), inputEnd()};
      return true;
    }
    step();
  }
}

// Sets both the state and the kind that later text runs are tagged with. The consumer calls this
// after a token has been handed out. At that point no text is pending, because next() always gives
// text before the tag that follows it, so the kind never changes inside a run.
void Tokenizer::Impl::switchTo(State state) {
  switch (state) {
    case State::Data:
      m_state = InnerState::Data;
      m_textKind = TextKind::Data;
      break;
    case State::RcData:
      m_state = InnerState::RcData;
      m_textKind = TextKind::RcData;
      break;
    case State::RawText:
      m_state = InnerState::RawText;
      m_textKind = TextKind::RawText;
      break;
    case State::ScriptData:
      m_state = InnerState::ScriptData;
      m_textKind = TextKind::RawText;
      break;
    case State::Plaintext:
      m_state = InnerState::Plaintext;
      m_textKind = TextKind::RawText;
      break;
    case State::CDataSection:
      m_state = InnerState::CDataSection;
      m_textKind = TextKind::Data;  // the text after the section's end
      // The section's token range starts at the current position.
      m_markupStart = m_pos;
      break;
  }
}

uint32_t Tokenizer::Impl::inputEnd() const {
  return static_cast<uint32_t>(m_source.size());
}

int Tokenizer::Impl::current() const {
  return m_pos < m_source.size() ? static_cast<unsigned char>(m_source[m_pos]) : kEndOfInput;
}

// A single memchr over the rest of the input.
uint32_t Tokenizer::Impl::find(char c) const {
  if (m_pos >= inputEnd()) return inputEnd();
  const void* found = std::memchr(m_source.data() + m_pos, c, inputEnd() - m_pos);
  return found ? static_cast<uint32_t>(static_cast<const char*>(found) - m_source.data()) : inputEnd();
}

void Tokenizer::Impl::moveTo(InnerState state, uint32_t consumed) {
  m_pos += consumed;
  m_state = state;
}

// m_pos stays where it is.
void Tokenizer::Impl::reconsumeIn(InnerState state) {
  m_state = state;
}

// The byte counts as text and is consumed. This is how the script data escape states keep their
// dashes and "<" as script text.
void Tokenizer::Impl::emitCurrentAndMoveTo(InnerState state) {
  addText(m_pos, m_pos + 1);
  moveTo(state);
}

// Takes the whole run up to the next "<" as text in one jump. With no "<" left, the rest of the
// input is text and reading ends.
void Tokenizer::Impl::textUpToLessThanSign(InnerState lessThanSignState) {
  const uint32_t lessThanSign = find('<');
  addText(m_pos, lessThanSign);
  m_pos = lessThanSign;
  if (m_pos == inputEnd()) return reachEnd();
  m_markupStart = m_pos;
  // Remembers whether RcData, RawText or ScriptData resumes if the "<" turns out to be text.
  m_returnState = m_state;
  moveTo(lessThanSignState);
}

// A "<" in escaped script data: it may open the element's end tag, or a "<script" that escapes twice.
void Tokenizer::Impl::escapedLessThanSign() {
  // The "<" is not added yet. Later states add [m_markupStart, m_pos) if it proves to be text.
  m_markupStart = m_pos;
  moveTo(InnerState::ScriptDataEscapedLessThanSign);
}

// Empty ranges are ignored. The first non-empty range starts a run and fixes its kind.
void Tokenizer::Impl::addText(uint32_t begin, uint32_t end) {
  if (begin == end) return;
  if (m_text.empty()) {
    m_text = {begin, end};
    m_textRunKind = m_textKind;
    return;
  }
  // Markup that makes no token ends the run, and the kind only changes after a token, so pieces touch.
  assert(m_text.end == begin && m_textRunKind == m_textKind);
  m_text.end = end;
}

// Only a non-empty run is marked complete, since an empty one has nothing to keep apart.
void Tokenizer::Impl::endTextRun() {
  if (!m_text.empty()) m_textComplete = true;
}

// For text, the token's range and data are the same source bytes.
void Tokenizer::Impl::giveText(Token& token) {
  resetToken(token, TokenType::Character);
  token.range = m_text;
  token.data = m_text;
  token.textKind = m_textRunKind;
  m_text = {};
  m_textComplete = false;
}

// Moves the position to the end, so later reads see kEndOfInput.
void Tokenizer::Impl::reachEnd() {
  m_pos = inputEnd();
  m_atEnd = true;
}

// Starts a tag token. The attribute flag and the name set from the previous tag must not carry
// over.
void Tokenizer::Impl::beginTag(TokenType type) {
  resetToken(m_token, type);
  m_attributeOpen = false;
  if (!m_seenNames.empty())
    m_seenNames = {};  // frees the buckets, so that clearing stays cheap for the next tag
}

// Runs the duplicate check on the previous attribute first. The new attribute's ranges all start
// empty at the current position.
void Tokenizer::Impl::beginAttribute() {
  finishAttribute();
  const SourceRange here{m_pos, m_pos};
  m_token.attributes.push_back(Attribute{here, here, here, 0});
  m_attributeOpen = true;
}

// An attribute whose name repeats an earlier one is dropped, so the first occurrence is the one
// kept.
void Tokenizer::Impl::finishAttribute() {
  if (!m_attributeOpen) return;
  m_attributeOpen = false;
  if (isDuplicateOfEarlierAttribute()) m_token.attributes.pop_back();
}

// Compares folded names, so "ID" and "id" are duplicates. The size test counts the new attribute
// too: with 9 attributes, the set is first filled with the 8 earlier names and then the 9th is
// inserted. From then on, each check is one insert, because every later name is inserted as it is
// checked.
bool Tokenizer::Impl::isDuplicateOfEarlierAttribute() {
  const std::vector<Attribute>& attributes = m_token.attributes;
  auto fold = [this](const Attribute& attribute, std::string& out) {
    out.clear();
    appendFoldedName(out, attribute.name.in(m_source));
  };
  fold(attributes.back(), m_foldedName);
  const size_t earlier = attributes.size() - 1;
  if (attributes.size() <= kAttributeScanLimit) {
    for (size_t i = 0; i < earlier; ++i) {
      fold(attributes[i], m_foldedOther);
      if (m_foldedOther == m_foldedName) return true;
    }
    return false;
  }
  if (m_seenNames.empty()) {
    for (size_t i = 0; i < earlier; ++i) {
      fold(attributes[i], m_foldedOther);
      m_seenNames.insert(m_foldedOther);
    }
  }
  // insert reports false when the name was already present, which means a duplicate.
  return !m_seenNames.insert(m_foldedName).second;
}

// value.end is where the value stops. whole.end includes a closing quote if there is one, and for
// unquoted values the two are equal.
void Tokenizer::Impl::setAttributeValueEnd(uint32_t end, uint32_t wholeEnd) {
  Attribute& attribute = m_token.attributes.back();
  attribute.value.end = end;
  attribute.whole.end = wholeEnd;
}

// Callers move past the ">" before calling, so the range covers the whole tag from "<" through
// ">". Only start tags update the name that later end tags are compared with.
void Tokenizer::Impl::emitTag() {
  finishAttribute();
  m_token.range = {m_markupStart, m_pos};
  if (m_token.type == TokenType::StartTag) m_lastStartTag = m_token.name;
  m_textKind = TextKind::Data;  // a tag always leaves the tokenizer in the data state
  m_tokenReady = true;
}

// Both names are lower case: the end tag's name is folded letter by letter, and start tag names
// are folded by appendFoldedName.
bool Tokenizer::Impl::isAppropriateEndTag() const {
  return m_token.name == m_lastStartTag;
}

// Compares the letters from m_bufferStart up to, but not including, the byte at m_pos. "SCRIPT"
// matches too.
bool Tokenizer::Impl::bufferIsScript() const {
  return equalsIgnoringAsciiCase(m_source.substr(m_bufferStart, m_pos - m_bufferStart), "script");
}

// The comment's data starts empty at dataBegin. emitComment sets its end.
void Tokenizer::Impl::beginComment(uint32_t dataBegin) {
  resetToken(m_token, TokenType::Comment);
  m_token.data = {dataBegin, dataBegin};
}

// As with tags, callers consume the closing ">" before calling, so the range ends just after it.
void Tokenizer::Impl::emitComment(uint32_t dataEnd) {
  m_token.data.end = dataEnd;
  m_token.range = {m_markupStart, m_pos};
  m_tokenReady = true;
}

// For "<![CDATA[x]]>", the data covers only "x", while the token range spans from "<" through ">".
// An unterminated section runs to the end of input.
void Tokenizer::Impl::readCDataSection() {
  const size_t close = m_source.find("]]>", m_pos);
  const uint32_t dataEnd = close == std::string_view::npos ? inputEnd() : static_cast<uint32_t>(close);
  const SourceRange data{m_pos, dataEnd};
  m_pos = close == std::string_view::npos ? inputEnd() : dataEnd + 3;
  if (data.empty()) {
    endTextRun();  // an empty section makes no token, but the text around it stays apart
  } else {
    resetToken(m_token, TokenType::Character);
    m_token.data = data;
    m_token.range = {m_markupStart, m_pos};
    // With CData, decodeText takes the bytes exactly as they are.
    m_token.textKind = TextKind::CData;
    m_tokenReady = true;
  }
  if (close == std::string_view::npos) return reachEnd();
  // After the section, content continues as data.
  m_state = InnerState::Data;
}

void Tokenizer::Impl::beginDoctype() {
  resetToken(m_token, TokenType::Doctype);
  m_doctypeName.reset();
  m_publicId.reset();
  m_systemId.reset();
}

// The name is folded here, when the token is emitted, rather than while it is scanned.
void Tokenizer::Impl::emitDoctype() {
  if (m_doctypeName) appendFoldedName(m_token.doctypeName.emplace(), m_doctypeName->in(m_source));
  // The identifiers follow the rules of comment text: no references, NUL as U+FFFD, CR LF as LF.
  if (m_publicId) m_token.publicId = decodeText(m_publicId->in(m_source), TextKind::Comment);
  if (m_systemId) m_token.systemId = decodeText(m_systemId->in(m_source), TextKind::Comment);
  m_token.range = {m_markupStart, m_pos};
  m_tokenReady = true;
}

// The input ended inside the DOCTYPE. The token is still emitted, with quirks forced.
void Tokenizer::Impl::emitDoctypeAtEnd() {
  m_token.forceQuirks = true;
  emitDoctype();
  reachEnd();
}

// Skips the quote before the range starts. An empty "" still makes the identifier present, as an
// empty string rather than absent.
void Tokenizer::Impl::beginIdentifier(std::optional<SourceRange>& identifier, InnerState quotedState) {
  moveTo(quotedState);
  identifier = SourceRange{m_pos, m_pos};
}

void Tokenizer::Impl::beforeIdentifier(std::optional<SourceRange>& identifier, InnerState afterWhitespace,
                                       InnerState doubleQuoted, InnerState singleQuoted) {
  const int c = current();
  if (isHtmlSpace(c)) return moveTo(afterWhitespace);
  if (c == '"') return beginIdentifier(identifier, doubleQuoted);
  if (c == '\'') return beginIdentifier(identifier, singleQuoted);
  if (c == kEndOfInput) return emitDoctypeAtEnd();
  // Anything other than a quote here is a missing identifier quote, which forces quirks.
  m_token.forceQuirks = true;
  if (c == '>') {
    moveTo(InnerState::Data);
    return emitDoctype();
  }
  reconsumeIn(InnerState::BogusDoctype);
}

// Scans to the matching quote or to ">", and the identifier ends before either one.
void Tokenizer::Impl::inQuotedIdentifier(std::optional<SourceRange>& identifier, char quote,
                                         InnerState afterIdentifier) {
  m_pos = scanFrom(m_source, m_pos, [quote](int c) { return c == quote || c == '>'; });
  identifier->end = m_pos;
  const int c = current();
  if (c == quote) return moveTo(afterIdentifier);
  if (c == kEndOfInput) return emitDoctypeAtEnd();
  m_token.forceQuirks = true;  // a ">" inside the quotes ends the DOCTYPE early
  moveTo(InnerState::Data);
  emitDoctype();
}

// A system identifier may follow the public one directly, with or without white space between
// them.
void Tokenizer::Impl::afterPublicIdentifier(InnerState afterWhitespace) {
  const int c = current();
  if (isHtmlSpace(c)) return moveTo(afterWhitespace);
  if (c == '>') {
    moveTo(InnerState::Data);
    return emitDoctype();
  }
  // Here the quote opens the system identifier.
  if (c == '"') return beginIdentifier(m_systemId, InnerState::DoctypeSystemIdentifierDoubleQuoted);
  if (c == '\'') return beginIdentifier(m_systemId, InnerState::DoctypeSystemIdentifierSingleQuoted);
  if (c == kEndOfInput) return emitDoctypeAtEnd();
  m_token.forceQuirks = true;
  reconsumeIn(InnerState::BogusDoctype);
}

// c is read once at entry. States that scan ahead read m_source themselves.
void Tokenizer::Impl::step() {
  const int c = current();
  switch (m_state) {
    case InnerState::Data:
      return textUpToLessThanSign(InnerState::TagOpen);
    case InnerState::RcData:
    case InnerState::RawText:
      return textUpToLessThanSign(InnerState::TextLessThanSign);
    case InnerState::ScriptData:
      return textUpToLessThanSign(InnerState::ScriptDataLessThanSign);
    // Nothing ends PLAINTEXT, so the rest of the input is its text.
    case InnerState::Plaintext:
      addText(m_pos, inputEnd());
      return reachEnd();

    // m_pos is just past the "<". Reconsuming keeps the first letter, so the tag name includes it.
    case InnerState::TagOpen:
      if (c == '!') return moveTo(InnerState::MarkupDeclarationOpen);
      if (c == '/') return moveTo(InnerState::EndTagOpen);
      if (isAsciiAlpha(c)) {
        beginTag(TokenType::StartTag);
        return reconsumeIn(InnerState::TagName);
      }
      // "<?" opens a bogus comment whose data starts at the "?".
      if (c == '?') {
        beginComment(m_pos);
        return reconsumeIn(InnerState::BogusComment);
      }
      // The range [m_markupStart, m_pos) is exactly the "<".
      addText(m_markupStart, m_pos);  // a "<" that opens nothing is text
      if (c == kEndOfInput) return reachEnd();
      return reconsumeIn(InnerState::Data);

    case InnerState::EndTagOpen:
      if (isAsciiAlpha(c)) {
        beginTag(TokenType::EndTag);
        return reconsumeIn(InnerState::TagName);
      }
      if (c == '>') {
        endTextRun();  // "</>" is dropped; the text before it is not joined with the text after it
        return moveTo(InnerState::Data);
      }
      // "</" at the end of input stays as text.
      if (c == kEndOfInput) {
        addText(m_markupStart, m_pos);
        return reachEnd();
      }
      // "</" followed by anything else opens a bogus comment whose data starts at that byte.
      beginComment(m_pos);
      return reconsumeIn(InnerState::BogusComment);

    // Reads the whole name in one scan. The name is folded as it is appended.
    case InnerState::TagName: {
      const uint32_t end =
          scanFrom(m_source, m_pos, [](int b) { return isHtmlSpace(b) || b == '/' || b == '>'; });
      appendFoldedName(m_token.name, m_source.substr(m_pos, end - m_pos));
      m_pos = end;
      const int stop = current();
      if (isHtmlSpace(stop)) return moveTo(InnerState::BeforeAttributeName);
      if (stop == '/') return moveTo(InnerState::SelfClosingStartTag);
      if (stop == '>') {
        moveTo(InnerState::Data);
        return emitTag();
      }
      return reachEnd();  // a tag cut off by the end of input is dropped
    }

    // Used only by RCDATA and RAWTEXT. A "<" not followed by "/" is text.
    case InnerState::TextLessThanSign:
      if (c == '/') return moveTo(InnerState::TextEndTagOpen);
      addText(m_markupStart, m_pos);
      return reconsumeIn(m_returnState);

    // Shared by RCDATA, RAWTEXT, script data and escaped script data. m_returnState says which of
    // them resumes if there is no end tag here.
    case InnerState::TextEndTagOpen:
      if (isAsciiAlpha(c)) {
        beginTag(TokenType::EndTag);
        return reconsumeIn(InnerState::TextEndTagName);
      }
      addText(m_markupStart, m_pos);
      return reconsumeIn(m_returnState);

    // Collects letters one per step. Inside <title>, "</title2>" stays text, because "2" is
    // neither white space, "/" nor ">". "</titlex>" stays text too, because the name does not
    // match.
    case InnerState::TextEndTagName:
      if (isAsciiAlpha(c)) {
        m_token.name += asciiLower(static_cast<char>(c));
        return moveTo(InnerState::TextEndTagName);
      }
      if (isAppropriateEndTag()) {
        if (isHtmlSpace(c)) return moveTo(InnerState::BeforeAttributeName);
        if (c == '/') return moveTo(InnerState::SelfClosingStartTag);
        if (c == '>') {
          moveTo(InnerState::Data);
          return emitTag();
        }
      }
      addText(m_markupStart, m_pos);  // not the end of this element: "</name" is text
      return reconsumeIn(m_returnState);

    // "<!" may start the escape "<!--". Both of its bytes stay script text.
    case InnerState::ScriptDataLessThanSign:
      if (c == '/') return moveTo(InnerState::TextEndTagOpen);
      if (c == '!') {
        addText(m_markupStart, m_pos);
        return emitCurrentAndMoveTo(InnerState::ScriptDataEscapeStart);
      }
      addText(m_markupStart, m_pos);
      return reconsumeIn(InnerState::ScriptData);

    // "<!" not followed by "-" is plain script text again.
    case InnerState::ScriptDataEscapeStart:
      if (c == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataEscapeStartDash);
      return reconsumeIn(InnerState::ScriptData);

    case InnerState::ScriptDataEscapeStartDash:
      if (c == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataEscapedDashDash);
      return reconsumeIn(InnerState::ScriptData);

    // Takes all text up to the next "-" or "<" in one step.
    case InnerState::ScriptDataEscaped: {
      const uint32_t end = scanFrom(m_source, m_pos, [](int b) { return b == '-' || b == '<'; });
      addText(m_pos, end);
      m_pos = end;
      const int stop = current();
      if (stop == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataEscapedDash);
      if (stop == '<') return escapedLessThanSign();
      return reachEnd();
    }

    case InnerState::ScriptDataEscapedDash:
      if (c == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataEscapedDashDash);
      if (c == '<') return escapedLessThanSign();
      if (c == kEndOfInput) return reachEnd();
      return emitCurrentAndMoveTo(InnerState::ScriptDataEscaped);

    case InnerState::ScriptDataEscapedDashDash:
      if (c == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataEscapedDashDash);
      if (c == '<') return escapedLessThanSign();
      if (c == '>') return emitCurrentAndMoveTo(InnerState::ScriptData);
      if (c == kEndOfInput) return reachEnd();
      return emitCurrentAndMoveTo(InnerState::ScriptDataEscaped);

    // An end tag candidate found here returns to the escaped state, not to ScriptData, if it
    // fails.
    case InnerState::ScriptDataEscapedLessThanSign:
      if (c == '/') {
        m_returnState = InnerState::ScriptDataEscaped;
        return moveTo(InnerState::TextEndTagOpen);
      }
      addText(m_markupStart, m_pos);
      // The "<" is text by now. Letters after it start the buffer that is compared with "script".
      if (isAsciiAlpha(c)) {
        m_bufferStart = m_pos;
        return reconsumeIn(InnerState::ScriptDataDoubleEscapeStart);
      }
      return reconsumeIn(InnerState::ScriptDataEscaped);

    // At the delimiter, m_pos points at it, so the buffer holds just the letters. "<script" inside
    // an escape switches to the double-escaped state, where "</" opens no end tag.
    case InnerState::ScriptDataDoubleEscapeStart:
      if (isHtmlSpace(c) || c == '/' || c == '>')
        return emitCurrentAndMoveTo(bufferIsScript() ? InnerState::ScriptDataDoubleEscaped
                                                     : InnerState::ScriptDataEscaped);
      if (isAsciiAlpha(c)) return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapeStart);
      return reconsumeIn(InnerState::ScriptDataEscaped);

    case InnerState::ScriptDataDoubleEscaped: {
      const uint32_t end = scanFrom(m_source, m_pos, [](int b) { return b == '-' || b == '<'; });
      addText(m_pos, end);
      m_pos = end;
      const int stop = current();
      if (stop == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapedDash);
      if (stop == '<') return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapedLessThanSign);
      return reachEnd();
    }

    case InnerState::ScriptDataDoubleEscapedDash:
      if (c == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapedDashDash);
      if (c == '<') return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapedLessThanSign);
      if (c == kEndOfInput) return reachEnd();
      return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscaped);

    case InnerState::ScriptDataDoubleEscapedDashDash:
      if (c == '-') return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapedDashDash);
      if (c == '<') return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapedLessThanSign);
      if (c == '>') return emitCurrentAndMoveTo(InnerState::ScriptData);
      if (c == kEndOfInput) return reachEnd();
      return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscaped);

    case InnerState::ScriptDataDoubleEscapedLessThanSign:
      if (c == '/') {
        // m_pos is at the "/", so the letters start one byte later.
        m_bufferStart = m_pos + 1;
        return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapeEnd);
      }
      return reconsumeIn(InnerState::ScriptDataDoubleEscaped);

    // Only "</script" followed by a delimiter leaves the double escape, and only back to the
    // single escape.
    case InnerState::ScriptDataDoubleEscapeEnd:
      if (isHtmlSpace(c) || c == '/' || c == '>')
        return emitCurrentAndMoveTo(bufferIsScript() ? InnerState::ScriptDataEscaped
                                                     : InnerState::ScriptDataDoubleEscaped);
      if (isAsciiAlpha(c)) return emitCurrentAndMoveTo(InnerState::ScriptDataDoubleEscapeEnd);
      return reconsumeIn(InnerState::ScriptDataDoubleEscaped);

    case InnerState::BeforeAttributeName:
      if (isHtmlSpace(c)) return moveTo(InnerState::BeforeAttributeName);
      if (c == '/' || c == '>' || c == kEndOfInput) return reconsumeIn(InnerState::AfterAttributeName);
      beginAttribute();
      if (c == '=') return moveTo(InnerState::AttributeName);  // a leading "=" is part of the name
      return reconsumeIn(InnerState::AttributeName);

    // Reads the whole name in one scan. An attribute with no value keeps an empty value range at
    // the end of its name.
    case InnerState::AttributeName: {
      m_pos = scanFrom(m_source, m_pos,
                       [](int b) { return isHtmlSpace(b) || b == '/' || b == '>' || b == '='; });
      Attribute& attribute = m_token.attributes.back();
      attribute.name.end = m_pos;
      attribute.whole.end = m_pos;
      attribute.value = {m_pos, m_pos};
      if (current() == '=') {
        // The whole attribute now spans the "=" as well.
        attribute.whole.end = m_pos + 1;
        return moveTo(InnerState::BeforeAttributeValue);
      }
      return reconsumeIn(InnerState::AfterAttributeName);
    }

    // White space is allowed between the name and "=", as in "a = b".
    case InnerState::AfterAttributeName:
      if (isHtmlSpace(c)) return moveTo(InnerState::AfterAttributeName);
      if (c == '/') return moveTo(InnerState::SelfClosingStartTag);
      if (c == '=') {
        m_token.attributes.back().whole.end = m_pos + 1;
        return moveTo(InnerState::BeforeAttributeValue);
      }
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitTag();
      }
      // A tag cut off by the end of input is dropped.
      if (c == kEndOfInput) return reachEnd();
      beginAttribute();
      return reconsumeIn(InnerState::AttributeName);

    // In "a=>", the value stays empty and the tag is emitted.
    case InnerState::BeforeAttributeValue: {
      if (isHtmlSpace(c)) return moveTo(InnerState::BeforeAttributeValue);
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitTag();
      }
      Attribute& attribute = m_token.attributes.back();
      if (c == '"' || c == '\'') {
        attribute.quote = static_cast<char>(c);
        // The value starts after the opening quote.
        attribute.value = {m_pos + 1, m_pos + 1};
        return moveTo(c == '"' ? InnerState::AttributeValueDoubleQuoted
                               : InnerState::AttributeValueSingleQuoted);
      }
      attribute.value = {m_pos, m_pos};
      return reconsumeIn(InnerState::AttributeValueUnquoted);
    }

    // Finds the closing quote with one memchr, so a ">" inside the quotes belongs to the value. If
    // no closing quote follows, the tag is dropped.
    case InnerState::AttributeValueDoubleQuoted:
    case InnerState::AttributeValueSingleQuoted: {
      const uint32_t quote = find(m_state == InnerState::AttributeValueDoubleQuoted ? '"' : '\'');
      if (quote == inputEnd()) return reachEnd();
      setAttributeValueEnd(quote, quote + 1);
      m_pos = quote;
      return moveTo(InnerState::AfterAttributeValueQuoted);
    }

    // Ends at white space or ">". Quotes, "<" and "=" inside an unquoted value become part of it.
    case InnerState::AttributeValueUnquoted: {
      m_pos = scanFrom(m_source, m_pos, [](int b) { return isHtmlSpace(b) || b == '>'; });
      setAttributeValueEnd(m_pos, m_pos);
      const int stop = current();
      if (isHtmlSpace(stop)) return moveTo(InnerState::BeforeAttributeName);
      if (stop == '>') {
        moveTo(InnerState::Data);
        return emitTag();
      }
      return reachEnd();
    }

    // In a="x"b, the missing space is tolerated: b starts a new attribute.
    case InnerState::AfterAttributeValueQuoted:
      if (isHtmlSpace(c)) return moveTo(InnerState::BeforeAttributeName);
      if (c == '/') return moveTo(InnerState::SelfClosingStartTag);
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitTag();
      }
      if (c == kEndOfInput) return reachEnd();
      return reconsumeIn(InnerState::BeforeAttributeName);

    // A "/" not followed by ">" is ignored, and attribute reading goes on.
    case InnerState::SelfClosingStartTag:
      if (c == '>') {
        m_token.selfClosing = true;
        moveTo(InnerState::Data);
        return emitTag();
      }
      if (c == kEndOfInput) return reachEnd();
      return reconsumeIn(InnerState::BeforeAttributeName);

    // The data runs up to ">", or to the end of input, where the comment is still emitted, unlike
    // a cut-off tag.
    case InnerState::BogusComment: {
      const uint32_t end = find('>');
      m_pos = end;
      if (end == inputEnd()) {
        emitComment(end);
        return reachEnd();
      }
      moveTo(InnerState::Data);
      return emitComment(end);
    }

    // m_pos is just past "<!". The DOCTYPE keyword is matched case-insensitively.
    case InnerState::MarkupDeclarationOpen: {
      const std::string_view rest = m_source.substr(m_pos);
      if (rest.starts_with("--")) {
        moveTo(InnerState::CommentStart, 2);
        return beginComment(m_pos);
      }
      if (rest.size() >= 7 && equalsIgnoringAsciiCase(rest.substr(0, 7), "doctype")) {
        moveTo(InnerState::Doctype, 7);
        return beginDoctype();
      }
      if (m_cdataAllowed && rest.starts_with("[CDATA[")) return moveTo(InnerState::CDataSection, 7);
      beginComment(m_pos);  // outside foreign content "[CDATA[" starts the text of a bogus comment
      return reconsumeIn(InnerState::BogusComment);
    }

    // "<!-->" is an empty comment.
    case InnerState::CommentStart:
      if (c == '-') return moveTo(InnerState::CommentStartDash);
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitComment(m_token.data.begin);
      }
      return reconsumeIn(InnerState::Comment);

    // "<!--->" is an empty comment too.
    case InnerState::CommentStartDash:
      if (c == '-') return moveTo(InnerState::CommentEnd);
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitComment(m_token.data.begin);
      }
      if (c == kEndOfInput) {
        emitComment(m_token.data.begin);
        return reachEnd();
      }
      return reconsumeIn(InnerState::Comment);

    // In the states after Comment the dashes (and "!") just read are not yet part of the text;
    // the comment's text ends where they begin.
    case InnerState::Comment:
      // Jumps to the next "<" or "-". With neither left, the comment runs to the end of input.
      m_pos = scanFrom(m_source, m_pos, [](int b) { return b == '<' || b == '-'; });
      if (current() == '<') return moveTo(InnerState::CommentLessThanSign);
      if (current() == '-') return moveTo(InnerState::CommentEndDash);
      emitComment(m_pos);
      return reachEnd();

    case InnerState::CommentLessThanSign:
      if (c == '!') return moveTo(InnerState::CommentLessThanSignBang);
      // A run of "<" keeps looking for "<!".
      if (c == '<') return moveTo(InnerState::CommentLessThanSign);
      return reconsumeIn(InnerState::Comment);

    case InnerState::CommentLessThanSignBang:
      if (c == '-') return moveTo(InnerState::CommentLessThanSignBangDash);
      return reconsumeIn(InnerState::Comment);

    case InnerState::CommentLessThanSignBangDash:
      if (c == '-') return moveTo(InnerState::CommentLessThanSignBangDashDash);
      // "<!-" followed by anything else is treated like a lone dash before the end.
      return reconsumeIn(InnerState::CommentEndDash);

    case InnerState::CommentLessThanSignBangDashDash:
      return reconsumeIn(InnerState::CommentEnd);  // "<!--" inside a comment is only a parse error

    // At the end of input, m_pos - 1 leaves out the one dash just read.
    case InnerState::CommentEndDash:
      if (c == '-') return moveTo(InnerState::CommentEnd);
      if (c == kEndOfInput) {
        emitComment(m_pos - 1);
        return reachEnd();
      }
      return reconsumeIn(InnerState::Comment);

    // Once the ">" is consumed, m_pos - 3 is the first dash of "-->". In "<!--ab-->", the data is
    // therefore "ab".
    case InnerState::CommentEnd:
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitComment(m_pos - 3);
      }
      if (c == '!') return moveTo(InnerState::CommentEndBang);
      if (c == '-') return moveTo(InnerState::CommentEnd);  // the first of three dashes joins the text
      // At the end of input, m_pos - 2 leaves out the two dashes read.
      if (c == kEndOfInput) {
        emitComment(m_pos - 2);
        return reachEnd();
      }
      return reconsumeIn(InnerState::Comment);

    // m_pos - 4 leaves out "--!>". In "<!--a--!-->", the "-" after the "!" leads back through
    // CommentEndDash, so "--!" joins the text and the data reads "a--!".
    case InnerState::CommentEndBang:
      if (c == '-') return moveTo(InnerState::CommentEndDash);
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitComment(m_pos - 4);
      }
      if (c == kEndOfInput) {
        emitComment(m_pos - 3);
        return reachEnd();
      }
      return reconsumeIn(InnerState::Comment);

    // "<!DOCTYPEhtml", with no space, still reads "html" as the name.
    case InnerState::Doctype:
      if (isHtmlSpace(c)) return moveTo(InnerState::BeforeDoctypeName);
      if (c == kEndOfInput) return emitDoctypeAtEnd();
      return reconsumeIn(InnerState::BeforeDoctypeName);

    // "<!DOCTYPE>" has no name, which forces quirks.
    case InnerState::BeforeDoctypeName:
      if (isHtmlSpace(c)) return moveTo(InnerState::BeforeDoctypeName);
      if (c == '>') {
        m_token.forceQuirks = true;
        moveTo(InnerState::Data);
        return emitDoctype();
      }
      if (c == kEndOfInput) return emitDoctypeAtEnd();
      m_doctypeName = SourceRange{m_pos, m_pos};
      return reconsumeIn(InnerState::DoctypeName);

    // The name runs to white space or ">". It is folded when the token is emitted.
    case InnerState::DoctypeName:
      m_pos = scanFrom(m_source, m_pos, [](int b) { return isHtmlSpace(b) || b == '>'; });
      m_doctypeName->end = m_pos;
      if (isHtmlSpace(current())) return moveTo(InnerState::AfterDoctypeName);
      if (current() == '>') {
        moveTo(InnerState::Data);
        return emitDoctype();
      }
      return emitDoctypeAtEnd();

    case InnerState::AfterDoctypeName: {
      if (isHtmlSpace(c)) return moveTo(InnerState::AfterDoctypeName);
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitDoctype();
      }
      if (c == kEndOfInput) return emitDoctypeAtEnd();
      // Near the end of input, substr gives fewer than 6 bytes, so neither keyword matches.
      const std::string_view keyword = m_source.substr(m_pos, 6);
      if (equalsIgnoringAsciiCase(keyword, "public")) return moveTo(InnerState::AfterDoctypePublicKeyword, 6);
      if (equalsIgnoringAsciiCase(keyword, "system")) return moveTo(InnerState::AfterDoctypeSystemKeyword, 6);
      m_token.forceQuirks = true;
      return reconsumeIn(InnerState::BogusDoctype);
    }

    // After the keyword and before the identifier only differ in the parse errors they report.
    case InnerState::AfterDoctypePublicKeyword:
    case InnerState::BeforeDoctypePublicIdentifier:
      return beforeIdentifier(m_publicId, InnerState::BeforeDoctypePublicIdentifier,
                              InnerState::DoctypePublicIdentifierDoubleQuoted,
                              InnerState::DoctypePublicIdentifierSingleQuoted);

    case InnerState::DoctypePublicIdentifierDoubleQuoted:
      return inQuotedIdentifier(m_publicId, '"', InnerState::AfterDoctypePublicIdentifier);
    case InnerState::DoctypePublicIdentifierSingleQuoted:
      return inQuotedIdentifier(m_publicId, '\'', InnerState::AfterDoctypePublicIdentifier);

    case InnerState::AfterDoctypePublicIdentifier:
    case InnerState::BetweenDoctypePublicAndSystemIdentifiers:
      return afterPublicIdentifier(InnerState::BetweenDoctypePublicAndSystemIdentifiers);

    case InnerState::AfterDoctypeSystemKeyword:
    case InnerState::BeforeDoctypeSystemIdentifier:
      return beforeIdentifier(m_systemId, InnerState::BeforeDoctypeSystemIdentifier,
                              InnerState::DoctypeSystemIdentifierDoubleQuoted,
                              InnerState::DoctypeSystemIdentifierSingleQuoted);

    case InnerState::DoctypeSystemIdentifierDoubleQuoted:
      return inQuotedIdentifier(m_systemId, '"', InnerState::AfterDoctypeSystemIdentifier);
    case InnerState::DoctypeSystemIdentifierSingleQuoted:
      return inQuotedIdentifier(m_systemId, '\'', InnerState::AfterDoctypeSystemIdentifier);

    case InnerState::AfterDoctypeSystemIdentifier:
      if (isHtmlSpace(c)) return moveTo(InnerState::AfterDoctypeSystemIdentifier);
      if (c == '>') {
        moveTo(InnerState::Data);
        return emitDoctype();
      }
      if (c == kEndOfInput) return emitDoctypeAtEnd();
      return reconsumeIn(InnerState::BogusDoctype);  // without force-quirks: the identifiers were complete

    // Skips to ">" and emits what was read. Whether quirks are forced was decided by the path that
    // led here.
    case InnerState::BogusDoctype:
      m_pos = find('>');
      if (m_pos == inputEnd()) {
        emitDoctype();
        return reachEnd();
      }
      moveTo(InnerState::Data);
      return emitDoctype();

    case InnerState::CDataSection:
      return readCDataSection();
  }
}

Tokenizer::Tokenizer(std::string_view source, uint32_t start)
    : m_impl(std::make_unique<Impl>(source, start)) {}

// Defined here, where Impl is a complete type, as std::unique_ptr's deleter requires.
Tokenizer::~Tokenizer() = default;

bool Tokenizer::next(Token& token) {
  return m_impl->next(token);
}

void Tokenizer::switchTo(State state) {
  m_impl->switchTo(state);
}

// The comparison with end tag names is exact, so the name must already be lower case.
void Tokenizer::setLastStartTag(std::string_view lowerCaseName) {
  m_impl->m_lastStartTag = lowerCaseName;
}

void Tokenizer::setCDataAllowed(bool allowed) {
  m_impl->m_cdataAllowed = allowed;
}

}  // namespace tolvane::html
