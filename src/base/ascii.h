#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tolvane {

// ASCII-only case handling, as HTML names, .ini keys and message keys need it: bytes outside
// A-Z / a-z (UTF-8 included) are left alone.
inline char asciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}
inline char asciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

// A to Z or a to z (c a byte or a character).
constexpr bool isAsciiAlpha(int c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// 0 to 9 (c a byte or a character).
constexpr bool isAsciiDigit(int c) {
  return c >= '0' && c <= '9';
}

// A to Z, a to z or 0 to 9 (c a byte or a character).
constexpr bool isAsciiAlphanumeric(int c) {
  return isAsciiAlpha(c) || isAsciiDigit(c);
}

// ASCII white space as HTML reads it: tab, LF, FF, CR and space (c a byte or a character).
constexpr bool isHtmlSpace(int c) {
  return c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == ' ';
}

// text without the HTML white space at its ends.
inline std::string_view trimHtmlSpace(std::string_view text) {
  while (!text.empty() && isHtmlSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isHtmlSpace(text.back())) text.remove_suffix(1);
  return text;
}

inline bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

inline std::string asciiUpperCopy(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), asciiUpper);
  return out;
}

inline std::string asciiLowerCopy(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), asciiLower);
  return out;
}

}  // namespace tolvane
