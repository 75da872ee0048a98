/*
 * These tests pin the text that DescWriter produces and check that DescDocument reads it back.
 * Values are written as key=value lines; a nested block is filled through a child writer between
 * BeginBlock and EndBlock on its parent. A child must be ended before its parent is, since
 * EndBlock is what the tests use to bring the finished body into the parent's text.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"

TEST(DescWriter, WritesExactBytesWithNestedBlocks) {
  DescWriter writer;
  writer.WriteInt("Int", -5);
  // The unsigned value is above the range of a signed 32-bit integer and the time below it, so a
  // narrower conversion would show in the text.
  writer.WriteUInt("UInt", 4000000000u);
  writer.WriteInt64("Time", INT64_C(-9000000000));
  writer.WriteFloat("Float", 1.5f);
  writer.WriteString("Text", "a b");
  writer.WriteBool("Yes", true);
  writer.WriteBool("No", false);
  writer.WriteIntList("Empty", {});
  writer.WriteIntList("Ints", {1, -2});
  writer.WriteStringList("Names", {"x", "y"});
  DescWriter outer;
  writer.BeginBlock(outer, "<Outer>");
  outer.WriteInt("A", 1);
  DescWriter inner;
  outer.BeginBlock(inner, "<Inner>");
  inner.WriteString("B", "");
  // Inner is closed into outer before outer is closed into writer. Each level indents by three
  // blanks, so B, two levels deep, stands behind six.
  outer.EndBlock(inner);
  writer.EndBlock(outer);
  writer.WriteInt("After", 2);

  EXPECT_EQ(writer.Text(),
            "Int=-5\n"
            "UInt=4000000000\n"
            "Time=-9000000000\n"
            "Float=1.500000\n"
            "Text=a b\n"
            "Yes=1\n"
            "No=0\n"
            "Empty={ }\n"
            "Ints={ 1, -2 }\n"
            "Names={ x, y }\n"
            "<Outer>\n"
            "{\n"
            "   A=1\n"
            "   <Inner>\n"
            "   {\n"
            "      B=\n"
            "   }\n"
            "}\n"
            "After=2\n");
}

TEST(DescWriter, WrittenTextReadsBack) {
  DescWriter writer;
  writer.WriteIntList("Ints", {3, 0, -4});
  writer.WriteFloat("Float", 0.25f);
  DescWriter block;
  writer.BeginBlock(block, "<Block>");
  block.WriteStringList("Names", {"one", "two"});
  writer.EndBlock(block);
  writer.WriteBool("Flag", false);

  DescDocument document(writer.Text());
  std::vector<int> ints;
  EXPECT_TRUE(document.GetIntList("Ints", ints));
  EXPECT_EQ(ints, (std::vector<int>{3, 0, -4}));
  float value = 0;
  EXPECT_TRUE(document.GetFloat("Float", value));
  EXPECT_FLOAT_EQ(value, 0.25f);
  // The flag is read as a string to see the written form itself: false is stored as "0", one of
  // the texts ParseBool reads as false.
  std::string flag;
  EXPECT_TRUE(document.GetString("Flag", flag));
  EXPECT_EQ(flag, "0");
  ASSERT_EQ(document.Blocks.size(), 1u);
  // A block body comes back as raw, indented text and has to be parsed again to reach its entries.
  DescDocument body(document.Blocks[0].Second);
  std::vector<std::string> names;
  EXPECT_TRUE(body.GetStringList("Names", names));
  EXPECT_EQ(names, (std::vector<std::string>{"one", "two"}));
}

// One child serves two blocks in a row. BeginBlock has to empty it, or the second block would also
// hold the I=0 of the first.
TEST(DescWriter, ReusedChildStartsEmpty) {
  DescWriter writer;
  DescWriter child;
  for (int i = 0; i < 2; ++i) {
    writer.BeginBlock(child, "<B>");
    child.WriteInt("I", i);
    writer.EndBlock(child);
  }
  EXPECT_EQ(writer.Text(), "<B>\n{\n   I=0\n}\n<B>\n{\n   I=1\n}\n");
}
