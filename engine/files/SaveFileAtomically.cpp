#include "engine/files/SaveFileAtomically.h"

#include "engine/files/FileSaveOperations.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr const char* TemporarySuffix = ".saving-XXXXXX";

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool Fail(FileSaveOperations& operations, const std::string& temporary, const char* step, const std::string& path) {
  operations.Remove(temporary);
  DebugLog("FileSystem: can't save %s (%s failed)\n", path.c_str(), step);
  return false;
}

}  // namespace

bool SaveFileAtomically(FileSaveOperations& operations, const std::string& path, const std::uint8_t* bytes,
                        std::size_t count) {
  std::string temporary = path + TemporarySuffix;
  int file = operations.CreateTemporary(temporary);
  if (file < 0) {
    DebugLog("FileSystem: can't save %s (no temporary file)\n", path.c_str());
    return false;
  }
  if (!operations.WriteAll(file, bytes, count)) {
    operations.Close(file);
    return Fail(operations, temporary, "write", path);
  }
  if (!operations.Flush(file)) {
    operations.Close(file);
    return Fail(operations, temporary, "flush", path);
  }
  if (!operations.Close(file)) return Fail(operations, temporary, "close", path);
  if (!operations.Rename(temporary, path)) return Fail(operations, temporary, "rename", path);
  // The new file is in place; a folder that cannot be flushed only weakens the crash guarantee.
  if (!operations.FlushFolder(FolderOf(path))) DebugLog("FileSystem: can't flush the folder of %s\n", path.c_str());
  return true;
}
