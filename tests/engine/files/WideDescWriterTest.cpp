/*
 * Writes a block of each value kind into a parent writer, compares the exact text, and reads one
 * value back through WideDescDocument.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/files/WideDescDocument.h"
#include "engine/files/WideDescWriter.h"

TEST(WideDescWriter, WritesUtf16LinesAndBlocksThatReadBack) {
  WideDescWriter writer;
  WideDescWriter block;
  writer.BeginBlock(block, "<Player>");
  // The byte 0xE9 is widened with its sign, as -23, which gives the unit 0xFFE9 expected below.
  block.WriteNarrowString("Id", "42\xE9");
  block.WriteString("FirstName", u"J\u00fcrgen");
  block.WriteInt("Level", -3);
  block.WriteUInt("Count", 7u);
  block.WriteInt64("Time", INT64_C(1700000000123));
  writer.EndBlock(block);

  EXPECT_EQ(writer.Text(),
            u"<Player>\n{\n   Id=42\uFFE9\n   FirstName=J\u00fcrgen\n   Level=-3\n   Count=7\n"
            u"   Time=1700000000123\n}\n");
  WideDescDocument document(writer.Text());
  ASSERT_EQ(document.Blocks.size(), 1u);
  WideDescDocument body(document.Blocks[0].Second);
  std::u16string name;
  EXPECT_TRUE(body.GetString("FirstName", name));
  EXPECT_EQ(name, u"J\u00fcrgen");
}
