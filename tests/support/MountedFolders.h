#pragma once

#include <string>

#include "engine/EngineServices.h"
#include "tests/support/TemporaryFolder.h"

// A temporary data folder and per-user folder for the game's file system.
struct MountedFolders {
  // Points the folder paths at the two folders and mounts them into FileSystemInstance.
  void Mount() const {
    DataFolderPath = Data.Path();
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
  }

  std::string ReadText(const std::string& name, bool scrambled) const {
    std::string text;
    FileSystemInstance.ReadTextFile(name, text, scrambled);
    return text;
  }

  TemporaryFolder Data;
  TemporaryFolder User;
};
