#include "game/state/SaveFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/files/FileNode.h"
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

}  // namespace
