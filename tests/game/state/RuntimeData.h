#pragma once

#include <string>

#include "engine/EngineServices.h"
#include "tests/support/TemporaryFolder.h"

// The assembled runtime data folder of this build, mounted as the game mounts it, with an empty
// per-user folder.
struct RuntimeData {
  RuntimeData() {
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
  }

  static std::string Read(const std::string& name, bool scrambled) {
    std::string text;
    FileSystemInstance.ReadTextFile(name, text, scrambled);
    return text;
  }

  TemporaryFolder User;
};
