/*
 * These tests fix how the text of a value becomes integers, floats, strings, booleans and colours,
 * and how lists are written back as text. The list parsers share one splitting rule, shown in
 * detail for integers and then repeated for strings and floats. Parsers that need a certain number
 * of items must leave the output alone when the number is wrong, so the tests preset it and
 * compare it after a failure.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/DescValueParsers.h"

TEST(DescValueParsers, ListItemsEndAtACommaOrABlank) {
  struct Case {
    const char* Label;
    std::string Text;
    std::vector<int> Expected;
  };
  // A comma or a blank ends an item, and blanks ahead of an item are skipped. In "1, 2" the comma
  // ends the 1 and the blank only leads the 2. In "1 ,2" the blank already ended the 1, so the
  // comma ends an empty item, which reads as 0. Nothing is added for the end of the text behind a
  // separator, so "1," is one item.
  const std::vector<Case> cases = {
      {"writer's form", "1, 2, 3", {1, 2, 3}},
      {"comma alone", "1,2", {1, 2}},
      {"blank alone", "1 2", {1, 2}},
      {"several blanks", "1   2", {1, 2}},
      {"leading blanks", "   4", {4}},
      {"two commas", "1,,2", {1, 0, 2}},
      {"blank before a comma", "1 ,2", {1, 0, 2}},
      {"trailing comma", "1,", {1}},
      {"trailing comma and blank", "1, ", {1}},
      {"blank then final comma", "1 ,", {1, 0}},
      {"tab stays in the item and leads", "1,\t2", {1, 2}},
      {"tab inside an item", "1\t2", {1}},
      {"signs and junk", "-3,+4,x,5x", {-3, 4, 0, 5}},
      {"beyond int saturates", "99999999999,-99999999999", {2147483647, -2147483647 - 1}},
      {"empty", "", {}},
      {"blanks only", "   ", {}},
  };
  for (const Case& row : cases) {
    // The preset 42 must be gone in every row, also where the text is empty: that is a valid list
    // of no items.
    std::vector<int> values = {42};
    EXPECT_TRUE(ParseIntList(row.Text, values)) << row.Label;
    EXPECT_EQ(values, row.Expected) << row.Label;
  }
}

TEST(DescValueParsers, StringAndFloatListsSplitTheSameWay) {
  std::vector<std::string> names;
  EXPECT_TRUE(ParseStringList("a, b,,c\t ,d", names));
  // The blank ends the item "c\t", whose tab is stripped, and the comma behind it ends an empty
  // item.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "", "c", "", "d"}));

  std::vector<float> values;
  EXPECT_TRUE(ParseFloatList("1.5, -2,x", values));
  EXPECT_EQ(values, (std::vector<float>{1.5f, -2.0f, 0.0f}));
}

TEST(DescValueParsers, ParseBool) {
  struct Case {
    std::string Text;
    bool Returned;
    bool Value;
  };
  // Only the exact texts "0" and "false" read as false. "0 ", "False" and "00" are other texts and
  // read as true, while an empty text is refused and keeps the preset.
  const std::vector<Case> cases = {
      {"", false, true},  {"0", true, false},    {"false", true, false}, {"1", true, true},
      {"0 ", true, true}, {"False", true, true}, {"no", true, true},     {"00", true, true},
  };
  for (const Case& row : cases) {
    bool value = true;
    EXPECT_EQ(ParseBool(row.Text, value), row.Returned) << '"' << row.Text << '"';
    EXPECT_EQ(value, row.Value) << '"' << row.Text << '"';
  }
}

TEST(DescValueParsers, ParseColor) {
  struct Case {
    const char* Label;
    std::string Text;
    bool Returned;
    std::uint32_t Expected;
  };
  // The colour is packed with alpha in the top byte, then red, green and blue, although alpha is
  // the fourth item of the text: "1,2,3,4" gives 0x04010203. Items keep their low eight bits, so
  // 256 becomes 00 and both -1 and 511 become FF.
  const std::vector<Case> cases = {
      {"three items keep the preset alpha", "255, 128, 1", true, 0xFFFF8001u},
      {"four items set alpha", "1,2,3,4", true, 0x04010203u},
      {"items cut to eight bits", "256, -1, 511", true, 0xFF00FFFFu},
      {"two items", "1, 2", false, 0xFFFFFFFFu},
      {"five items", "1,2,3,4,5", false, 0xFFFFFFFFu},
      {"empty", "", false, 0xFFFFFFFFu},
  };
  for (const Case& row : cases) {
    std::uint32_t color = 0xFFFFFFFFu;
    EXPECT_EQ(ParseColor(row.Text, color), row.Returned) << row.Label;
    EXPECT_EQ(color, row.Expected) << row.Label;
  }
  // A preset alpha other than FF shows that three items keep the old top byte and do not force it
  // to opaque.
  std::uint32_t halfAlpha = 0x80000000u;
  EXPECT_TRUE(ParseColor("1 2 3", halfAlpha));
  EXPECT_EQ(halfAlpha, 0x80010203u);
}

TEST(DescValueParsers, ParseFloat4NeedsExactlyFour) {
  std::array<float, 4> values = {9, 9, 9, 9};
  EXPECT_FALSE(ParseFloat4("1, 2, 3", values));
  EXPECT_FALSE(ParseFloat4("1, 2, 3, 4, 5", values));
  // Neither too few nor too many items may write part of the array, so all four nines are still
  // there.
  EXPECT_EQ(values, (std::array<float, 4>{9, 9, 9, 9}));
  EXPECT_TRUE(ParseFloat4("0.5, 1, 0, 0.25", values));
  EXPECT_EQ(values, (std::array<float, 4>{0.5f, 1, 0, 0.25f}));
}

TEST(DescValueParsers, FormattedListsReadBack) {
  EXPECT_EQ(FormatIntList({}), "{ }");
  EXPECT_EQ(FormatIntList({-1, 0, 7}), "{ -1, 0, 7 }");
  EXPECT_EQ(FormatStringList({"a", "b"}), "{ a, b }");
  std::vector<int> values;
  // The parser gets the items without braces, as DescDocument takes the braces off before a value
  // reaches it.
  ParseIntList("-1, 0, 7", values);
  EXPECT_EQ(values, (std::vector<int>{-1, 0, 7}));
}
