/*
 * Checks the XOR scrambling of narrow and wide text in two ways. Tests with literal results pin
 * the exact bytes or masks and skip themselves when the build uses another key; the round-trip
 * test holds for any key it is built with, since applying the same mask twice cancels out.
 */
#include "engine/files/Scrambler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "tests/engine/files/ShippedScrambleKey.h"

TEST(Scrambler, NarrowTextIsXoredWithTheKeyByteByByte) {
  if (!BuiltWithTheShippedScrambleKey()) GTEST_SKIP() << "the literals hold for the shipped key only";
  struct Case {
    const char* Label;
    std::string Plain;
    std::string Scrambled;
  };
  // Worked for the first letter of the settings line: 'S' is 0x53 and the key starts with 'G',
  // 0x47, so the result is 0x14.
  const Case cases[] = {
      {"zero bytes show the key, which starts again after 36 bytes", std::string(40, '\0'),
       "Gl0wst0neTr3k-Br1ghtw3rk.Sav3+Key!26Gl0w"},
      {"a settings line", "Sound=1\n", "\x14\x03\x45\x19\x17\x49\x01\x64"},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    std::string text = c.Plain;
    ScrambleText(text);
    EXPECT_EQ(text, c.Scrambled);
    ScrambleText(text);
    EXPECT_EQ(text, c.Plain);
  }
}

TEST(Scrambler, WideUnitsAreMaskedByTheirPositionAndTheKey) {
  if (!BuiltWithTheShippedScrambleKey()) GTEST_SKIP() << "the literals hold for the shipped key only";
  // The mask is the low 16 bits of (position + 1) x key byte x 10: 'G' = 71 at 0 gives 710 = 0x02C6.
  // The last two rows lie where the product no longer fits in 31 bits.
  struct Case {
    std::size_t Position;
    char16_t Mask;
  };
  // At position 36 the key is back at 'G' but the factor goes on counting: 37 x 71 x 10 = 26270 =
  // 0x669E.
  const Case cases[] = {
      {0, 0x02C6},  {1, 0x0870},  {2, 0x05A0},        {35, 0x4BF0},
      {36, 0x669E}, {39, 0xB9F0}, {1999999, 0x6400}, {2000000, 0xEFA6},
  };
  // Zero units turn into the mask itself, and the length is one more than the highest position
  // looked up.
  std::u16string units(2000001, u'\0');
  ScrambleWideText(units);
  for (const Case& c : cases) EXPECT_EQ(units[c.Position], c.Mask) << "position " << c.Position;
}

TEST(Scrambler, ScramblingTwiceGivesTheTextBackWhateverTheKey) {
  const std::string narrow = "Money={ 10, 20 }\nSound=1\n";
  std::string narrowTrip = narrow;
  ScrambleText(narrowTrip);
  // Without this check a function that did nothing would pass the round trip.
  EXPECT_NE(narrowTrip, narrow);
  ScrambleText(narrowTrip);
  EXPECT_EQ(narrowTrip, narrow);

  const std::u16string wide = u"Gr\u00fc\u00dfe, \u4e16\u754c! \U0001F600";
  std::u16string wideTrip = wide;
  ScrambleWideText(wideTrip);
  EXPECT_NE(wideTrip, wide);
  ScrambleWideText(wideTrip);
  EXPECT_EQ(wideTrip, wide);
}
