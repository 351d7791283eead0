#include "base/letters.h"

#include <locale.h>
#include <wctype.h>

#include <cstdint>
#include <optional>

#include "base/ascii.h"

namespace tolvane {
namespace {

// The next character of text from at, moving at past it; nullopt for a byte that starts no
// well-formed UTF-8 sequence (at then moves past that byte alone).
std::optional<uint32_t> nextCharacter(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  const size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : lead < 0xF5 ? 3 : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  uint32_t cp = lead & (0x3F >> length);
  for (size_t i = 0; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  at += length;
  constexpr uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};  // a longer form is no UTF-8
  if (cp < kSmallest[length] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return std::nullopt;
  return cp;
}

// The Unicode character classes of the C library; a locale that cannot be had leaves every
// character beyond ASCII counted as a letter.
bool isLetterOrDigit(uint32_t cp) {
  static const locale_t classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
  return !classes || iswalnum_l(static_cast<wint_t>(cp), classes);
}

}  // namespace

bool HoldsLetterOrDigit(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    if (c < 0x80) {
      if (isAsciiAlphanumeric(c)) return true;
      ++at;
      continue;
    }
    const std::optional<uint32_t> cp = nextCharacter(text, at);
    if (!cp || isLetterOrDigit(*cp)) return true;
  }
  return false;
}

}  // namespace tolvane
