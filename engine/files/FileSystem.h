#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/files/FileNode.h"
#include "engine/files/posix/PosixFileSaveOperations.h"

// A file name lower-cased for A to Z only, as the index compares names.
std::string FileNameKey(const std::string& name);
// Compares the keys of two names byte by byte without building them: below, at or above 0.
int CompareFileNameKeys(const std::string& a, const std::string& b);

// The one view of the game's files: the data folder and the per-user folder scanned into trees,
// with a single index of every file by its lower-cased bare name. A per-user file hides a data
// file of the same name, a file directly in the per-user folder (where every save is written)
// hides every other of its name, and with a language chosen the localized variant
// ("strings_de.txt") is preferred. Lookups report absence with null or false.
class FileSystem {
 public:
  FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  // Scans DataFolderPath, then UserFolderPath, into a fresh index. Temporary files that saves cut
  // off by a crash left in the per-user folder are removed first (never from the data folder).
  void Mount();
  // Among equal keys a file directly in the per-user folder is found first, and otherwise the
  // node added last.
  void AddToIndex(FileNode* file);
  void RemoveFromIndex(FileNode* file);
  // The name's key is cut to the part after the last "\" and then after the last "/".
  FileNode* FindExact(const std::string& name) const;
  // "strings.txt" gives "strings_de.txt" with the language "de"; the name itself without one.
  std::string LocalizedFileName(const std::string& name) const;
  // The localized variant first, then the name itself; null for an empty name or no file.
  FileNode* FindFile(const std::string& name) const;
  // A save where the game writes it: the file of the name, in any letter case, directly in the
  // per-user folder. A file of the name in one of its subfolders or in the data folder is no save;
  // null when there is none.
  FileNode* FindSaveFile(const std::string& name) const { return UserRoot.FindChildFile(name); }

  // The cached bytes, loaded on first use and kept until released; null when absent or empty.
  const std::uint8_t* GetFileBytes(const std::string& name, std::size_t& size) const;
  void ReleaseFile(const std::string& name) const;
  // The bytes handed over, the cache left empty: for a caller that reads a file once into
  // something of its own. Empty when the file is absent or empty.
  std::vector<std::uint8_t> TakeFileBytes(const std::string& name) const;
  bool ReadTextFile(const std::string& name, std::string& out, bool scrambled) const;
  // The names of every indexed "webp", "png", "jpg" and "pvr" file, in index order.
  void ListImageFiles(std::vector<std::string>& out) const;

  // Every save goes through these calls; tests install failing ones. Null restores the real ones.
  void SetSaveOperations(FileSaveOperations* operations);
  FileSaveOperations& SaveOperations() const { return *Operations; }

  // Back to the just-constructed state: nothing mounted, no language, the real save calls.
  void Reset();

  // The index is declared before the trees so that it outlives the nodes that leave it.
  std::vector<FileNode*> Index;
  std::string DataRootPath;
  FileNode DataRoot;
  std::string UserRootPath;
  // Every save file is written through this folder node.
  FileNode UserRoot;
  // "de", "fr", ...; empty when no language is chosen.
  std::string LanguageCode;

 private:
  void RemoveInterruptedUserSaves();
  bool IsDirectlyInUserFolder(const FileNode* file) const { return file->Parent == &UserRoot; }
  // The first index entry whose key is not below the key of name.
  std::vector<FileNode*>::const_iterator LowerBound(const std::string& name) const;

  PosixFileSaveOperations PosixOperations;
  FileSaveOperations* Operations = &PosixOperations;
};
