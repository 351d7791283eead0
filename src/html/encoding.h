#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tolvane::html {

// The encoding name the HTML standard gives for a label ("latin1" → "windows-1252",
// "utf8" → "utf-8"), or nullopt for an unknown label. Case and surrounding white space are ignored.
std::optional<std::string> encodingForLabel(std::string_view label);

// What the byte order mark at the start of bytes says: "utf-8", "utf-16le", "utf-16be", or nullopt.
// bomLength receives the length of the mark (0 when none).
std::optional<std::string> sniffByteOrderMark(std::string_view bytes, size_t* bomLength = nullptr);

// How many bytes at the start of a page the prescan reads, as the HTML standard encourages.
inline constexpr size_t kPrescanLength = 1024;

// The HTML standard's prescan of the first kPrescanLength bytes for a META charset declaration.
// Returns the encoding name, or nullopt when the prescan finds none. A declared UTF-16 gives "utf-8",
// x-user-defined gives "windows-1252", as the standard says. As the standard also says, bytes that
// start with "<?x" in UTF-16 give "utf-16le"/"utf-16be", and without a META declaration the
// encoding of an XML declaration at the very start counts.
std::optional<std::string> prescanMetaCharset(std::string_view bytes);

// Puts encoding in place of the label of the declaration the prescan finds in bytes. Bytes stay as
// they are when it finds none, or an answer without a label (a UTF-16 "<?x" start).
void rewriteMetaCharset(std::string& bytes, std::string_view encoding);

// True when bytes are well-formed UTF-8.
bool isValidUtf8(std::string_view bytes);

// The encoding of a page: byte order mark, else the prescan, else "utf-8" when the bytes are valid
// UTF-8, else "windows-1252".
struct SniffResult {
  std::string encoding;
  size_t bomLength = 0;
};
SniffResult sniffEncoding(std::string_view bytes);

// The encoding a page of these bytes is read in: sniffEncoding's, or windows-1252 where that names
// one that no codec converts ("replacement"), which still gives every byte a character.
std::string readingEncoding(std::string_view bytes);

// Conversion between one encoding and UTF-8 (glibc iconv inside). Movable, not copyable.
// The conversions share the codec's iconv state: one codec serves one thread at a time.
class Codec {
 public:
  // A codec for an encoding name as encodingForLabel gives it (any of its labels works too);
  // nullptr for an unknown name or when iconv cannot convert it ("replacement", "x-user-defined").
  static std::unique_ptr<Codec> open(std::string_view encoding);

  const std::string& name() const;
  // True when every ASCII byte stands for itself and no other byte sequence holds an ASCII byte,
  // so that the markup can be tokenized on the raw bytes (false for UTF-16).
  bool asciiCompatible() const;

  // What decode writes for bytes that are invalid in the encoding.
  enum class InvalidBytes {
    Replace,  // U+FFFD, as a browser reads them
    Keep,     // in an ASCII-compatible encoding, the bytes themselves (the text is not UTF-8 there),
              // which encode writes back as they are; where kept bytes side by side would read as
              // a UTF-8 character, U+FFFD
  };
  // Appends the UTF-8 form of raw to out.
  void decode(std::string_view raw, std::string& out, InvalidBytes invalid = InvalidBytes::Replace) const;

  // For walking bytes a character at a time, as decode() reads them: decodeCharacter appends the
  // first character of raw to out and tells how many bytes it took (0 for empty raw), and whether
  // they are a sequence cut off by the end of raw (read as U+FFFD). A shift sequence of
  // ISO-2022-JP is a step of its own that gives no text, and the shift state carries over from
  // one call to the next; restartDecoding returns to the initial state.
  struct CharacterRead {
    size_t bytes = 0;
    bool cutOff = false;
  };
  void restartDecoding() const;
  CharacterRead decodeCharacter(std::string_view raw, std::string& out) const;

  // How to write a character the encoding cannot hold.
  enum class Fallback {
    CharacterReference,  // "&#NNN;", for text and attribute values
    ScriptEscape,        // "\uXXXX" (a surrogate pair above U+FFFF), for script code
    CssEscape,           // "\HEX " (the space ends the escape and is read with it), for style sheets
  };
  // Appends utf8 converted into the encoding to out. Bytes that are not UTF-8 are written as they
  // are where the encoding is ASCII-compatible (see InvalidBytes::Keep), else as U+FFFD.
  void encode(std::string_view utf8, std::string& out, Fallback fallback) const;

  ~Codec();
  Codec(Codec&&) noexcept;
  Codec& operator=(Codec&&) noexcept;
  Codec(const Codec&) = delete;
  Codec& operator=(const Codec&) = delete;

 private:
  struct Impl;
  explicit Codec(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> m_impl;
};

}  // namespace tolvane::html
