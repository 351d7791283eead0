#include <gtest/gtest.h>

#include "base/letters.h"

namespace tolvane {
namespace {

TEST(HoldsLetterOrDigit, LettersAndDigitsOfAnyScript) {
  const struct {
    const char* text;
    bool holds;
  } cases[] = {
      {"", false},
      {" |\t) - ", false},
      {"\xC2\xA9 \xC2\xB6 \xC2\xBB \xC2\xA0", false},         // copyright, pilcrow, guillemet, no-break space
      {"\xE2\x80\xA2 \xE2\x86\x92 \xF0\x9F\x98\x80", false},  // bullet, arrow, emoji
      {"a", true},
      {"|7|", true},
      {"\xC3\xA9", true},          // e with acute
      {"\xE4\xB8\xAD", true},      // a CJK ideograph
      {"\xD9\xA3", true},          // an Arabic-Indic digit
      {"\xF0\x90\x80\x80", true},  // a letter beyond the basic plane
      {"\xFF", true},              // no UTF-8: never taken for a symbol
      {"\xC2", true},              // a sequence cut short
      {"\xC0\xA9", true},          // an overlong form
      {"\xED\xA0\x80", true},      // a surrogate
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HoldsLetterOrDigit(c.text), c.holds);
  }
}

}  // namespace
}  // namespace tolvane
