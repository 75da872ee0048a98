/*
 * Checks how a text is cut into lines at real line breaks and at a written-out backslash and n.
 */
#include "engine/text/SplitTextLines.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SplitTextLines, BreaksAtLineFeedsAndLiteralBackslashN) {
  using Lines = std::vector<std::u16string>;
  struct Case {
    std::u16string text;
    Lines lines;
    const char* label;
  };
  // The explicit length keeps the zero unit and the b in the string; without it the literal would
  // end at the zero.
  const std::u16string withZero(u"a\0b", 3);
  const Case cases[] = {
      {u"a\n\nb", {u"a", u"b"}, "empty lines are left out"},
      {u"one\\ntwo\\n", {u"one", u"two"}, "literal backslash-n, also at the end"},
      {u"a\n\rb", {u"a", u"b"}, "line feed and carriage return are one break"},
      {u"a  \n   \nb\t", {u"a", u"", u"b"}, "trailing blanks go, a blank line stays empty"},
      {withZero, {u"a"}, "a zero unit ends the text"},
      {u"", {}, "nothing"},
      {u"\\", {u"\\"}, "a lone backslash is text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The old line shows that the result replaces what the vector held, even for an empty text.
    Lines lines = {u"old"};
    SplitTextLines(c.text, lines);
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
