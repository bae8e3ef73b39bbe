// Outside text shown in our messages: controls and stray bytes written out, text kept.
#include <gtest/gtest.h>

#include <string>

#include "text/TextEscape.h"

namespace {

TEST(EscapeControlChars, ShowsControlsAndStrayBytesAndKeepsText) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"C", "C"},
      {"C\nD", "C\\nD"},
      {"\r\t", "\\r\\t"},
      {"\x1b]0;x\a\x1b[2J", "\\x1b]0;x\\x07\\x1b[2J"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"\x7f", "\\x7f"},
      {"back\\slash", "back\\\\slash"},
      {"F\xc3\xa9 \xe2\x99\xaf \xf0\x9d\x84\x9e", "F\xc3\xa9 \xe2\x99\xaf \xf0\x9d\x84\x9e"},  // é ♯ 𝄞
      {"\xc2\x9b" "2J", "\\xc2\\x9b2J"},  // C1 CSI, as UTF-8
      {"\x9b" "2J", "\\x9b2J"},           // C1 CSI, a stray byte
      {"\xff\xc3", "\\xff\\xc3"},         // not UTF-8; a sequence cut off at the end
      {"\xe0\x80\xaf", "\\xe0\\x80\\xaf"},  // overlong
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeControlChars(c.in), c.out) << c.out;
}

}  // namespace
