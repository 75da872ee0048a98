/*
 * Answers name lookups by binary search in one vector of node pointers, sorted by lower-cased
 * name, over the files of two scanned folder trees. Mount empties the vector, then scans the data
 * tree before the per-user tree; a new node normally goes in front of its equals, so the per-user
 * file is the one found. Reading and releasing by name go through FindFile and act on the bytes
 * cached in the node. The trees own the nodes, so a node must leave the vector before it is
 * destroyed.
 */
#include "engine/files/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/EngineServices.h"
#include "engine/files/SaveFileAtomically.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr const char* ImageExtensions[] = {"webp", "png", "jpg", "pvr"};

// Without a separator rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
// "ui\icons/a.png" becomes "icons/a.png" and then "a.png".
std::string BareName(const std::string& name) {
  std::string bare = name.substr(name.rfind('\\') + 1);
  return bare.substr(bare.rfind('/') + 1);
}

bool IsImageName(const std::string& name) {
  std::string extension = FileExtension(name);
  return std::find(std::begin(ImageExtensions), std::end(ImageExtensions), extension) != std::end(ImageExtensions);
}

}  // namespace

int CompareFileNameKeys(const std::string& a, const std::string& b) {
  std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Compared as unsigned, so a byte above 127 sorts after ASCII even where plain char is signed.
    auto left = static_cast<unsigned char>(LowerAscii(a[i]));
    auto right = static_cast<unsigned char>(LowerAscii(b[i]));
    if (left != right) return left < right ? -1 : 1;
  }
  // One name is a prefix of the other here, and the shorter sorts first: "map" before "map.txt".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::string FileNameKey(const std::string& name) {
  std::string key = name;
  std::transform(key.begin(), key.end(), key.begin(), LowerAscii);
  return key;
}

FileSystem::FileSystem() : DataRoot(*this, ""), UserRoot(*this, "") {}

void FileSystem::Mount() {
  DataRootPath = DataFolderPath;
  UserRootPath = UserFolderPath;
  Index.clear();
  DataRoot.Rescan(DataRootPath);
  // This must come before the scan, or the leftovers would get nodes and index entries.
  RemoveInterruptedUserSaves();
  UserRoot.Rescan(UserRootPath);
}

// A comparison that fails counts as two different folders, and the removal goes on.
void FileSystem::RemoveInterruptedUserSaves() {
  if (UserRootPath.empty()) return;
  // Where the two folders are one, what looks like a leftover may be data.
  std::error_code unknown;
  if (!DataRootPath.empty() && std::filesystem::equivalent(DataRootPath, UserRootPath, unknown)) return;
  RemoveInterruptedSaves(*Operations, UserRootPath);
}

std::vector<FileNode*>::const_iterator FileSystem::LowerBound(const std::string& name) const {
  return std::lower_bound(Index.begin(), Index.end(), name, [](const FileNode* node, const std::string& wanted) {
    return CompareFileNameKeys(node->Name, wanted) < 0;
  });
}

// The lower bound lies in front of all equal keys, so inserting there makes the new node the one
// FindExact returns. If the equal entries are a save directly in the per-user folder and then a
// data file, a copy from a subfolder steps over the save and lands between the two.
void FileSystem::AddToIndex(FileNode* file) {
  auto at = LowerBound(file->Name);
  // A player's copy of a save in a subfolder, met later in the scan, would otherwise be read in
  // place of the save the game writes.
  if (!IsDirectlyInUserFolder(file)) {
    while (at != Index.end() && IsDirectlyInUserFolder(*at) && CompareFileNameKeys((*at)->Name, file->Name) == 0) ++at;
  }
  Index.insert(at, file);
}

void FileSystem::RemoveFromIndex(FileNode* file) {
  for (auto at = LowerBound(file->Name); at != Index.end() && CompareFileNameKeys((*at)->Name, file->Name) == 0; ++at) {
    // Several files can share a key, so the pointer decides which entry goes. A node that was not
    // indexed changes nothing.
    if (*at != file) continue;
    Index.erase(at);
    return;
  }
}

FileNode* FileSystem::FindExact(const std::string& name) const {
  std::string bare = BareName(name);
  auto at = LowerBound(bare);
  return at != Index.end() && CompareFileNameKeys((*at)->Name, bare) == 0 ? *at : nullptr;
}

std::string FileSystem::LocalizedFileName(const std::string& name) const {
  if (LanguageCode.empty()) return name;
  std::string stem;
  std::string extension;
  SplitExtension(name, stem, extension);
  return stem + "_" + LanguageCode + "." + extension;
}

FileNode* FileSystem::FindFile(const std::string& name) const {
  if (name.empty()) return nullptr;
  // This lookup covers both trees before the plain name is tried, so with "de" a data file
  // "strings_de.txt" wins over a per-user "strings.txt".
  if (FileNode* localized = FindExact(LocalizedFileName(name))) return localized;
  return FindExact(name);
}

// The pointer leads into the node's own cache and dies when that is released or taken. For an
// absent file size is left as it was; for an empty one it becomes 0.
const std::uint8_t* FileSystem::GetFileBytes(const std::string& name, std::size_t& size) const {
  FileNode* file = FindFile(name);
  if (!file) return nullptr;
  file->Load();
  size = file->Bytes.size();
  return file->Bytes.empty() ? nullptr : file->Bytes.data();
}

void FileSystem::ReleaseFile(const std::string& name) const {
  if (FileNode* file = FindFile(name)) file->ReleaseData();
}

std::vector<std::uint8_t> FileSystem::TakeFileBytes(const std::string& name) const {
  std::vector<std::uint8_t> bytes;
  FileNode* file = FindFile(name);
  if (!file) return bytes;
  file->Load();
  // The swap hands the buffer over without copying it, and the next read loads the file again.
  bytes.swap(file->Bytes);
  return bytes;
}

bool FileSystem::ReadTextFile(const std::string& name, std::string& out, bool scrambled) const {
  FileNode* file = FindFile(name);
  return file && file->ReadText(out, scrambled);
}

// A name that several indexed files share is listed once for each of them.
void FileSystem::ListImageFiles(std::vector<std::string>& out) const {
  out.clear();
  for (const FileNode* file : Index) {
    if (IsImageName(file->Name)) out.push_back(file->Name);
  }
}

// The object is not owned; it must live until it is replaced here or by Reset.
void FileSystem::SetSaveOperations(FileSaveOperations* operations) {
  Operations = operations ? operations : &PosixOperations;
}

void FileSystem::Reset() {
  // The index goes first, because clearing Children destroys the nodes it points to.
  Index.clear();
  DataRoot.Children.clear();
  DataRoot.Name.clear();
  UserRoot.Children.clear();
  UserRoot.Name.clear();
  DataRootPath.clear();
  UserRootPath.clear();
  LanguageCode.clear();
  Operations = &PosixOperations;
}
