#include "game/state/SaveFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/files/FileNode.h"
#include "engine/text/StringUtilities.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

namespace {

// Far more than the memory of any machine the game runs on, yet it takes no room on the disk.
constexpr std::uintmax_t HugeFileBytes = std::uintmax_t{1} << 40;

// A size only a damaged disk or a foreign program gives a save; sparse, so it costs no disk.
void WriteHugeFile(const MountedFolders& folders, const std::string& name) {
  folders.User.WriteFile(name, "Money={ 1, 2, 3, 4 }\n");
  std::filesystem::resize_file(folders.User.Path() + "/" + name, HugeFileBytes);
}

TEST(SaveFiles, AFileTooLargeToHoldIsKeptAsideUnreadInsteadOfExhaustingTheMemory) {
  struct Case {
    const char* Name;
    bool Wide;
  };
  for (const Case& save : {Case{"settings.txt", false}, Case{"players.txt", true}}) {
    MountedFolders folders;
    WriteHugeFile(folders, save.Name);
    folders.Mount();
    testing::internal::CaptureStderr();
    std::string text;
    std::u16string wideText;
    bool saveable = save.Wide ? ReadWideSaveFile(save.Name, "<UserPlayer>", wideText)
                              : ReadSaveFile(save.Name, "Money", text);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(saveable) << save.Name;
    EXPECT_TRUE(text.empty() && wideText.empty()) << save.Name;
    EXPECT_NE(log.find("more than the game reads"), std::string::npos) << log;
    std::string stem = std::filesystem::path(save.Name).stem().string();
    EXPECT_EQ(std::filesystem::file_size(folders.User.Path() + "/" + stem + "-unreadable-1.txt"), HugeFileBytes);
    EXPECT_FALSE(std::filesystem::exists(folders.User.Path() + "/" + save.Name)) << save.Name;
  }
}

TEST(SaveFiles, ASaveOfTheLargestSizeASaveMayHaveIsRead) {
  MountedFolders folders;
  std::string text = "Money={ 1, 2, 3, 4 }\nPadding=";
  text.resize(FileNode::MaxReadBytes, 'x');
  folders.User.WriteFile("settings.txt", Scrambled(text));
  folders.Mount();
  std::string read;
  EXPECT_TRUE(ReadSaveFile("settings.txt", "Money", read));
  EXPECT_EQ(read.size(), FileNode::MaxReadBytes);
  EXPECT_TRUE(std::filesystem::exists(folders.User.Path() + "/settings.txt"));
}

// A player's copy of the save folder lies inside it, and a data file may bear a save's name: the
// save read, and the one kept aside when it is damaged, is the one the game writes.
TEST(SaveFiles, OnlyTheFileDirectlyInThePerUserFolderIsReadAndKeptAside) {
  const std::string damaged = "\x01\x02 not a save \xff";
  const std::string settings = "Money={ 1, 2, 3, 4 }\n";
  const std::u16string players = u"<UserPlayer>\n{\n   Id=42\n}\n";
  struct Case {
    const char* Label;
    const char* Name;
    bool Wide;
    // Absent when empty.
    std::string Save;
    // Another file of the name, under the per-user folder or the data folder.
    std::string OtherName;
    bool OtherInData;
    std::string Other;
    // What a save that is not damaged reads as.
    std::string Read;
  };
  const Case cases[] = {
      {"a whole save, a damaged copy in a subfolder", "settings.txt", false, Scrambled(settings),
       "zbackup/settings.txt", false, damaged, settings},
      {"a damaged save, a whole copy in a subfolder", "settings.txt", false, damaged, "zbackup/settings.txt", false,
       Scrambled("Money={ 9, 9, 9, 9 }\n"), ""},
      {"no save, a whole copy in a subfolder", "settings.txt", false, "", "old/settings.txt", false,
       Scrambled(settings), ""},
      {"no save, a data file of its name", "settings.txt", false, "", "settings.txt", true, Scrambled(settings), ""},
      {"a whole wide save, a damaged copy in a subfolder", "players.txt", true, ScrambledWide(players),
       "zbackup/players.txt", false, damaged, WideToUtf8(players)},
      {"a damaged wide save, a whole copy in a subfolder", "players.txt", true, damaged, "zbackup/players.txt", false,
       ScrambledWide(players), ""},
  };
  for (const Case& c : cases) {
    MountedFolders folders;
    if (!c.Save.empty()) folders.User.WriteFile(c.Name, c.Save);
    const TemporaryFolder& otherFolder = c.OtherInData ? folders.Data : folders.User;
    otherFolder.WriteFile(c.OtherName, c.Other);
    folders.Mount();

    testing::internal::CaptureStderr();
    std::string text;
    std::u16string wideText;
    bool saveable = c.Wide ? ReadWideSaveFile(c.Name, "<UserPlayer>", wideText) : ReadSaveFile(c.Name, "Money", text);
    testing::internal::GetCapturedStderr();
    const bool keptAside = c.Save == damaged;
    EXPECT_TRUE(saveable) << c.Label;
    if (!keptAside) {
      EXPECT_EQ(c.Wide ? WideToUtf8(wideText) : text, c.Read) << c.Label;
    }
    EXPECT_EQ(otherFolder.ReadFile(c.OtherName), c.Other) << c.Label;
    std::string stem = std::filesystem::path(c.Name).stem().string();
    EXPECT_EQ(std::filesystem::exists(folders.User.Path() + "/" + stem + "-unreadable-1.txt"), keptAside) << c.Label;
    if (keptAside) {
      EXPECT_EQ(folders.User.ReadFile(stem + "-unreadable-1.txt"), damaged) << c.Label;
    }
  }
}

}  // namespace
