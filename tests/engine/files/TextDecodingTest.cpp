/*
 * Checks how stored bytes become text. Wide text takes its byte order from the mark, loses
 * carriage returns and zero units, and is appended to the output; narrow text replaces the output
 * and loses carriage returns only if a CRLF occurs. For both kinds, scrambled input is built with
 * the Scrambler functions and decoded again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/Scrambler.h"
#include "engine/files/TextDecoding.h"

namespace {

std::u16string DecodeWide(const std::vector<std::uint8_t>& bytes, bool scrambled = false) {
  std::u16string out;
  DecodeWideText(bytes.data(), bytes.size(), out, scrambled);
  return out;
}

}  // namespace

TEST(TextDecoding, WideTextByteOrderAndDroppedUnits) {
  struct Case {
    const char* Label;
    std::vector<std::uint8_t> Bytes;
    std::u16string Expected;
  };
  // The bytes 1E 04 and 04 1E both stand for U+041E, depending on the mark. An odd length, or no
  // more than two bytes, gives no text at all, even where a whole unit is present.
  const std::vector<Case> cases = {
      {"little-endian mark", {0xFF, 0xFE, 'A', 0, 0x1E, 0x04}, u"A\u041e"},
      {"big-endian mark", {0xFE, 0xFF, 0, 'A', 0x04, 0x1E}, u"A\u041e"},
      {"no mark reads little-endian", {'A', 0, 'B', 0}, u"AB"},
      {"carriage returns and zero units dropped", {0xFF, 0xFE, 'a', 0, '\r', 0, '\n', 0, 0, 0, 'b', 0}, u"a\nb"},
      {"big-endian carriage return dropped", {0xFE, 0xFF, 0, '\r', 0, 'x'}, u"x"},
      {"odd length", {0xFF, 0xFE, 'A', 0, 'B'}, u""},
      {"two bytes", {'A', 0}, u""},
      {"mark alone", {0xFF, 0xFE}, u""},
      {"empty", {}, u""},
  };
  for (const Case& row : cases) EXPECT_EQ(DecodeWide(row.Bytes), row.Expected) << row.Label;
}

TEST(TextDecoding, WideTextAppendsAndUnscramblesAfterTheMark) {
  std::u16string out = u"kept ";
  std::vector<std::uint8_t> bytes = {'h', 0, 'i', 0};
  DecodeWideText(bytes.data(), bytes.size(), out, false);
  EXPECT_EQ(out, u"kept hi");

  std::u16string scrambled = u"Hello";
  ScrambleWideText(scrambled);
  // The mark is stored unscrambled and the mask positions count from the unit after it; counting
  // the mark too would shift each mask by one and garble the text.
  std::vector<std::uint8_t> stored = {0xFF, 0xFE};
  for (char16_t unit : scrambled) {
    // The low byte goes first, to agree with the FF FE mark.
    stored.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    stored.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  EXPECT_EQ(DecodeWide(stored, true), u"Hello") << "the mark is not part of the scrambled units";
}

TEST(TextDecoding, NarrowTextRemovesCarriageReturnsOnlyBesideLineFeeds) {
  struct Case {
    const char* Label;
    std::string Bytes;
    std::string Expected;
  };
  // One CRLF anywhere makes the lone carriage returns go too, so "a\rb\r\n" becomes "ab\n", while
  // "a\rb\r" has no CRLF and stays as it is.
  const std::vector<Case> cases = {
      {"CRLF", "a\r\nb\r\n", "a\nb\n"},
      {"lone CR beside CRLF also goes", "a\rb\r\n", "ab\n"},
      {"CR only stays", "a\rb\r", "a\rb\r"},
      {"binary bytes kept", std::string("\0\xff\x01", 3), std::string("\0\xff\x01", 3)},
  };
  for (const Case& row : cases) {
    // The old content must vanish, unlike with the wide decoder, which appends.
    std::string out = "replaced";
    DecodeText(reinterpret_cast<const std::uint8_t*>(row.Bytes.data()), row.Bytes.size(), out, false);
    EXPECT_EQ(out, row.Expected) << row.Label;
  }
  // The CRLF is scrambled along with the rest, so it can be recognised only after unscrambling.
  std::string scrambled = "Key=1\r\n";
  ScrambleText(scrambled);
  std::string out;
  DecodeText(reinterpret_cast<const std::uint8_t*>(scrambled.data()), scrambled.size(), out, true);
  EXPECT_EQ(out, "Key=1\n");
}
