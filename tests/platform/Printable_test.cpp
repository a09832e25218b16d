// Outside text shown on a terminal or written into the trace: nothing in it can act on the
// terminal, and every trace line stays valid JSON.
#include <gtest/gtest.h>

#include "platform/Printable.h"
#include "platform/Trace.h"

namespace cr {
namespace {

TEST(Printable, ControlCharactersAndBadBytesAreEscaped) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"plain name", "plain name"},
      {"\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m"},
      {"two\nlines\r\tand a tab", "two\\nlines\\r\\tand a tab"},
      {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
      {"c1 \xc2\x9b"
       "2J",
       "c1 \\u009b2J"},  // an 8-bit control sequence introducer, as UTF-8
      {"bad \xff\xfe", "bad \\xff\\xfe"},
      {"cut \xe2\x82", "cut \\xe2\\x82"},
      {"overlong \xc0\xaf", "overlong \\xc0\\xaf"},
      {"caf\xc3\xa9 \xe2\x9c\xbf", "caf\xc3\xa9 \xe2\x9c\xbf"},  // real text is kept
  };
  for (const Case& c : cases) EXPECT_EQ(printable(c.in), c.out) << c.in;
}

TEST(Printable, LongValuesAreCutByCharacters) {
  EXPECT_EQ(printable("abcdef", 3), "abc\xe2\x80\xa6");
  EXPECT_EQ(printable("abc", 3), "abc");
  EXPECT_EQ(printable("\xc3\xa9\xc3\xa9\xc3\xa9", 2),
            "\xc3\xa9\xc3\xa9\xe2\x80\xa6");  // not inside a character
  const std::string q = quotedValue(std::string(100000, 'x'));
  EXPECT_EQ(q, "'" + std::string(80, 'x') + "\xe2\x80\xa6'");
}

TEST(Trace, StringsAreValidJsonWhateverTheirBytes) {
  std::string out;
  Trace::appendJsonString(out,
                          "a\xff"
                          "b\xc2\x9b"
                          "c\xe2\x82"
                          "\x01\"\\\xc3\xa9");
  EXPECT_EQ(out,
            "\"a\xef\xbf\xbd"
            "b\\u009bc\xef\xbf\xbd\xef\xbf\xbd\\u0001\\\"\\\\\xc3\xa9\"");
}

}  // namespace
}  // namespace cr
