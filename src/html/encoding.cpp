// Finding the encoding of a page: the byte order mark, the HTML standard's prescan for a META
// declaration, then a guess from the bytes.
#include "html/encoding.h"

#include <algorithm>
#include <vector>

#include "base/ascii.h"

namespace tolvane::html {
namespace {

// True when s holds word (lower case) at pos, ignoring ASCII case.
bool matchesAt(std::string_view s, size_t pos, std::string_view word) {
  // Taking min(pos, size) keeps the subtraction from wrapping when pos lies past the end. Past
  // this check, pos + word.size() <= s.size(), so the loop only reads inside s. Example: s of size
  // 5, pos 3, word "meta": 2 < 4 gives false.
  if (s.size() - std::min(pos, s.size()) < word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (asciiLower(s[pos + i]) != word[i]) return false;
  return true;
}

// Each start from `from` onward is tried while word still fits; a `from` past the end gives npos
// at once.
size_t findIgnoringCase(std::string_view s, std::string_view word, size_t from) {
  for (size_t pos = from; pos + word.size() <= s.size(); ++pos)
    if (matchesAt(s, pos, word)) return pos;
  return std::string_view::npos;
}

// A declaration may not switch the parser to UTF-16 or to x-user-defined.
std::string declaredForParser(std::string encoding) {
  if (encoding == "utf-16le" || encoding == "utf-16be") return "utf-8";
  if (encoding == "x-user-defined") return "windows-1252";
  return encoding;
}

// What a declaration names, and where its label lies in the text it was read from.
struct Declared {
  std::string encoding;
  // Offsets into the text the label was read from. readMeta shifts them by the start of the value,
  // so they become offsets into the page bytes, which rewriteMetaCharset replaces.
  size_t labelBegin = 0;
  size_t labelEnd = 0;
};

// The label text[begin, end) names an encoding: the declaration, with surrounding white space left
// out of the label's place.
std::optional<Declared> declaredBy(std::string_view text, size_t begin, size_t end) {
  // The label is looked up with its white space, which encodingForLabel ignores. The trimming
  // below only narrows the place that is recorded, so a rewrite keeps the spaces. Example: " utf8
  // " at [10, 16) is recorded as [11, 15).
  std::optional<std::string> encoding = encodingForLabel(text.substr(begin, end - begin));
  if (!encoding) return std::nullopt;
  while (begin < end && isHtmlSpace(text[begin])) ++begin;
  while (end > begin && isHtmlSpace(text[end - 1])) --end;
  return Declared{std::move(*encoding), begin, end};
}

// The HTML standard's "extracting a character encoding from a meta element" on a content value.
std::optional<Declared> encodingFromMetaContent(std::string_view content) {
  size_t pos = 0;
  // A "charset" that is not followed, after white space, by "=" is skipped, and the search resumes
  // past it. So "charsetx;charset=utf-8" finds the second one, at 9, and breaks with pos 16 on the
  // "=".
  for (;;) {
    pos = findIgnoringCase(content, "charset", pos);
    if (pos == std::string_view::npos) return std::nullopt;
    pos += 7;
    while (pos < content.size() && isHtmlSpace(content[pos])) ++pos;
    if (pos < content.size() && content[pos] == '=') break;
  }
  ++pos;
  while (pos < content.size() && isHtmlSpace(content[pos])) ++pos;
  if (pos == content.size()) return std::nullopt;

  const char first = content[pos];
  // A quoted label runs to the matching quote, and an unclosed quote gives nothing. An unquoted
  // label stops at white space or ";".
  if (first == '"' || first == '\'') {
    const size_t close = content.find(first, pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    return declaredBy(content, pos + 1, close);
  }
  size_t end = pos;
  while (end < content.size() && !isHtmlSpace(content[end]) && content[end] != ';') ++end;
  return declaredBy(content, pos, end);
}

// The HTML standard's "get an XML encoding": the encoding named by an XML declaration at the start.
std::optional<Declared> xmlDeclarationEncoding(std::string_view bytes) {
  // The declaration must start at byte 0 with "<?xml" in exactly this case. Only the text before
  // the first ">" is searched, and "encoding" is matched case-sensitively.
  if (!bytes.starts_with("<?xml")) return std::nullopt;
  const size_t declarationEnd = bytes.find('>');
  if (declarationEnd == std::string_view::npos) return std::nullopt;
  const std::string_view declaration = bytes.substr(0, declarationEnd);

  size_t pos = declaration.find("encoding");
  if (pos == std::string_view::npos) return std::nullopt;
  pos += 8;
  // Every byte up to 0x20 is skipped here, control bytes as well as space.
  const auto skipControlsAndSpaces = [&] {
    while (pos < declaration.size() && static_cast<unsigned char>(declaration[pos]) <= 0x20) ++pos;
  };
  skipControlsAndSpaces();
  if (pos == declaration.size() || declaration[pos] != '=') return std::nullopt;
  ++pos;
  skipControlsAndSpaces();
  if (pos == declaration.size()) return std::nullopt;
  const char quote = declaration[pos];
  // Only a quoted name counts. A name holding any byte up to 0x20 gives nothing.
  if (quote != '"' && quote != '\'') return std::nullopt;
  ++pos;
  const size_t close = declaration.find(quote, pos);
  if (close == std::string_view::npos) return std::nullopt;

  const std::string_view name = declaration.substr(pos, close - pos);
  if (std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) <= 0x20; }))
    return std::nullopt;
  std::optional<Declared> declared = declaredBy(declaration, pos, close);
  // Here only the UTF-16 names become utf-8; any other name is returned as its label gives it.
  if (declared && (declared->encoding == "utf-16le" || declared->encoding == "utf-16be"))
    declared->encoding = "utf-8";
  return declared;
}

// One run of the prescan over at most kPrescanLength bytes. Reading past the end of them ends the
// whole prescan without a result, wherever it happens, as the standard's "abort" does.
class Prescan {
 public:
  // Only the first kPrescanLength bytes are kept, so a declaration that starts or ends past them
  // leaves scanMarkup without a result.
  explicit Prescan(std::string_view bytes) : m_bytes(bytes.substr(0, kPrescanLength)) {}

  std::optional<Declared> run() {
    // These answers have the empty label place [0, 0), which rewriteMetaCharset leaves alone.
    if (m_bytes.starts_with(std::string_view("<\0?\0x\0", 6))) return Declared{"utf-16le"};
    if (m_bytes.starts_with(std::string_view("\0<\0?\0x", 6))) return Declared{"utf-16be"};
    // The markup is scanned first, so a META declaration wins over an XML declaration. When
    // scanMarkup finds nothing, aborted or not, the XML declaration is still tried.
    std::optional<Declared> found = scanMarkup();
    if (found) return found;
    return xmlDeclarationEncoding(m_bytes);
  }

 private:
  enum class Outcome { Continue, EndOfInput };
  enum class Got { Attribute, NoMore, EndOfInput };

  struct Attribute {
    std::string name;
    std::string value;
    size_t valueBegin = 0;  // where the value's bytes start; the value keeps their number
  };

  bool atEnd() const { return m_pos >= m_bytes.size(); }
  unsigned char byte() const { return static_cast<unsigned char>(m_bytes[m_pos]); }
  bool at(std::string_view what) const { return m_bytes.substr(m_pos).starts_with(what); }

  std::optional<Declared> scanMarkup() {
    // Each branch leaves m_pos on the last byte it consumed, and the loop's increment steps past
    // it. A byte that no branch takes is simply stepped over.
    for (; !atEnd(); ++m_pos) {
      if (at("<!--")) {
        // The dashes of "<!--" may also end it: "<!-->" is a whole comment.
        const size_t close = m_bytes.find("-->", m_pos + 2);
        if (close == std::string_view::npos) return std::nullopt;
        m_pos = close + 2;
      } else if (matchesAt(m_bytes, m_pos, "<meta") && m_pos + 5 < m_bytes.size() &&
                 (isHtmlSpace(m_bytes[m_pos + 5]) || m_bytes[m_pos + 5] == '/')) {
        // The name must be followed by white space or "/", so "<metadata" counts as an ordinary
        // tag. The 6 also steps past that byte.
        m_pos += 6;
        std::optional<Declared> encoding;
        if (readMeta(encoding) == Outcome::EndOfInput) return std::nullopt;
        // A META without a usable declaration lets the scan go on.
        if (encoding) return encoding;
      } else if (atTagStart()) {
        if (skipTag() == Outcome::EndOfInput) return std::nullopt;
      } else if (at("<!") || at("</") || at("<?")) {
        // "</" followed by a letter was already taken by atTagStart. What reaches this branch is
        // skipped up to its next ">".
        const size_t close = m_bytes.find('>', m_pos + 1);
        if (close == std::string_view::npos) return std::nullopt;
        m_pos = close;
      }
    }
    return std::nullopt;
  }

  bool atTagStart() const {
    if (byte() != '<') return false;
    size_t next = m_pos + 1;
    if (next < m_bytes.size() && m_bytes[next] == '/') ++next;
    return next < m_bytes.size() && isAsciiAlpha(m_bytes[next]);
  }

  // Any other tag: its attributes are read only to step over them.
  Outcome skipTag() {
    while (!atEnd() && !isHtmlSpace(byte()) && byte() != '>') ++m_pos;
    // The tag name runs to white space or ">"; input that ends inside it aborts the scan.
    if (atEnd()) return Outcome::EndOfInput;
    Attribute ignored;
    for (;;) {
      const Got got = getAttribute(ignored);
      if (got == Got::EndOfInput) return Outcome::EndOfInput;
      if (got == Got::NoMore) return Outcome::Continue;
    }
  }

  // The attributes of a META element; encoding receives what it declares, if anything.
  Outcome readMeta(std::optional<Declared>& encoding) {
    enum class NeedPragma { Unknown, Yes, No };
    // Only the first attribute of each name counts. Later duplicates are skipped before their
    // values are looked at.
    std::vector<std::string> seenNames;
    bool gotPragma = false;
    NeedPragma needPragma = NeedPragma::Unknown;
    bool charsetSet = false;  // a charset attribute that names no encoding still counts
    std::optional<Declared> charset;

    Attribute attribute;
    for (;;) {
      const Got got = getAttribute(attribute);
      if (got == Got::EndOfInput) return Outcome::EndOfInput;
      if (got == Got::NoMore) break;
      if (std::ranges::find(seenNames, attribute.name) != seenNames.end()) continue;
      seenNames.push_back(attribute.name);

      if (attribute.name == "http-equiv") {
        if (attribute.value == "content-type") gotPragma = true;
      } else if (attribute.name == "content") {
        std::optional<Declared> fromContent = encodingFromMetaContent(attribute.value);
        // A content declaration is taken only while no charset attribute has been seen. A later
        // charset attribute still replaces it, since that branch does not test charsetSet.
        if (fromContent && !charsetSet) {
          // Lower-casing keeps one byte for each byte, so offsets in the value plus valueBegin are
          // offsets in the page bytes.
          fromContent->labelBegin += attribute.valueBegin;
          fromContent->labelEnd += attribute.valueBegin;
          charset = std::move(fromContent);
          charsetSet = true;
          needPragma = NeedPragma::Yes;
        }
      } else if (attribute.name == "charset") {
        // A charset label that names no encoding still sets charsetSet and No, with charset empty.
        // So charset="bogus" content="text/html; charset=utf-8" declares nothing.
        charset = declaredBy(attribute.value, 0, attribute.value.size());
        if (charset) {
          charset->labelBegin += attribute.valueBegin;
          charset->labelEnd += attribute.valueBegin;
        }
        charsetSet = true;
        needPragma = NeedPragma::No;
      }
    }

    // Values are lower-cased, so http-equiv="Content-Type" matches. Without that attribute, <meta
    // content="text/html; charset=utf-8"> gives nothing; with it, the result is utf-8.
    if (needPragma == NeedPragma::Unknown) return Outcome::Continue;
    if (needPragma == NeedPragma::Yes && !gotPragma) return Outcome::Continue;
    if (!charset) return Outcome::Continue;
    charset->encoding = declaredForParser(std::move(charset->encoding));
    encoding = std::move(charset);
    return Outcome::Continue;
  }

  // The standard's "get an attribute"; names and values come out in ASCII lower case.
  Got getAttribute(Attribute& attribute) {
    while (!atEnd() && (isHtmlSpace(byte()) || byte() == '/')) ++m_pos;
    if (atEnd()) return Got::EndOfInput;
    if (byte() == '>') return Got::NoMore;

    attribute.name.clear();
    attribute.value.clear();
    for (;; ++m_pos) {
      if (atEnd()) return Got::EndOfInput;
      const char c = m_bytes[m_pos];
      // An "=" met while the name is still empty becomes part of the name.
      if (c == '=' && !attribute.name.empty()) {
        ++m_pos;
        return getValue(attribute);
      }
      if (isHtmlSpace(c)) break;
      // The "/" or ">" is left in place for the next call, or for the caller to see the end of the
      // tag.
      if (c == '/' || c == '>') return Got::Attribute;
      attribute.name += asciiLower(c);
    }

    while (!atEnd() && isHtmlSpace(byte())) ++m_pos;
    if (atEnd()) return Got::EndOfInput;
    // After white space, any byte other than "=" means an attribute without a value, and that byte
    // starts the next attribute.
    if (byte() != '=') return Got::Attribute;
    ++m_pos;
    return getValue(attribute);
  }

  Got getValue(Attribute& attribute) {
    while (!atEnd() && isHtmlSpace(byte())) ++m_pos;
    if (atEnd()) return Got::EndOfInput;

    const char first = m_bytes[m_pos];
    if (first == '"' || first == '\'') {
      // valueBegin points past the opening quote. A quote that is not closed within the scanned
      // bytes aborts the scan.
      attribute.valueBegin = m_pos + 1;
      for (++m_pos; !atEnd(); ++m_pos) {
        if (m_bytes[m_pos] == first) {
          ++m_pos;
          return Got::Attribute;
        }
        attribute.value += asciiLower(m_bytes[m_pos]);
      }
      return Got::EndOfInput;
    }
    // A ">" right after "=" gives an empty value and is left for the caller as the end of the tag.
    if (first == '>') return Got::Attribute;

    attribute.valueBegin = m_pos;
    // An unquoted value ends only at white space or ">", so a "/" belongs to it.
    for (; !atEnd(); ++m_pos) {
      const char c = m_bytes[m_pos];
      if (isHtmlSpace(c) || c == '>') return Got::Attribute;
      attribute.value += asciiLower(c);
    }
    return Got::EndOfInput;
  }

  std::string_view m_bytes;
  size_t m_pos = 0;
};

}  // namespace

std::optional<std::string> sniffByteOrderMark(std::string_view bytes, size_t* bomLength) {
  struct Mark {
    std::string_view bytes;
    const char* encoding;
  };
  static constexpr Mark kMarks[] = {
      {"\xEF\xBB\xBF", "utf-8"},
      {"\xFE\xFF", "utf-16be"},
      {"\xFF\xFE", "utf-16le"},
  };
  // No one of the three marks is a prefix of another, since their first bytes differ. bomLength is
  // written on every path whenever it is given.
  for (const Mark& mark : kMarks) {
    if (bytes.starts_with(mark.bytes)) {
      if (bomLength) *bomLength = mark.bytes.size();
      return mark.encoding;
    }
  }
  if (bomLength) *bomLength = 0;
  return std::nullopt;
}

std::optional<std::string> prescanMetaCharset(std::string_view bytes) {
  std::optional<Declared> declared = Prescan(bytes).run();
  if (!declared) return std::nullopt;
  return std::move(declared->encoding);
}

void rewriteMetaCharset(std::string& bytes, std::string_view encoding) {
  std::optional<Declared> declared = Prescan(bytes).run();
  // Offsets from the prescan lie within the first kPrescanLength bytes of this same string. Only a
  // non-empty label place is replaced.
  if (declared && declared->labelEnd > declared->labelBegin)
    bytes.replace(declared->labelBegin, declared->labelEnd - declared->labelBegin, encoding);
}

SniffResult sniffEncoding(std::string_view bytes) {
  SniffResult result;
  // A byte order mark outranks any declaration. On the other paths, bomLength keeps the 0 that
  // sniffByteOrderMark wrote.
  if (auto encoding = sniffByteOrderMark(bytes, &result.bomLength)) {
    result.encoding = std::move(*encoding);
  } else if (auto declared = prescanMetaCharset(bytes)) {
    result.encoding = std::move(*declared);
  } else {
    result.encoding = isValidUtf8(bytes) ? "utf-8" : "windows-1252";
  }
  return result;
}

std::string readingEncoding(std::string_view bytes) {
  std::string encoding = sniffEncoding(bytes).encoding;
  // The codec is opened only to test the name and is dropped right away.
  return Codec::open(encoding) ? encoding : "windows-1252";
}

}  // namespace tolvane::html
