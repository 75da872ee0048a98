#include "game/state/SaveFiles.h"

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"

bool WriteSaveFile(const std::string& fileName, const std::string& text) {
  // An unmounted folder node has no path, and the file would land outside the per-user folder.
  if (FileSystemInstance.UserRootPath.empty()) {
    DebugLog("Saves: no per-user folder is mounted; %s is not saved\n", fileName.c_str());
    return false;
  }
  return FileSystemInstance.UserRoot.WriteTextFile(fileName, text, true);
}
