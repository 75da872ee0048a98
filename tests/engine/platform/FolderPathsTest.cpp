/*
 * Checks where the user and data folders lie and that the user folder is created on request.
 * Temporary folders stand in for the real ones through environment variables.
 */
#include "engine/platform/FolderPaths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"

TEST(FolderPaths, UserFolderIsUnderTheXdgDataFolderAndIsCreated) {
  TemporaryFolder folder;
  ScopedEnvironment xdg("XDG_DATA_HOME", folder.Path().c_str());
  std::string path = GetUserFolderPath();
  EXPECT_EQ(path, folder.Path() + "/Brightwerk/GlowstoneTrek");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST(FolderPaths, WithoutAnAbsoluteXdgFolderTheHomeFolderIsUsed) {
  // A null pointer stands for an unset variable. Unset, empty and relative values must all lead to
  // the home folder.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
    TemporaryFolder home;
    ScopedEnvironment homeVariable("HOME", home.Path().c_str());
    ScopedEnvironment xdgVariable("XDG_DATA_HOME", xdg);
    EXPECT_EQ(GetUserFolderPath(), home.Path() + "/.local/share/Brightwerk/GlowstoneTrek") << (xdg ? xdg : "unset");
    EXPECT_TRUE(std::filesystem::is_directory(home.Path() + "/.local/share/Brightwerk/GlowstoneTrek"));
  }
}

TEST(FolderPaths, AFolderThatCannotBeMadeIsLogged) {
  TemporaryFolder folder;
  // A plain file takes the name of the path's first folder, so nothing can be created below it.
  // The path is still returned, and the failure shows only in the log on stderr.
  folder.WriteFile("Brightwerk", "a file where the folder should be");
  ScopedEnvironment xdg("XDG_DATA_HOME", folder.Path().c_str());
  testing::internal::CaptureStderr();
  EXPECT_EQ(GetUserFolderPath(), folder.Path() + "/Brightwerk/GlowstoneTrek");
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Folders: can't create"), std::string::npos);
}

TEST(FolderPaths, DataFolderIsUnderTheWorkingFolder) {
  EXPECT_EQ(GetDataFolderPath(), std::filesystem::current_path().string() + "/data");
}
