/*
 * Parses one UTF-16 text and checks that section, key and tag names come out narrow, with "?" for
 * a character outside ASCII, while values stay wide.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/files/WideDescDocument.h"

TEST(WideDescDocument, NarrowsKeysAndTagsAndKeepsWideValues) {
  WideDescDocument document(
      u"[S\u00e9]\r\nName= J\u00fcrgen \u4e2d // c\r\nK\u00e9y=1\r\n<Pl\u00e4yer>\r\n{\r\n  Id=7\r\n}\r\n");
  EXPECT_EQ(document.Sections, std::vector<std::string>{"[S?]"});
  std::u16string name;
  EXPECT_TRUE(document.GetString("Name", name));
  // The blank after "=" is dropped, but the one before the comment stays.
  EXPECT_EQ(name, u"J\u00fcrgen \u4e2d ");
  std::u16string value;
  EXPECT_TRUE(document.GetString("K?y", value));
  EXPECT_EQ(value, u"1");
  EXPECT_FALSE(document.GetString("Missing", value));
  // A failed lookup leaves the output as it was.
  EXPECT_EQ(value, u"1");

  const WideTextPair* block = document.NextBlock();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->First, "<Pl?yer>");
  EXPECT_EQ(block->Second, u"\n  Id=7\n");
  EXPECT_EQ(document.NextBlock(), nullptr);

  WideDescDocument body;
  body.SetText(block->Second);
  std::u16string id;
  EXPECT_TRUE(body.GetString("Id", id));
  EXPECT_EQ(id, u"7");
}
