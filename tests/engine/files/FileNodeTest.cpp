/*
 * These tests cover writing and reading through the FileNode tree of the global
 * FileSystemInstance, against real folders on the disk. Saves go through UserRoot as scrambled or
 * plain text, wide text or raw bytes, and are then checked both on the disk and through the index.
 * Other tests feed in refused names, folders in the way of a save, damaged files and a file too
 * large to load. The tree shows the disk as it was at the last Mount plus the saves since, so
 * files placed by hand need a Mount afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/FileNode.h"
#include "tests/engine/files/ShippedScrambleKey.h"
#include "tests/support/MountedFolders.h"

namespace {

class FileNodeTest : public testing::Test {
 protected:
  // Mounts while the folders are still empty. A test that adds files on its own has to mount once
  // more to see them.
  void SetUp() override { Folders.Mount(); }

  FileNode& UserRoot() { return FileSystemInstance.UserRoot; }

  MountedFolders Folders;
};

}  // namespace

TEST_F(FileNodeTest, WrittenTextFilesAreScrambledIndexedAndReplaced) {
  // The last argument chooses scrambling. Reading needs the same choice, so ReadText below also
  // passes true.
  ASSERT_TRUE(UserRoot().WriteTextFile("Settings.txt", "Sound=1\n", true));
  std::string onDisk = Folders.User.ReadFile("Settings.txt");
  // The exact bytes hold only for the shipped key. With another key the test can just check that
  // the plain text is not what lies on the disk.
  if (BuiltWithTheShippedScrambleKey()) {
    EXPECT_EQ(onDisk, "\x14\x03\x45\x19\x17\x49\x01\x64");
  } else {
    EXPECT_NE(onDisk, "Sound=1\n");
  }
  EXPECT_EQ(Folders.ReadText("settings.txt", true), "Sound=1\n");

  ASSERT_TRUE(UserRoot().WriteTextFile("SETTINGS.TXT", "Sound=0\n", false)) << "the same file in another case";
  // The file keeps the name it was first written with, and its node is reused: a save in another
  // case adds neither a second file nor a second child.
  EXPECT_EQ(Folders.User.ReadFile("Settings.txt"), "Sound=0\n");
  EXPECT_EQ(UserRoot().Children.size(), 1u);
  EXPECT_EQ(Folders.User.EntryNames(), std::vector<std::string>{"Settings.txt"}) << "no temporary file is left";

  // Raw bytes are stored unchanged, with no scrambling. The zero among them shows that the given
  // size counts and not a terminator, which is also why the expected string is built with a
  // length.
  const std::uint8_t picture[] = {0xFF, 0xD8, 0x00, 0x01};
  ASSERT_TRUE(UserRoot().WriteFile("42.jpg", picture, sizeof picture));
  EXPECT_EQ(Folders.User.ReadFile("42.jpg"), std::string("\xFF\xD8\x00\x01", 4));
  EXPECT_NE(FileSystemInstance.FindFile("42.JPG"), nullptr);
}

TEST_F(FileNodeTest, WideSavesCarryAPlainMarkAndRoundTripEveryUnit) {
  if (!BuiltWithTheShippedScrambleKey()) GTEST_SKIP() << "the units are chosen for the shipped key";
  // Units whose scrambled form is a carriage return or a zero unit, which the reader drops only
  // after unscrambling: the masks at positions 1 and 2 are 2 x 'l' x 10 = 0x0870 and
  // 3 x '0' x 10 = 0x05A0.
  std::u16string text = u"Name=J\u00fcrgen\n";
  text[1] = 0x087D;
  // These units equal their masks up to the low bits: 0x087D under 0x0870 leaves 0x000D, and
  // 0x05A0 under 0x05A0 leaves 0. A reader that dropped such units before unscrambling would lose
  // two characters.
  text[2] = 0x05A0;
  ASSERT_TRUE(UserRoot().WriteWideTextFile("players.txt", text));

  std::string onDisk = Folders.User.ReadFile("players.txt");
  // Two bytes of mark and two for each of the 12 units, 26 in all. The unit at index 1 therefore
  // starts at byte 4, low byte first.
  ASSERT_EQ(onDisk.size(), 2 + 2 * text.size());
  EXPECT_EQ(onDisk.substr(0, 2), "\xFF\xFE");
  EXPECT_EQ(onDisk[4], '\r');
  EXPECT_EQ(onDisk[5], '\0');
  EXPECT_EQ(onDisk[6], '\0');
  EXPECT_EQ(onDisk[7], '\0');

  std::u16string read;
  ASSERT_TRUE(FileSystemInstance.FindFile("players.txt")->ReadWideText(read, true));
  EXPECT_EQ(read, text);
}

TEST_F(FileNodeTest, RefusesUnsafeNamesAndEmptyWrites) {
  const std::uint8_t byte = 1;
  // Separators of both kinds, a drive colon, the parent folder, a zero inside the name and a
  // control character. The zero needs the explicit length 8, or the string would end at "nul".
  const std::vector<std::string> unsafeNames = {"../escape.txt", "sub/file.txt", "sub\\file.txt",
                                                "c:file.txt",    "..",           std::string("nul\0.txt", 8),
                                                "line\nfeed.txt"};
  for (const std::string& name : unsafeNames) {
    EXPECT_FALSE(UserRoot().WriteTextFile(name, "x", true)) << name;
    EXPECT_FALSE(UserRoot().WriteWideTextFile(name, u"x")) << name;
    EXPECT_FALSE(UserRoot().WriteFile(name, &byte, 1)) << name;
  }
  EXPECT_FALSE(UserRoot().WriteTextFile("", "x", true));
  EXPECT_FALSE(UserRoot().WriteTextFile("empty.txt", "", true));
  EXPECT_FALSE(UserRoot().WriteWideTextFile("empty.txt", u""));
  EXPECT_FALSE(UserRoot().WriteFile("empty.jpg", &byte, 0));
  EXPECT_TRUE(Folders.User.EntryNames().empty());
  EXPECT_TRUE(FileSystemInstance.Index.empty()) << "refused names are not indexed";
  // The user folder being empty does not show whether "../escape.txt" was written beside it, so
  // the place it would lead to is checked too.
  EXPECT_FALSE(std::filesystem::exists(Folders.User.Path() + "/../escape.txt"));

  ASSERT_TRUE(UserRoot().WriteTextFile("file.txt", "x", false));
  FileNode* file = FileSystemInstance.FindFile("file.txt");
  EXPECT_FALSE(file->WriteTextFile("child.txt", "x", false)) << "a file holds no files";
}

TEST_F(FileNodeTest, AFolderWithTheNameOfASaveNeverSwallowsTheSaveUnreported) {
  struct Case {
    const char* Folder;
    bool Saved;
  };
  // The folder with exactly the save's name takes its place on the disk, so the save must fail and
  // say so. The one in another case leaves the name free where the file system tells case apart,
  // and the save goes beside it.
  for (const Case& folder : {Case{"settings.txt", false}, Case{"Settings.txt", true}}) {
    // The file system is global, so mounting these folders points UserRoot() at them and away from
    // the fixture's.
    MountedFolders folders;
    std::filesystem::create_directory(folders.User.Path() + "/" + folder.Folder);
    folders.Mount();
    testing::internal::CaptureStderr();
    bool saved = UserRoot().WriteTextFile("settings.txt", "Sound=1\n", false);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(saved, folder.Saved) << folder.Folder;
    if (folder.Saved) {
      EXPECT_EQ(folders.User.ReadFile("settings.txt"), "Sound=1\n");
    } else {
      EXPECT_NE(log.find("can't save"), std::string::npos) << folder.Folder << ": " << log;
    }
    EXPECT_TRUE(std::filesystem::is_directory(folders.User.Path() + "/" + folder.Folder));
  }
}

TEST_F(FileNodeTest, BadFilesReadAsEmptyOrHarmlessText) {
  Folders.Data.WriteFile("empty.txt", "");
  // The two-byte mark is followed by three bytes, which is no whole number of 16-bit units, so the
  // wide read is refused.
  Folders.Data.WriteFile("odd.txt", std::string("\xFF\xFE\x41\x00\x42", 5));
  Folders.Data.WriteFile("garbage.desc", std::string("\x00\xFF{<\x80}=\r\x01[", 11));
  Folders.Data.WriteFile("plain.desc", "Key=1\n");
  Folders.Mount();
  std::u16string wide;
  EXPECT_FALSE(FileSystemInstance.FindFile("empty.txt")->ReadWideText(wide, false));
  EXPECT_FALSE(FileSystemInstance.FindFile("odd.txt")->ReadWideText(wide, false));
  std::string text;
  EXPECT_FALSE(FileSystemInstance.ReadTextFile("empty.txt", text, true));

  // Both files are read as scrambled although neither was written so. The read itself succeeds;
  // unscrambling turns the plain "Key=1" into other text, so the preset 7 stays.
  for (const char* name : {"garbage.desc", "plain.desc"}) {
    ASSERT_TRUE(FileSystemInstance.ReadTextFile(name, text, true)) << name;
    DescDocument document(text);
    int value = 7;
    document.GetInt("Key", value);
    EXPECT_EQ(value, 7) << name << " read with the wrong scrambling gives no keys";
  }
}

TEST_F(FileNodeTest, AFileTooLargeToReadLoadsNothingAndSaysSo) {
  Folders.Data.WriteFile("huge.png", "x");
  // Sparse: a terabyte that takes no room on the disk.
  std::filesystem::resize_file(Folders.Data.Path() + "/huge.png", std::uintmax_t{1} << 40);
  Folders.Mount();
  FileNode* file = FileSystemInstance.FindFile("huge.png");
  ASSERT_NE(file, nullptr);
  testing::internal::CaptureStderr();
  // 1 << 40 is the 1099511627776 of the message. Load must turn the file down by its size, before
  // it asks for memory of that amount.
  file->Load();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "FileSystem: huge.png holds 1099511627776 bytes, more than the game reads\n");
  EXPECT_TRUE(file->Bytes.empty());
}

// A plain TEST without the fixture, so that nothing mounts a folder. It needs FileSystemInstance
// to be unmounted when it starts.
TEST(FileNodeUnmounted, WritesNothingWithoutAFolderBehindTheTree) {
  testing::internal::CaptureStderr();
  EXPECT_FALSE(FileSystemInstance.UserRoot.WriteTextFile("settings.txt", "Sound=1\n", true));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("no folder to write"), std::string::npos);
  EXPECT_TRUE(FileSystemInstance.Index.empty());
}
