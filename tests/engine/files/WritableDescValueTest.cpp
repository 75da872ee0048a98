/*
 * Ties three things together over one table: the check whether a value can be written, the
 * cleaning that makes it so, and what a document reads back from a written block. The check must
 * agree with the real round trip in both directions, so it neither lets a damaged value through
 * nor refuses a sound one. Later tests cover UTF-16 values, the looser rules for list items, and
 * how writers remember the first key whose value would change.
 */
#include "engine/files/WritableDescValue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/files/WideDescDocument.h"
#include "engine/files/WideDescWriter.h"
#include "engine/text/StringUtilities.h"

namespace {

// The value as a save block holds it, followed by a second block that a broken first one swallows.
std::string ReadBackFromBlock(const std::string& value) {
  DescWriter writer;
  DescWriter block;
  writer.BeginBlock(block, "<First>");
  block.WriteString("Value", value);
  writer.EndBlock(block);
  writer.BeginBlock(block, "<Second>");
  block.WriteInt("Count", 1);
  writer.EndBlock(block);
  DescDocument document(writer.Text());
  // A brace in the value shifts where the first block ends, so the count or the second tag no
  // longer fits; the text returned then equals no value in the table.
  if (document.Blocks.size() != 2 || document.Blocks[1].First != "<Second>") return "<blocks split otherwise>";
  // The preset text tells a key that was not found from one with an empty value.
  std::string read = "<missing>";
  DescDocument(document.Blocks[0].Second).GetString("Value", read);
  return read;
}

struct ValueCase {
  const char* Label;
  std::string Value;
  std::string Cleaned;
};

// The order of cleaning shows in "/{/": taking out the brace leaves "//", which must then still
// shrink to "/". Likewise "\nAnn" first becomes " Ann" and then loses its leading blank, while the
// blank made from "a\r" is at the end and stays.
const ValueCase ValueCases[] = {
    {"plain", "level007.lvl", "level007.lvl"},
    {"empty", "", ""},
    {"inner and trailing blanks", "Ann Lee  ", "Ann Lee  "},
    {"a single slash", "a/b", "a/b"},
    {"opening brace", "{", ""},
    {"braced", "{abc}", "abc"},
    {"closing brace", "}", ""},
    {"brace inside", "a{b", "ab"},
    {"comment", "Tom//x", "Tom/x"},
    {"three slashes", "a///b", "a/b"},
    {"slashes around a brace", "/{/", "/"},
    {"leading blank", " Ann", "Ann"},
    {"leading tab", "\tAnn", "Ann"},
    {"line feed", "a\nb", "a b"},
    {"carriage return", "a\r", "a "},
    {"leading line feed", "\nAnn", "Ann"},
};

}  // namespace

TEST(WritableDescValue, AWritableValueReadsBackFromASaveBlockAndCleaningMakesEveryValueWritable) {
  for (const ValueCase& c : ValueCases) {
    // A row counts as writable when cleaning would leave it unchanged, so the table needs no
    // column for it.
    bool writable = c.Value == c.Cleaned;
    EXPECT_EQ(IsWritableDescValue(c.Value), writable) << c.Label;
    if (writable) {
      EXPECT_EQ(ReadBackFromBlock(c.Value), c.Value) << c.Label;
    } else {
      EXPECT_NE(ReadBackFromBlock(c.Value), c.Value) << c.Label << ": the check refuses no value that reads back";
    }
    std::string cleaned = c.Value;
    EXPECT_EQ(MakeWritableDescValue(cleaned), !writable) << c.Label;
    EXPECT_EQ(cleaned, c.Cleaned) << c.Label;
    // Cleaning must end in a value that survives the round trip, not merely in one that the check
    // accepts.
    EXPECT_EQ(ReadBackFromBlock(cleaned), cleaned) << c.Label;
  }
}

TEST(WritableDescValue, Utf16ValuesFollowTheSameRulesAndLoseNoOtherUnit) {
  for (const ValueCase& c : ValueCases) {
    // The two added characters lie outside ASCII, so cleaning has to carry them over untouched;
    // they also keep the empty rows from being empty here.
    std::u16string value = WidenString(c.Value) + u"\u00e9\u4e2d";
    std::u16string cleaned = value;
    EXPECT_EQ(MakeWritableDescValue(cleaned), c.Value != c.Cleaned) << c.Label;
    EXPECT_EQ(cleaned, WidenString(c.Cleaned) + u"\u00e9\u4e2d") << c.Label;
    EXPECT_TRUE(IsWritableDescValue(cleaned)) << c.Label;
  }
  std::u16string withNul = u"a";
  // The zero unit is appended by itself, as a string built from a plain literal would stop before
  // it.
  withNul += u'\0';
  EXPECT_FALSE(IsWritableDescValue(withNul)) << "UTF-16 files drop NULs when read";
}

TEST(WritableDescValue, ListItemsMaySpanLinesButHoldNoBraceOrComment) {
  // Line feeds and leading blanks, which a single value may not have, are allowed in an item; a
  // carriage return still is not.
  EXPECT_TRUE(IsWritableDescListItem("\nlevel001,OfflinePlayerId,10"));
  EXPECT_TRUE(IsWritableDescListItem(" a"));
  EXPECT_FALSE(IsWritableDescListItem("a}"));
  EXPECT_FALSE(IsWritableDescListItem("{a"));
  EXPECT_FALSE(IsWritableDescListItem("a//b"));
  EXPECT_FALSE(IsWritableDescListItem("a\r"));
}

TEST(WritableDescValue, TheWritersNoteTheFirstValueThatWouldReadBackOtherwise) {
  DescWriter writer;
  DescWriter block;
  writer.WriteString("Name", "Ann");
  writer.WriteStringList("Names", {"a", "b"});
  EXPECT_TRUE(writer.ReadsBackAsWritten());
  writer.BeginBlock(block, "<Block>");
  block.WriteString("LevelName", "{");
  // This value is unwritable too, but the key noted first, "LevelName", must not be replaced by
  // it.
  block.WriteString("Other", "a//b");
  // Ending the block hands the child's noted key to the parent, which had none until then.
  writer.EndBlock(block);
  EXPECT_FALSE(writer.ReadsBackAsWritten());
  EXPECT_EQ(writer.FirstUnwritableKey(), "LevelName");
  EXPECT_EQ(writer.Text(), "Name=Ann\nNames={ a, b }\n<Block>\n{\n   LevelName={\n   Other=a//b\n}\n")
      << "the text is still written as given";

  writer.BeginBlock(block, "<Block>");
  EXPECT_TRUE(block.ReadsBackAsWritten()) << "a reused child starts clean";
  DescWriter list;
  // The comma in "a,b" is no offence; the brace in "c}" is, and the key of the whole list is noted
  // for it.
  list.WriteStringList("Scores", {"a,b", "c}"});
  EXPECT_EQ(list.FirstUnwritableKey(), "Scores");

  WideDescWriter wide;
  WideDescWriter player;
  wide.BeginBlock(player, "<Player>");
  player.WriteString("FirstName", u"Ann");
  player.WriteNarrowString("Id", "42\xE9");
  wide.EndBlock(player);
  EXPECT_EQ(wide.FirstUnwritableKey(), "Id") << "a byte above 127 reads back as \"?\"";
}
