/*
 * These tests pin the grammar of DescDocument, which splits text into sections, key=value entries
 * and tagged blocks, through the parsed lists, the typed getters and the block cursor. A table of
 * small texts covers parsing, with Flatten turning each result into comparable lines. A block body
 * is kept as raw text, so a nested level is read by giving that body to another DescDocument.
 * Getters report whether they found a usable value, and the tests preset their outputs to see when
 * these stay untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/DescDocument.h"

namespace {

// Entries and blocks as one line each, "key=value" and "tag{body}", so a table row can show the
// whole parse at a glance.
std::vector<std::string> Flatten(const DescDocument& document) {
  // Entries come first and blocks after them, whatever their order in the text: "<Tag>\n{\n
  // A=1\n}\nB=2" gives "B=2" ahead of the tag.
  std::vector<std::string> lines;
  for (const TextPair& entry : document.Entries) lines.push_back(entry.First + "=" + entry.Second);
  for (const TextPair& block : document.Blocks) lines.push_back(block.First + "{" + block.Second + "}");
  return lines;
}

// Expected holds the lines as Flatten orders them. An empty list means that the text yields
// neither an entry nor a block.
struct GrammarCase {
  const char* Label;
  std::string Text;
  std::vector<std::string> Expected;
};

}  // namespace

TEST(DescDocument, ParsesLinesEntriesAndBlocks) {
  // The last brace of a block line is added by Flatten, so "<T>{ x { y }" as an expected line
  // stands for the body " x { y ". One character behind a block's closing brace is consumed: in
  // "<A>{x}\nB=1" it is the line feed and B=1 survives, while in "<A>{x}<B>{y}" it is the "<" of
  // the next tag, so no second block is found.
  const std::vector<GrammarCase> cases = {
      {"line feeds", "A=1\nB=2\n", {"A=1", "B=2"}},
      {"carriage return line feed", "A=1\r\nB=2\r\n", {"A=1", "B=2"}},
      {"carriage returns only", "A=1\rB=2", {"A=1", "B=2"}},
      {"lone carriage return dropped beside CRLF", "A=x\ry\r\nB=2", {"A=xy", "B=2"}},
      {"blanks around the equals sign", "  Key \t=  value", {"Key=value"}},
      {"trailing blank of a plain value kept", "Flag=0 // off", {"Flag=0 "}},
      {"web address cut at its slashes", "Url=http://example.com/x", {"Url=http:"}},
      {"comment line", "// all of it\nA=1", {"A=1"}},
      {"comments on line after line, around a block",
       "A=1 // a\nB=2 // b\n<T>\n{\nX=1 // c\n}\nC=3 // d",
       {"A=1 ", "B=2 ", "C=3 ", "<T>{\nX=1 // c\n}"}},
      {"empty value", "A=", {"A="}},
      {"only the first equals sign splits", "A=b=c", {"A=b=c"}},
      {"duplicate keys kept", "A=1\nA=2", {"A=1", "A=2"}},
      {"line without equals sign ignored", "just words\nA=1", {"A=1"}},
      {"braced value trimmed", "L={ 1, 2 }", {"L=1, 2"}},
      {"braced value spans lines", "L={\nA=1,\n 2 }\nB=3", {"L=A=1,\n 2", "B=3"}},
      {"comments inside a braced value stay", "L={ 1 // one\n 2 // two\n}", {"L=1 \n 2 // two"}},
      {"text behind a braced value is a line", "L={1} K=2", {"L=1", "K=2"}},
      {"unclosed braced value keeps its line", "L={1, 2 \nK=3", {"L={1, 2", "K=3"}},
      {"block", "<Tag>\n{\n   A=1\n}\nB=2", {"B=2", "<Tag>{\n   A=1\n}"}},
      {"brace after blank lines", "<Tag>\n\n\n{A=1}", {"<Tag>{A=1}"}},
      {"brace on the tag line", "  <Tag> {A=1}", {"<Tag>{A=1}"}},
      {"text between tag and brace", "<Tag> x {A=1}", {}},
      {"comments inside a block body stay", "<T>\n{\nX=1 // c\n}", {"<T>{\nX=1 // c\n}"}},
      {"nested block body unparsed", "<O>\n{\n<I>\n{\nX=1\n}\n}\nY=2", {"Y=2", "<O>{\n<I>\n{\nX=1\n}\n}"}},
      {"tag without a brace ignored", "<Tag>\nA=1", {"A=1"}},
      {"tag without closing bracket ignored", "<Tag\nA=1", {"A=1"}},
      {"unclosed block's lines become entries", "<Tag>\n{\nA=1\nB=2\n", {"A=1", "B=2"}},
      {"text ending with an open brace", "<T>{ x { y }", {"<T>{ x { y }"}},
      {"text ending right after the brace", "<T>{", {"<T>{}"}},
      {"second block on the same line loses its bracket", "<A>{x}<B>{y}", {"<A>{x}"}},
      {"block then an entry behind one character", "<A>{x}\nB=1", {"B=1", "<A>{x}"}},
      {"empty text", "", {}},
  };
  for (const GrammarCase& row : cases) {
    DescDocument document(row.Text);
    EXPECT_EQ(Flatten(document), row.Expected) << row.Label;
  }
}

// A section needs its closing bracket: "[Main] rest" gives "[Main]" without the words behind it,
// and "[Unclosed" gives nothing. Text keeps the lines themselves, with the comment cut from its
// slashes up to the line feed, which stays.
TEST(DescDocument, CollectsSectionLinesAndRemovesCommentsFromTheText) {
  DescDocument document("[Main] rest\n[Unclosed\nA=1 // note\n");
  EXPECT_EQ(document.Sections, std::vector<std::string>{"[Main]"});
  EXPECT_EQ(document.Text, "[Main] rest\n[Unclosed\nA=1 \n");
}

TEST(DescDocument, GettersReturnTheFirstMatchAndLeaveDefaultsWhenAbsent) {
  // Int stands twice so that the first match can be told from the last. Its value also has a
  // leading blank and trailing letters: reading skips the blank and stops at the first letter,
  // giving -12.
  DescDocument document("Int= -12abc\nInt=99\nWord=abc\nEmpty=\nFloat=1.5\nList={ }\nNums=3,4 5\nNames={ a , b }");
  int number = 7;
  EXPECT_TRUE(document.GetInt("Int", number));
  EXPECT_EQ(number, -12);
  // A value with no digits still counts as found and overwrites the output with 0, unlike the
  // empty value below, which is reported as absent.
  EXPECT_TRUE(document.GetInt("Word", number));
  EXPECT_EQ(number, 0);
  // Preset again, because the getter above wrote 0. The three failing calls that follow must all
  // leave the 7 alone.
  number = 7;
  EXPECT_FALSE(document.GetInt("Empty", number));
  EXPECT_FALSE(document.GetInt("Missing", number));
  EXPECT_FALSE(document.GetInt("int", number)) << "keys compare byte for byte";
  EXPECT_EQ(number, 7);

  std::string text = "preset";
  // An empty value is a valid string, so GetString succeeds where GetInt and GetFloat fail on the
  // same key.
  EXPECT_TRUE(document.GetString("Empty", text));
  EXPECT_EQ(text, "");
  text = "preset";
  EXPECT_FALSE(document.GetString("Missing", text));
  EXPECT_EQ(text, "preset");

  float value = 0;
  EXPECT_TRUE(document.GetFloat("Float", value));
  EXPECT_FLOAT_EQ(value, 1.5f);
  value = 2;
  EXPECT_FALSE(document.GetFloat("Empty", value));
  EXPECT_FLOAT_EQ(value, 2);

  // The preset item shows that a found list replaces the old contents, even when the braces hold
  // nothing but a blank.
  std::vector<int> numbers = {1};
  EXPECT_TRUE(document.GetIntList("List", numbers));
  EXPECT_TRUE(numbers.empty());
  EXPECT_TRUE(document.GetIntList("Nums", numbers));
  EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5}));
  EXPECT_FALSE(document.GetIntList("Missing", numbers));
  EXPECT_EQ(numbers, (std::vector<int>{3, 4, 5}));

  std::vector<float> floats;
  EXPECT_TRUE(document.GetFloatList("Nums", floats));
  EXPECT_EQ(floats, (std::vector<float>{3, 4, 5}));

  std::vector<std::string> names;
  EXPECT_TRUE(document.GetStringList("Names", names));
  // The braced value is trimmed to "a , b". The blank ends "a", the comma then ends an empty item,
  // and the blank before "b" is skipped, which makes three items.
  EXPECT_EQ(names, (std::vector<std::string>{"a", "", "b"}));
}

TEST(DescDocument, VisitsNestedBlocksThroughChildDocuments) {
  DescDocument document("<Skip>\n{\nX=0\n}\n<Outer>\n{\n   Name=out\n   <Inner>\n   {\n      X=5\n   }\n}\n");
  std::vector<std::string> visited;
  // NextBlock hands out the blocks in text order and moves the cursor, then returns null when none
  // is left. The loop thus uses up the document's cursor, which the checks behind it rely on.
  while (const TextPair* block = document.NextBlock()) {
    visited.push_back(block->First);
    if (block->First != "<Outer>") continue;
    DescDocument outer;
    outer.SetText(block->Second);
    std::string name;
    EXPECT_TRUE(outer.GetString("Name", name));
    EXPECT_EQ(name, "out");
    ASSERT_EQ(outer.Blocks.size(), 1u);
    // The body of the outer block was parsed by SetText into its own entries and blocks, so the
    // inner body is one more level of raw text to parse.
    DescDocument inner(outer.Blocks[0].Second);
    int x = 0;
    EXPECT_TRUE(inner.GetInt("X", x));
    EXPECT_EQ(x, 5);
    EXPECT_TRUE(inner.Entries.size() == 1) << "the inner body holds no entry of the outer level";
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"<Skip>", "<Outer>"}));
  EXPECT_EQ(document.NextBlock(), nullptr);

  DescDocument copy;
  copy = document;
  // Both blocks were handed out, so the cursor is 2. The two calls that returned null did not move
  // it further.
  EXPECT_EQ(copy.BlockCursor, 2) << "a copy keeps the cursor";
  copy.SetText("<A>{}");
  EXPECT_EQ(copy.BlockCursor, 0) << "parsing resets the cursor";
  copy.InitEmpty();
  EXPECT_TRUE(copy.Text.empty() && copy.Blocks.empty() && copy.Entries.empty());
}
