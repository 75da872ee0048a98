#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/files/ScrambleKey.h"
#include "engine/files/Scrambler.h"

TEST(Scrambler, NarrowTextCyclesThroughTheKey) {
  ASSERT_EQ(ScrambleKey.size(), 36u);
  const std::string plain(40, '\0');
  std::string scrambled = plain;
  ScrambleText(scrambled);
  // XOR with zero bytes shows the key itself: positions 0 to 35, then 0 to 3 again.
  EXPECT_EQ(scrambled, std::string(ScrambleKey) + std::string(ScrambleKey.substr(0, 4)));
  ScrambleText(scrambled);
  EXPECT_EQ(scrambled, plain);
}

TEST(Scrambler, WideUnitsMaskedByPositionAndKey) {
  std::u16string units(40, u'\0');
  ScrambleWideText(units);
  for (std::size_t i : {std::size_t{0}, std::size_t{1}, std::size_t{35}, std::size_t{36}, std::size_t{39}}) {
    auto k = static_cast<std::uint32_t>(static_cast<signed char>(ScrambleKey[i % 36]));
    EXPECT_EQ(units[i], static_cast<char16_t>(((i + 1) * k * 10) & 0xFFFF)) << "position " << i;
  }
  std::u16string text = u"Gr\u00fc\u00dfe, \u4e16\u754c! \U0001F600";
  std::u16string roundTrip = text;
  ScrambleWideText(roundTrip);
  EXPECT_NE(roundTrip, text);
  ScrambleWideText(roundTrip);
  EXPECT_EQ(roundTrip, text);
}
