/*
 * Keeps a tree of folders and files that mirrors a directory on disk, and reads and writes files
 * through its nodes. ScanDirectory and AddChild call each other to build the tree depth first,
 * entering each file in the FileSystem's index, and the destructor takes it out again. Children
 * stay sorted by CompareFileNameKeys, which the binary search in LowerBound relies on. Reads load
 * the bytes, decode them and free them; writes by name first find or create a child node, then
 * pass the finished bytes to SaveFileAtomically.
 */
#include "engine/files/FileNode.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/files/FileSystem.h"
#include "engine/files/SafeFileName.h"
#include "engine/files/SaveFileAtomically.h"
#include "engine/files/Scrambler.h"
#include "engine/files/TextDecoding.h"
#include "engine/platform/DebugLog.h"

namespace {

constexpr char16_t ByteOrderMark = 0xFEFF;
constexpr const char* ThumbnailCache = "thumbs.db";

struct ScannedEntry {
  std::string Name;
  bool IsFile;
};

// Regular files and folders, following links to files but never to folders, so a scan cannot
// loop or leave the tree.
bool ClassifyEntry(const std::filesystem::directory_entry& entry, bool& isFile) {
  std::error_code error;
  // Links must be tested first, because is_directory follows them and would report a linked folder
  // as a real one.
  if (entry.is_symlink(error)) {
    if (!entry.is_regular_file(error)) return false;
    isFile = true;
    return true;
  }
  if (entry.is_directory(error)) {
    isFile = false;
    return true;
  }
  isFile = true;
  return entry.is_regular_file(error);
}

std::vector<ScannedEntry> ListFolder(const std::string& path) {
  std::vector<ScannedEntry> entries;
  std::error_code error;
  std::filesystem::directory_iterator folder(path, error);
  // An error ends the loop, but the entries gathered until then are still returned.
  for (; !error && folder != std::filesystem::directory_iterator(); folder.increment(error)) {
    bool isFile = false;
    if (ClassifyEntry(*folder, isFile)) entries.push_back({folder->path().filename().string(), isFile});
  }
  if (error) DebugLog("FileSystem: can't read the folder %s: %s\n", path.c_str(), error.message().c_str());
  // The platform's order differs between machines; sorted, the winner among equal names does not.
  std::sort(entries.begin(), entries.end(),
            [](const ScannedEntry& a, const ScannedEntry& b) { return a.Name < b.Name; });
  return entries;
}

// Splits each unit low byte first, whatever the machine's own byte order: 0xFEFF becomes FF FE.
std::vector<std::uint8_t> LittleEndianBytes(const std::u16string& units) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t unit : units) {
    bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
  }
  return bytes;
}

const std::uint8_t* BytesOf(const std::string& text) { return reinterpret_cast<const std::uint8_t*>(text.data()); }

}  // namespace

FileNode::FileNode(FileSystem& system, std::string path) : Name(std::move(path)), System(system) {}

FileNode::FileNode(std::string name, bool isFile, FileNode* parent)
    : Parent(parent), IsFile(isFile), Name(std::move(name)), System(parent->System) {}

// Destroying a folder destroys its children, so dropping a subtree also clears its files from the
// index. The FileSystem must therefore still be usable whenever nodes are destroyed.
FileNode::~FileNode() {
  if (IsFile) System.RemoveFromIndex(this);
}

void FileNode::ScanDirectory() {
  if (IsFile) return;
  for (const ScannedEntry& entry : ListFolder(FullPath())) AddChild(entry.Name, entry.IsFile);
}

// Returns the first child whose name does not compare less than the given one, which is the first
// of several equals.
std::vector<std::unique_ptr<FileNode>>::const_iterator FileNode::LowerBound(const std::string& name) const {
  return std::lower_bound(Children.begin(), Children.end(), name,
                          [](const std::unique_ptr<FileNode>& node, const std::string& wanted) {
                            return CompareFileNameKeys(node->Name, wanted) < 0;
                          });
}

// Returns null for the thumbnail cache, which stays out of the tree. A folder is scanned at once,
// and only after it is linked to its parent, since its path is built through the parents.
FileNode* FileNode::AddChild(const std::string& name, bool isFile) {
  if (CompareFileNameKeys(name, ThumbnailCache) == 0) return nullptr;
  auto child = std::make_unique<FileNode>(name, isFile, this);
  // Taken before the move below, which leaves child null.
  FileNode* added = child.get();
  // A new equal name goes before the existing ones.
  Children.insert(LowerBound(name), std::move(child));
  if (isFile) {
    System.AddToIndex(added);
  } else {
    added->ScanDirectory();
  }
  return added;
}

// Walks all equal names because a folder may share the name of a file; folders are passed over. Of
// equal files the one added last is found.
FileNode* FileNode::FindChildFile(const std::string& name) const {
  for (auto equal = LowerBound(name); equal != Children.end() && CompareFileNameKeys((*equal)->Name, name) == 0;
       ++equal) {
    if ((*equal)->IsFile) return equal->get();
  }
  return nullptr;
}

// Destroys all nodes below this one, so pointers to them held elsewhere become invalid. The new
// path must be in Name before the scan, which builds its paths from it.
void FileNode::Rescan(const std::string& path) {
  Children.clear();
  Name = path;
  ScanDirectory();
}

// The root's Name is its whole path and is returned as it stands. Folders below it end in "/", so
// root "data", folder "gfx" and file "a.png" give "data/gfx/a.png" with no doubled slash.
std::string FileNode::FullPath() const {
  if (!Parent) return Name;
  std::string path = Parent->FullPath();
  if (path.empty() || path.back() != '/') path += '/';
  path += Name;
  if (!IsFile) path += '/';
  return path;
}

// Does nothing when bytes are already held. A missing, empty, oversized or unreadable file leaves
// Bytes empty, so callers see no difference between these cases.
void FileNode::Load() {
  if (!IsFile || !Bytes.empty()) return;
  std::ifstream file(FullPath(), std::ios::binary | std::ios::ate);
  if (!file) return;
  // Opening with ate put the position at the end, so tellg gives the size.
  std::streamoff size = file.tellg();
  if (size <= 0) return;
  if (static_cast<std::uintmax_t>(size) > MaxReadBytes) {
    DebugLog("FileSystem: %s holds %lld bytes, more than the game reads\n", Name.c_str(), static_cast<long long>(size));
    return;
  }
  Bytes.resize(static_cast<std::size_t>(size));
  file.seekg(0);
  // A short read drops everything, so a partly filled buffer is not taken for the file.
  if (!file.read(reinterpret_cast<char*>(Bytes.data()), size)) Bytes.clear();
}

// Swapping with an empty vector gives the memory back; clear would keep the capacity.
void FileNode::ReleaseData() { std::vector<std::uint8_t>().swap(Bytes); }

// Success means only that the decoded text is not empty, so an empty file returns false just as a
// missing one does. Bytes loaded earlier are used and then freed too.
bool FileNode::ReadText(std::string& out, bool scrambled) {
  Load();
  DecodeText(Bytes.data(), Bytes.size(), out, scrambled);
  ReleaseData();
  return !out.empty();
}

bool FileNode::ReadWideText(std::u16string& out, bool scrambled) {
  Load();
  DecodeWideText(Bytes.data(), Bytes.size(), out, scrambled);
  ReleaseData();
  return !out.empty();
}

bool FileNode::WriteToDisk(const std::uint8_t* bytes, std::size_t count) {
  return SaveFileAtomically(System.SaveOperations(), FullPath(), bytes, count);
}

bool FileNode::WriteBytes(const std::uint8_t* bytes, std::size_t count) {
  // Refusing zero bytes keeps an existing file from being replaced by an empty one.
  if (!IsFile || count == 0) return false;
  return WriteToDisk(bytes, count);
}

bool FileNode::WriteText(const std::string& text, bool scrambled) {
  if (!IsFile || text.empty()) return false;
  // Scrambling works in place, so it is done on a copy and the caller's text stays readable.
  std::string stored = text;
  if (scrambled) ScrambleText(stored);
  return WriteToDisk(BytesOf(stored), stored.size());
}

bool FileNode::WriteWideText(const std::u16string& text) {
  if (!IsFile || text.empty()) return false;
  std::u16string scrambled = text;
  ScrambleWideText(scrambled);
  // The mark is put in front after scrambling, so it stands unscrambled at the start of the file.
  std::vector<std::uint8_t> bytes = LittleEndianBytes(ByteOrderMark + scrambled);
  return WriteToDisk(bytes.data(), bytes.size());
}

// Finds the file node to write to, or adds one. A new node joins the tree and the index before its
// file exists on disk.
FileNode* FileNode::ChildForWriting(const std::string& name) {
  if (IsFile || name.empty()) return nullptr;
  // A tree that was never mounted has no folder behind it: its paths would start at "/".
  const FileNode* root = this;
  while (root->Parent) root = root->Parent;
  if (root->Name.empty()) {
    DebugLog("FileSystem: no folder to write \"%s\" into\n", name.c_str());
    return nullptr;
  }
  if (!IsSafeFileName(name)) {
    DebugLog("FileSystem: refused to write a file named \"%s\"\n", name.c_str());
    return nullptr;
  }
  if (FileNode* existing = FindChildFile(name)) return existing;
  // A folder of the name holds no save; the save goes beside it, and fails loudly where the names
  // are the same on the disk.
  return AddChild(name, true);
}

bool FileNode::WriteTextFile(const std::string& name, const std::string& text, bool scrambled) {
  // Checked before the child is looked up; otherwise an empty text would add a node for a file
  // that is never written.
  if (text.empty()) return false;
  FileNode* file = ChildForWriting(name);
  return file && file->WriteText(text, scrambled);
}

bool FileNode::WriteWideTextFile(const std::string& name, const std::u16string& text) {
  if (text.empty()) return false;
  FileNode* file = ChildForWriting(name);
  return file && file->WriteWideText(text);
}

bool FileNode::WriteFile(const std::string& name, const std::uint8_t* bytes, std::size_t count) {
  // As with the texts, nothing to write must not leave a new node behind.
  if (count == 0) return false;
  FileNode* file = ChildForWriting(name);
  return file && file->WriteBytes(bytes, count);
}
