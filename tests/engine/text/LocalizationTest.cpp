/*
 * Feeds small string tables through the mounted file system into the global localization table and
 * looks texts up by key. Tables are written as UTF-8 literals, turned into UTF-16 files, loaded,
 * and read back as UTF-8. Loading adds to the shared table, so the order of loads decides which
 * text a key has. A key that isn't found comes back as its own text, which the tests use to tell a
 * missing entry from an empty one.
 */
#include "engine/text/Localization.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "tests/support/MountedFolders.h"

namespace {

// A string table as it lies in the data folder: UTF-16 little-endian behind its mark.
std::string Utf16File(const std::string& utf8) {
  std::string bytes = "\xFF\xFE";
  // The low byte goes first: 'ü' is 0x00FC and is written as FC 00. A character beyond the basic
  // plane takes two units, written one after the other.
  for (char16_t unit : Utf8ToWide(utf8)) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

class LocalizationTest : public testing::Test {
 protected:
  // The file is written before the mount and loaded after it.
  void Load(const std::string& table) {
    Folders.Data.WriteFile("strings.txt", Utf16File(table));
    Folders.Mount();
    LocalizationInstance.LoadFile("strings.txt");
  }

  std::string Text(const std::string& key) { return WideToUtf8(LocalizationInstance.GetText(key)); }

  MountedFolders Folders;
};

TEST_F(LocalizationTest, ReadsKeysValuesAndBracedTexts) {
  // The unclosed entry has to stand last, since its text takes in everything up to the end of the
  // file.
  Load("// the game's texts\n"
       "title = Glowstone Trek\n"
       "spaced=keeps its blanks   \n"
       "commented=before // after\n"
       "block=/* gone */kept\n"
       "braced= {first line\nsecond line}\n"
       "unclosed={runs on\n"
       "to the end");
  struct Case {
    std::string key;
    std::string text;
  };
  const Case cases[] = {
      {"title", "Glowstone Trek"},
      {"spaced", "keeps its blanks   "},
      {"commented", "before "},
      {"block", "kept"},
      {"braced", "first line\nsecond line"},
      {"unclosed", "runs on\nto the end"},
      {"missing_key", "missing_key"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(c.key), c.text) << c.key;
}

TEST_F(LocalizationTest, SkipsLinesWithoutValuesAndLetLaterKeysWin) {
  Load("no equals sign here\n"
       "empty=\n"
       "blank=   \n"
       "twice=first\n"
       "after_brace={a}\n"
       "twice=second\n"
       "wide=Grüße\n");
  EXPECT_EQ(Text("twice"), "second");
  // A key with an empty value gives an empty text, not the key itself as an unknown key does.
  EXPECT_EQ(Text("empty"), "");
  EXPECT_EQ(Text("blank"), "");
  EXPECT_EQ(Text("after_brace"), "a");
  EXPECT_EQ(Text("wide"), "Grüße");
  EXPECT_EQ(Text("no equals sign here"), "no equals sign here");

  // A second file adds to the table: it overrides "twice" and leaves "wide" alone. A file that
  // can't be found changes nothing.
  Folders.Data.WriteFile("comics.txt", Utf16File("twice=from the comics\n"));
  Folders.Mount();
  LocalizationInstance.LoadFile("comics.txt");
  LocalizationInstance.LoadFile("absent.txt");
  EXPECT_EQ(Text("twice"), "from the comics");
  EXPECT_EQ(Text("wide"), "Grüße");
}

TEST_F(LocalizationTest, TheLocalizedTableReplacesThePlainOne) {
  Folders.Data.WriteFile("strings.txt", Utf16File("play=Play\nquit=Quit\n"));
  Folders.Data.WriteFile("strings_de.txt", Utf16File("play=Spielen\n"));
  Folders.Mount();
  // The language is set before loading, because it decides which file LoadFile opens for the plain
  // name.
  FileSystemInstance.LanguageCode = "de";
  LocalizationInstance.LoadFile("strings.txt");
  EXPECT_EQ(Text("play"), "Spielen");
  EXPECT_EQ(Text("quit"), "quit") << "the plain file is not read at all";
}

// The lookup tries the key with "_pc" added, then the plain key, and in the end returns the key.
TEST_F(LocalizationTest, PlatformTextsPreferThePcVariant) {
  Load("credits=Credits\ncredits_pc=Credits (PC)\nhelp=Help\n");
  EXPECT_EQ(WideToUtf8(LocalizationInstance.GetPlatformText("credits")), "Credits (PC)");
  EXPECT_EQ(WideToUtf8(LocalizationInstance.GetPlatformText("help")), "Help");
  EXPECT_EQ(WideToUtf8(LocalizationInstance.GetPlatformText("nothing")), "nothing");
}

}  // namespace
