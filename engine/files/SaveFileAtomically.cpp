/*
 * Saves by filling a temporary file beside the target and renaming it over the target, which is
 * the last step that can fail the save. A failure once the temporary file exists ends in Fail,
 * which removes it. A crash skips that, so RemoveInterruptedSaves later finds the leftovers by the
 * same mark and ending. The descriptor is closed on every path before the rename or the removal.
 */
#include "engine/files/SaveFileAtomically.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/files/FileSaveOperations.h"
#include "engine/platform/DebugLog.h"

namespace {

// Saving and cleaning up share this mark; after a change, leftovers with the old one would no
// longer be recognised.
constexpr std::string_view TemporaryMark = ".saving-";
constexpr std::string_view TemporaryTemplate = "XXXXXX";

bool IsTemplateLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// "/a/b" gives "/a", "/a" gives "/", and a bare "b" gives the current folder.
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
  std::string temporary = path + std::string(TemporaryMark) + std::string(TemporaryTemplate);
  // The call writes the chosen letters into temporary, so the later steps use the real name.
  int file = operations.CreateTemporary(temporary);
  if (file < 0) {
    DebugLog("FileSystem: can't save %s (no temporary file)\n", path.c_str());
    return false;
  }
  if (!operations.WriteAll(file, bytes, count)) {
    operations.Close(file);
    return Fail(operations, temporary, "write", path);
  }
  // The contents must reach the disk before the rename; otherwise a crash could leave the target's
  // name on an incomplete file.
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

bool IsInterruptedSaveName(const std::string& name) {
  const std::size_t suffixLength = TemporaryMark.size() + TemporaryTemplate.size();
  // The suffix is 8 + 6 = 14 characters, and a save name must stand in front of it. In
  // "settings.txt.saving-a1B2c3", 26 characters long, the mark starts at 12.
  if (name.size() <= suffixLength) return false;
  const std::size_t mark = name.size() - suffixLength;
  if (name.compare(mark, TemporaryMark.size(), TemporaryMark) != 0) return false;
  for (std::size_t i = mark + TemporaryMark.size(); i < name.size(); ++i) {
    if (!IsTemplateLetter(name[i])) return false;
  }
  return true;
}

void RemoveInterruptedSaves(FileSaveOperations& operations, const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  // A folder that cannot be opened, or an error while stepping on, ends the loop quietly.
  for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
    std::string name = entries->path().filename().string();
    if (!IsInterruptedSaveName(name)) continue;
    // A link is never ours, whatever it points to.
    std::error_code unreadable;
    if (!std::filesystem::is_regular_file(entries->symlink_status(unreadable))) continue;
    operations.Remove(entries->path().string());
    DebugLog("FileSystem: removed %s, left by a save that was cut off\n", name.c_str());
  }
}
