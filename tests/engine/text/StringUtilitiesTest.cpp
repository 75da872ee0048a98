/*
 * Pins down the string helpers one by one, mostly with tables of an input and its expected result.
 * The helpers work on plain values and need no fixture or mounted files. Many rows are edge cases,
 * such as empty input, invalid encoding and limits of range, so they define behaviour that callers
 * may rely on. Helpers with output parameters are given old content first, to prove that it gets
 * replaced.
 */
#include "engine/text/StringUtilities.h"

#include <gtest/gtest.h>

namespace {

// Turns UTF-16 into UTF-8 so that a failed comparison prints readable text.
std::string Utf8Of(const std::u16string& text) { return WideToUtf8(text); }

}  // namespace

TEST(StringUtilities, WidenAndNarrowOneUnitPerByte) {
  // The byte is widened with its sign: 0xE9 is negative as a signed char and becomes 0xFFE9, not
  // 0x00E9.
  EXPECT_EQ(WidenString("\xE9"), std::u16string(1, static_cast<char16_t>(0xFFE9)));
  EXPECT_EQ(WidenString(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
  // A unit outside ASCII becomes a question mark, even the 0xFFE9 that widening produces. The
  // round trip therefore holds for ASCII text but not for other bytes.
  EXPECT_EQ(NarrowString(u"A\u00E9\u4E2D\uFFE9z"), "A???z");
  EXPECT_EQ(NarrowString(WidenString("plain ASCII 123")), "plain ASCII 123");
}

TEST(StringUtilities, Utf8ConversionReplacesWhatIsInvalid) {
  struct Case {
    const char* Label;
    std::string Utf8;
    std::u16string Wide;
  } cases[] = {
      {"ASCII", "abc", u"abc"},
      {"two-byte", "\xC3\xA9", u"\u00E9"},
      {"beyond the basic plane", "\xF0\x9F\x98\x80", u"\U0001F600"},
      {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
      {"cut sequence at the end", "a\xE4\xB8", u"a\uFFFD"},
      {"overlong form", "\xC0\xAF", u"\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToWide(c.Utf8), c.Wide) << c.Label;

  EXPECT_EQ(Utf8Of(u"\u00E9\U0001F600"), "\xC3\xA9\xF0\x9F\x98\x80");
  // The literal is split before the b because b is a hex digit and would otherwise be read as part
  // of the escape.
  EXPECT_EQ(Utf8Of(std::u16string{u'a', static_cast<char16_t>(0xD800), u'b'}), "a\xEF\xBF\xBD" "b")
      << "a lone surrogate";
  EXPECT_EQ(Utf8Of(std::u16string{static_cast<char16_t>(0xDC00)}), "\xEF\xBF\xBD");
}

TEST(StringUtilities, Trimming) {
  std::string narrow = " \t\r\n\v\fkey = value \t\n";
  TrimLeft(narrow);
  EXPECT_EQ(narrow, "key = value \t\n");
  TrimRight(narrow);
  EXPECT_EQ(narrow, "key = value");
  std::string blanks = "   ";
  TrimRight(blanks);
  EXPECT_EQ(blanks, "");

  std::u16string wide = u"\t wide \n";
  TrimLeftWide(wide);
  TrimRightWide(wide);
  EXPECT_EQ(wide, u"wide");

  std::string controls = "a\tb\nc\rd e";
  BlankControlChars(controls);
  EXPECT_EQ(controls, "a b c d e");
}

// The name is cut at its last dot, and the extension comes back in lower case without the dot.
// With no dot the whole name is the stem.
TEST(StringUtilities, FileNameParts) {
  struct Case {
    const char* Name;
    const char* Stem;
    const char* Extension;
  } cases[] = {
      {"atlas.PNG", "atlas", "png"},
      {"level.001.LVL", "level.001", "lvl"},
      {"noextension", "noextension", ""},
      {"trailingdot.", "trailingdot", ""},
      {".hidden", "", "hidden"},
  };
  for (const Case& c : cases) {
    std::string stem = "x";
    std::string extension = "x";
    SplitExtension(c.Name, stem, extension);
    EXPECT_EQ(stem, c.Stem) << c.Name;
    EXPECT_EQ(extension, c.Extension) << c.Name;
    EXPECT_EQ(FileExtension(c.Name), c.Extension) << c.Name;
  }
  EXPECT_EQ(ReplaceExtension("chips_78.png", ".webp"), "chips_78.webp");
  EXPECT_EQ(ReplaceExtension("chips", ".webp"), "chips.webp");
}

TEST(StringUtilities, ReplaceAll) {
  struct Case {
    const char* Label;
    std::string Text, Pattern, Replacement, Expected;
  } cases[] = {
      {"doubling", "aa", "a", "aa", "aaaa"},
      {"empty pattern", "abc", "", "x", "abc"},
      {"to nothing", "a-b-c", "-", "", "abc"},
      {"longer pattern", "one two one", "one", "1", "1 two 1"},
      {"no match", "abc", "z", "y", "abc"},
  };
  for (const Case& c : cases) {
    std::string text = c.Text;
    ReplaceAll(text, c.Pattern, c.Replacement);
    EXPECT_EQ(text, c.Expected) << c.Label;
  }
}

// The mark is "%i". Later marks, other format codes and "%%" stay as they are, so this is no
// printf.
TEST(StringUtilities, TheFirstNumberMarkIsReplacedAndNothingElse) {
  struct Case {
    std::u16string Text;
    long long Number;
    std::u16string Filled;
  };
  const Case cases[] = {
      {u"Score %i points", 8000, u"Score 8000 points"},
      {u"Break every glowing tile", 5, u"Break every glowing tile"},
      {u"%i then %i", 3, u"3 then %i"},
      {u"%s %d %i%%", 7, u"%s %d 7%%"},
      {u"in %i", 0, u"in 0"},
      {u"", 1, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Filled, ReplaceFirstNumber(c.Text, c.Number)) << Utf8Of(c.Text);
}

// Line feeds after line comments stay, while those inside block comments go with them. Two slashes
// start a comment wherever they stand, even within an address.
TEST(StringUtilities, StripComments) {
  struct Case {
    const char* Label;
    std::u16string Text, Expected;
  } cases[] = {
      {"line comment keeps the text before it", u"key=value // note\nnext", u"key=value \nnext"},
      {"block comment over lines", u"a /* one\ntwo */ b\nc", u"a  b\nc"},
      {"unclosed block comment runs to the end", u"a /* open\nb", u"a "},
      {"last line without a line feed", u"a\nb // c", u"a\nb "},
      {"web address loses its tail", u"url=http://example.com\n", u"url=http:\n"},
      {"two comments on one line", u"a /* x */ b // y\n", u"a  b \n"},
      {"carriage returns go with line feeds", u"a\r\nb // c\r\n", u"a\nb \n"},
      {"carriage returns alone end lines", u"a // x\rb", u"a \rb"},
      {"nothing to strip", u"plain\ntext\n", u"plain\ntext\n"},
  };
  for (const Case& c : cases) {
    std::u16string text = c.Text;
    StripComments(text);
    EXPECT_EQ(Utf8Of(text), Utf8Of(c.Expected)) << c.Label;
  }
}

TEST(StringUtilities, SplitLinesAndCountLines) {
  std::vector<std::u16string> lines{u"old"};
  // A line counts when a line feed ends it, so the text after the last one is dropped.
  SplitLines(u"one\r\ntwo\r\nlost", lines);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"one", u"two"}));
  SplitLines(u"\n\n", lines);
  EXPECT_EQ(lines, (std::vector<std::u16string>{u"", u""}));
  SplitLines(u"", lines);
  EXPECT_TRUE(lines.empty());

  EXPECT_EQ(CountLines(u""), 1);
  // Both a real line feed and a written-out backslash-n count: two breaks make three lines. An
  // empty text is one line.
  EXPECT_EQ(CountLines(u"a\nb\\nc"), 3);
  EXPECT_EQ(CountLines(u"\\\\n"), 2) << "the pairs are counted left to right without overlap";
}

// Hours appear from 3600 seconds on. Times are held between 0 and 359999, which is 99 * 3600 + 59
// * 60 + 59.
TEST(StringUtilities, FormatTime) {
  struct Case {
    int Seconds;
    const char16_t* Text;
  } cases[] = {
      {0, u"00:00"},         {59, u"00:59"},          {61, u"01:01"},
      {3599, u"59:59"},      {3600, u"01:00:00"},     {36000, u"10:00:00"},
      {359999, u"99:59:59"}, {360000, u"99:59:59"},   {2000000000, u"99:59:59"},
      {-1, u"00:00"},        {-2147483647 - 1, u"00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8Of(FormatTime(c.Seconds)), Utf8Of(c.Text)) << c.Seconds;
}

// Counts from 10000 on are divided and rounded down, so 999999 gives 999K and not 1M.
TEST(StringUtilities, FormatCount) {
  struct Case {
    int Count;
    const char16_t* Text;
  } cases[] = {{0, u"0"},         {9999, u"9999"},     {10000, u"10K"}, {999999, u"999K"},
               {1000000, u"1M"},  {1234567, u"1M"},    {-5, u"-5"}};
  for (const Case& c : cases) EXPECT_EQ(Utf8Of(FormatCount(c.Count)), Utf8Of(c.Text)) << c.Count;
}

TEST(StringUtilities, UrlEncode) {
  EXPECT_EQ(UrlEncode("a b"), "a%20b");
  // The byte must be read as unsigned and gives two lower-case hex digits.
  EXPECT_EQ(UrlEncode("\xC3"), "%c3");
  EXPECT_EQ(UrlEncode("AZaz09-._~"), "AZaz09-._~");
  EXPECT_EQ(UrlEncode("a&b=c/d"), "a%26b%3dc%2fd");
  // The length is passed because a zero byte would otherwise end the string.
  EXPECT_EQ(UrlEncode(std::string("\0", 1)), "%00");
}
