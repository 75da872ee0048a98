/*
 * These tests cover how the global FileSystemInstance scans the data and per-user folders into one
 * index and finds files in it by bare name. They set which file wins when names are equal, how
 * language variants are chosen, how file bytes are cached, and how temporary files left by a
 * broken save are cleared away. Most tests put files on the disk first and then call Mount, as the
 * index is built there and only saves made through the tree join it later.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/FileSystem.h"
#include "engine/files/posix/PosixFileSaveOperations.h"
#include "tests/support/MountedFolders.h"

namespace {

// Unlike a fixture that mounts in SetUp, this one leaves Mount to each test, because the files
// have to be in place before the scan.
class FileSystemTest : public testing::Test {
 protected:
  // Gives the path of the file that won the lookup, so a test can tell files of equal name apart,
  // and "(none)" in place of null.
  std::string FoundPath(const std::string& name) const {
    FileNode* file = FileSystemInstance.FindFile(name);
    return file ? file->FullPath() : "(none)";
  }

  MountedFolders Folders;
};

// The save calls of a process that dies right after writing its temporary file: it never renames
// it and never cleans up.
class CutOffSaveOperations : public PosixFileSaveOperations {
 public:
  bool Rename(const std::string&, const std::string&) override { return false; }
  // The other save calls are inherited, so the temporary file is really written. With this one
  // doing nothing, the file stays on the disk after the failed rename.
  void Remove(const std::string&) override {}
};

}  // namespace

TEST_F(FileSystemTest, FindsFilesByBareNameInAnyCase) {
  Folders.Data.WriteFile("Levels/Pack1/Level001.LVL", "level");
  Folders.Mount();
  const std::string expected = Folders.Data.Path() + "/Levels/Pack1/Level001.LVL";
  struct Case {
    std::string Name;
    bool Found;
  };
  // Only the part behind the last slash or backslash is looked up, so made-up folders and a drive
  // in front do no harm. The extension belongs to the name, and folders such as Pack1 are not
  // found as files.
  const std::vector<Case> cases = {
      {"level001.lvl", true},
      {"LEVEL001.lvl", true},
      {"levels/Level001.lvl", true},
      {"x/y\\Level001.lvl", true},
      {"C:\\any\\level001.lvl", true},
      {"level001", false},
      {"Pack1", false},
      {"", false},
  };
  for (const Case& row : cases) {
    EXPECT_EQ(FoundPath(row.Name), row.Found ? expected : "(none)") << row.Name;
  }
}

TEST_F(FileSystemTest, PerUserFilesAndNewSavesShadowDataFiles) {
  Folders.Data.WriteFile("defaults/settings.txt", "data");
  Folders.Data.WriteFile("scores.txt", "data scores");
  // The per-user file wins over the data file although it differs in case and the data file lies
  // in a subfolder.
  Folders.User.WriteFile("Settings.TXT", "user");
  Folders.Mount();
  EXPECT_EQ(Folders.ReadText("settings.txt", false), "user");
  EXPECT_EQ(Folders.ReadText("scores.txt", false), "data scores");

  ASSERT_TRUE(FileSystemInstance.UserRoot.WriteTextFile("scores.txt", "saved", false));
  EXPECT_EQ(Folders.ReadText("SCORES.txt", false), "saved") << "a new save is found at once";
  // Mounting again rebuilds the index from the disk, so this shows that the order of the two
  // folders, and not just the fresh save, puts the saved file first.
  Folders.Mount();
  EXPECT_EQ(Folders.ReadText("scores.txt", false), "saved") << "and after the next start";
}

TEST_F(FileSystemTest, ASaveIsFoundOnlyDirectlyInThePerUserFolder) {
  Folders.Data.WriteFile("settings.txt", "data");
  Folders.Data.WriteFile("scores.txt", "data");
  Folders.User.WriteFile("Settings.TXT", "save");
  Folders.User.WriteFile("zbackup/settings.txt", "copy");
  Folders.User.WriteFile("zbackup/scores.txt", "copy");
  // Creates a folder named like a save, which FindSaveFile must not take for the file.
  Folders.User.WriteFile("statistics.txt/inner.txt", "a folder of the name");
  Folders.User.WriteFile("settings_de.txt", "no save has a language");
  EXPECT_EQ(FileSystemInstance.FindSaveFile("settings.txt"), nullptr) << "nothing is mounted yet";
  Folders.Mount();
  // With this language FindFile would prefer settings_de.txt. FindSaveFile must ignore the
  // language and still give Settings.TXT.
  FileSystemInstance.LanguageCode = "de";
  struct Case {
    std::string Name;
    std::string Found;
  };
  // scores.txt exists in the data folder and in zbackup, yet neither counts as a save, and a path
  // in front of the name does not lead into the subfolder either.
  const std::vector<Case> cases = {
      {"settings.txt", Folders.User.Path() + "/Settings.TXT"},
      {"SETTINGS.txt", Folders.User.Path() + "/Settings.TXT"},
      {"scores.txt", "(none)"},
      {"zbackup/settings.txt", "(none)"},
      {"statistics.txt", "(none)"},
      {"", "(none)"},
  };
  for (const Case& row : cases) {
    FileNode* save = FileSystemInstance.FindSaveFile(row.Name);
    EXPECT_EQ(save ? save->FullPath() : "(none)", row.Found) << row.Name;
  }
}

TEST_F(FileSystemTest, AFileDirectlyInThePerUserFolderHidesItsCopiesInSubfolders) {
  // Subfolders whose scan comes before and after the folder's own file of the name.
  Folders.User.WriteFile("avatar-7.jpg", "written");
  // In byte order "abackup" comes before "avatar-7.jpg" and "zbackup" after it, so neither the
  // first nor the last file met would give the right one in both cases.
  Folders.User.WriteFile("abackup/avatar-7.jpg", "copy");
  Folders.User.WriteFile("zbackup/Avatar-7.JPG", "copy");
  Folders.User.WriteFile("zbackup/map.desc", "player's");
  Folders.Data.WriteFile("map.desc", "data");
  Folders.Mount();
  EXPECT_EQ(FoundPath("avatar-7.jpg"), Folders.User.Path() + "/avatar-7.jpg");
  EXPECT_EQ(FoundPath("map.desc"), Folders.User.Path() + "/zbackup/map.desc") << "a per-user file still hides data";

  // The name differs in case from the file on the disk. The save has to replace the file directly
  // in the folder and stay ahead of both copies.
  ASSERT_TRUE(FileSystemInstance.UserRoot.WriteTextFile("AVATAR-7.jpg", "rewritten", false));
  EXPECT_EQ(Folders.ReadText("avatar-7.jpg", false), "rewritten");
}

TEST_F(FileSystemTest, LeavesThumbnailCachesOut) {
  Folders.Data.WriteFile("thumbs.db", "x");
  Folders.Data.WriteFile("Sub/Thumbs.DB", "x");
  // A folder of that name is left out with all it holds, so inner.txt must not be indexed.
  Folders.Data.WriteFile("THUMBS.db/inner.txt", "x");
  Folders.Data.WriteFile("kept.txt", "x");
  Folders.Mount();
  ASSERT_EQ(FileSystemInstance.Index.size(), 1u);
  EXPECT_EQ(FileSystemInstance.Index[0]->Name, "kept.txt");
}

TEST_F(FileSystemTest, PrefersTheLocalizedVariantAndFallsBack) {
  Folders.Data.WriteFile("strings.txt", "plain");
  Folders.Data.WriteFile("strings_de.txt", "german");
  Folders.Data.WriteFile("tutorial.txt", "plain tutorial");
  Folders.Mount();
  EXPECT_EQ(Folders.ReadText("strings.txt", false), "plain");

  // The language is looked at on each search, so setting it after Mount is enough and no new scan
  // is needed.
  FileSystemInstance.LanguageCode = "de";
  EXPECT_EQ(Folders.ReadText("strings.txt", false), "german");
  EXPECT_EQ(Folders.ReadText("tutorial.txt", false), "plain tutorial");
  // The language goes between stem and extension, and the extension comes out in lower case. A
  // name without a dot still gets one, with nothing behind it: "readme" gives "readme_de.".
  EXPECT_EQ(FileSystemInstance.LocalizedFileName("Strings.TXT"), "Strings_de.txt");
  EXPECT_EQ(FileSystemInstance.LocalizedFileName("readme"), "readme_de.");
  EXPECT_EQ(FileSystemInstance.FindFile(""), nullptr);
}

TEST_F(FileSystemTest, EqualNamesResolveTheSameOnEveryMachine) {
  // Entries are visited in byte order, "B" before "a", and the file met last wins.
  Folders.Data.WriteFile("a/x.txt", "from a");
  Folders.Data.WriteFile("B/X.txt", "from B");
  Folders.Mount();
  EXPECT_EQ(Folders.ReadText("x.txt", false), "from a");

  // "x.TXT" sorts behind the folders "B" and "a", so it is met last and wins over both files
  // inside them.
  Folders.Data.WriteFile("x.TXT", "top");
  Folders.Mount();
  EXPECT_EQ(Folders.ReadText("x.txt", false), "top");
}

TEST_F(FileSystemTest, FollowsLinksToFilesButNotToFolders) {
  namespace fs = std::filesystem;
  Folders.Data.WriteFile("real/inner.txt", "inner");
  fs::create_directory_symlink(Folders.Data.Path() + "/real", Folders.Data.Path() + "/link");
  // This link leads back to the data folder itself. A scan that followed it would never come to an
  // end.
  fs::create_directory_symlink(Folders.Data.Path(), Folders.Data.Path() + "/real/loop");
  // A link to a file is indexed under its own name and read through to the target, while the
  // dangling one below is left out.
  fs::create_symlink(Folders.Data.Path() + "/real/inner.txt", Folders.Data.Path() + "/alias.txt");
  fs::create_symlink(Folders.Data.Path() + "/gone.txt", Folders.Data.Path() + "/dangling.txt");
  Folders.Mount();
  std::vector<std::string> names;
  for (const FileNode* file : FileSystemInstance.Index) names.push_back(file->Name);
  // inner.txt appears once, through its real folder. Following "link" would have listed it a
  // second time.
  EXPECT_EQ(names, (std::vector<std::string>{"alias.txt", "inner.txt"}));
  EXPECT_EQ(Folders.ReadText("alias.txt", false), "inner");
}

TEST_F(FileSystemTest, CachesBytesUntilReleased) {
  Folders.Data.WriteFile("sound.ogg", "first");
  Folders.Data.WriteFile("empty.ogg", "");
  Folders.Mount();
  // The size starts as something other than a real result, so the checks below show that the call
  // sets it.
  std::size_t size = 99;
  const std::uint8_t* bytes = FileSystemInstance.GetFileBytes("SOUND.ogg", size);
  ASSERT_NE(bytes, nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), "first");

  Folders.Data.WriteFile("sound.ogg", "second!");
  bytes = FileSystemInstance.GetFileBytes("sound.ogg", size);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), "first") << "still cached";
  // The release drops the cached bytes, so the old pointer must not be used any more; it is
  // fetched anew below.
  FileSystemInstance.ReleaseFile("sound.ogg");
  bytes = FileSystemInstance.GetFileBytes("sound.ogg", size);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), size), "second!");

  // An empty file gives null just like a missing one, with the size set to 0.
  EXPECT_EQ(FileSystemInstance.GetFileBytes("empty.ogg", size), nullptr);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(FileSystemInstance.GetFileBytes("absent.ogg", size), nullptr);
}

TEST_F(FileSystemTest, TakenBytesLeaveNothingCached) {
  Folders.Data.WriteFile("font.ttf", "first");
  Folders.Mount();
  auto text = [](const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); };
  std::size_t size = 0;
  // Fills the cache, so that the first take below hands over bytes already in memory.
  FileSystemInstance.GetFileBytes("font.ttf", size);
  EXPECT_EQ(text(FileSystemInstance.TakeFileBytes("FONT.ttf")), "first") << "the cached bytes";
  // Taking moves the bytes to the caller and leaves the node empty. The next take must therefore
  // read the disk, where the file has changed by then.
  EXPECT_TRUE(FileSystemInstance.FindFile("font.ttf")->Bytes.empty());
  Folders.Data.WriteFile("font.ttf", "second");
  EXPECT_EQ(text(FileSystemInstance.TakeFileBytes("font.ttf")), "second") << "read again from the disk";
  EXPECT_TRUE(FileSystemInstance.TakeFileBytes("absent.ttf").empty());
}

TEST_F(FileSystemTest, ListsImageFilesInIndexOrder) {
  // Only the last extension counts, in any case, so f.png.txt is no image. The .jpeg file and the
  // one without an extension are not listed either.
  for (const char* name : {"e.pvr", "a.PNG", "c.jpg", "d.jpeg", "b.webp", "f.png.txt", "g", "sub/h.png"}) {
    Folders.Data.WriteFile(name, "x");
  }
  Folders.Mount();
  // The old item must be gone afterwards: the list is replaced and not added to.
  std::vector<std::string> images = {"stale"};
  FileSystemInstance.ListImageFiles(images);
  EXPECT_EQ(images, (std::vector<std::string>{"a.PNG", "b.webp", "c.jpg", "e.pvr", "h.png"}));
}

TEST_F(FileSystemTest, MissingFoldersAndVanishedFilesReadAsAbsent) {
  // These paths are set by hand, as the data folder must not exist. Mount then still indexes the
  // per-user folder.
  DataFolderPath = Folders.Data.Path() + "/missing";
  UserFolderPath = Folders.User.Path();
  Folders.User.WriteFile("settings.txt", "x");
  FileSystemInstance.Mount();
  EXPECT_EQ(FileSystemInstance.Index.size(), 1u);

  // The file goes after the scan, so its node is still in the index and only the read finds out.
  std::filesystem::remove(Folders.User.Path() + "/settings.txt");
  std::string text = "preset";
  EXPECT_FALSE(FileSystemInstance.ReadTextFile("settings.txt", text, true));
  // A failed read clears the output, unlike the getters of DescDocument, which leave a preset
  // alone.
  EXPECT_EQ(text, "");
  EXPECT_FALSE(FileSystemInstance.ReadTextFile("absent.txt", text, true));
}

TEST_F(FileSystemTest, ResetForgetsEverything) {
  Folders.Data.WriteFile("a.txt", "x");
  Folders.Mount();
  FileSystemInstance.LanguageCode = "fr";
  // Besides the index and the tree, Reset clears the language and the root path, so a test that
  // needs a language has to set it again afterwards.
  FileSystemInstance.Reset();
  EXPECT_TRUE(FileSystemInstance.Index.empty());
  EXPECT_TRUE(FileSystemInstance.DataRoot.Children.empty());
  EXPECT_TRUE(FileSystemInstance.LanguageCode.empty());
  EXPECT_TRUE(FileSystemInstance.DataRootPath.empty());
}

TEST_F(FileSystemTest, ASaveCutOffByACrashLeavesNothingAfterTheNextMount) {
  Folders.Mount();
  CutOffSaveOperations dying;
  // The file system is given a pointer to a local object, which has to stay alive for as long as
  // saves may use it. It is taken off again right after the failed save.
  FileSystemInstance.SetSaveOperations(&dying);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(FileSystemInstance.UserRoot.WriteTextFile("settings.txt", "Sound=1\n", true));
  FileSystemInstance.SetSaveOperations(nullptr);
  std::vector<std::string> left = Folders.User.EntryNames();
  ASSERT_EQ(left.size(), 1u);
  // Searching backwards from position 0 can only match at the very start, so this checks the
  // beginning of the name. The letters behind it differ from save to save.
  EXPECT_EQ(left[0].rfind("settings.txt.saving-", 0), 0u) << left[0];

  // Reset and Mount stand in for the next start of the game. The capture begun before the save is
  // still running, so the log holds the message of the removal too.
  FileSystemInstance.Reset();
  Folders.Mount();
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(Folders.User.EntryNames().empty());
  EXPECT_EQ(FileSystemInstance.FindFile(left[0]), nullptr) << "the leftover is not indexed";
  EXPECT_NE(log.find("FileSystem: removed " + left[0]), std::string::npos) << log;
}

TEST_F(FileSystemTest, OnlyLeftoversDirectlyInThePerUserFolderAreRemoved) {
  // A leftover's name ends in ".saving-" and six characters. "Ab3dE" has only five, so that file
  // has to stay.
  const std::string leftover = "scores.txt.saving-Ab3dE9";
  Folders.User.WriteFile(leftover, "cut off");
  Folders.User.WriteFile("settings.txt", "kept");
  Folders.User.WriteFile("scores.txt.saving-Ab3dE", "one letter short");
  Folders.User.WriteFile("avatars/1.jpg.saving-Ab3dE9", "in a subfolder");
  // The folder and the link have names that fit the pattern, but only regular files are removed,
  // and the link's target must stay as well.
  std::filesystem::create_directory(Folders.User.Path() + "/folder.saving-Ab3dE9");
  std::filesystem::create_symlink(Folders.User.Path() + "/settings.txt", Folders.User.Path() + "/link.saving-Ab3dE9");
  Folders.Data.WriteFile(leftover, "data of the same name");
  testing::internal::CaptureStderr();
  Folders.Mount();
  // The text is thrown away: the capture just keeps the removal message out of the test output.
  testing::internal::GetCapturedStderr();

  EXPECT_EQ(Folders.User.EntryNames(),
            (std::vector<std::string>{"avatars", "folder.saving-Ab3dE9", "link.saving-Ab3dE9", "scores.txt.saving-Ab3dE",
                                      "settings.txt"}));
  EXPECT_EQ(Folders.Data.ReadFile(leftover), "data of the same name");
  EXPECT_EQ(Folders.User.ReadFile("avatars/1.jpg.saving-Ab3dE9"), "in a subfolder");
}

TEST_F(FileSystemTest, AFolderThatIsBothDataAndPerUserKeepsEveryFile) {
  const std::string lookalike = "level001.lvl.saving-Ab3dE9";
  Folders.Data.WriteFile(lookalike, "data");
  DataFolderPath = Folders.Data.Path();
  // The added "/." names the same folder in other words, so comparing the two paths as text would
  // not show that they are one. If Mount took it for a separate per-user folder, it would delete
  // the data file whose name looks like a leftover.
  UserFolderPath = Folders.Data.Path() + "/.";
  FileSystemInstance.Mount();
  EXPECT_EQ(Folders.Data.ReadFile(lookalike), "data");
}
