#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FileSystem;

// One file or folder of a scanned tree. A folder owns its children, kept sorted by lower-cased
// name; a file caches its bytes once loaded. Every node of a tree belongs to one FileSystem,
// whose index holds its files.
class FileNode {
 public:
  // A root: a folder whose name is its full path. It stays empty until Rescan.
  FileNode(FileSystem& system, std::string path);
  // A child node; it is neither indexed nor scanned until AddChild does it.
  FileNode(std::string name, bool isFile, FileNode* parent);
  ~FileNode();
  FileNode(const FileNode&) = delete;
  FileNode& operator=(const FileNode&) = delete;

  // Builds the folder's whole subtree, visiting entries in sorted order. Symbolic links to
  // folders are not followed; entries that are neither files nor folders are skipped.
  void ScanDirectory();
  // Adds a scanned entry: a file enters the index, a folder scans itself. "thumbs.db" is skipped.
  FileNode* AddChild(const std::string& name, bool isFile);
  // Drops every child (and its index entries), takes the path as name and scans it.
  void Rescan(const std::string& path);
  // For a folder the path ends with "/".
  std::string FullPath() const;
  // The file directly in this folder whose lower-cased name is that of name; null when there is none.
  FileNode* FindChildFile(const std::string& name) const;

  // No file of the game or its saves comes near this size; one far larger (a damaged disk, a
  // foreign program's file) would exhaust the memory before it could be told from one of ours.
  static constexpr std::uintmax_t MaxReadBytes = std::uintmax_t{64} << 20;

  // Reads the file into Bytes when they are not cached yet; an unreadable file, or one larger than
  // MaxReadBytes (logged), stays empty.
  void Load();
  void ReleaseData();
  // Decode the bytes (replacing, or appending to, out) and free the cache; true when out holds text.
  bool ReadText(std::string& out, bool scrambled);
  bool ReadWideText(std::u16string& out, bool scrambled);

  // Safe replacement of the file on disk (see SaveFileAtomically); false on any failure.
  bool WriteToDisk(const std::uint8_t* bytes, std::size_t count);
  // False for a folder or nothing to write.
  bool WriteBytes(const std::uint8_t* bytes, std::size_t count);
  bool WriteText(const std::string& text, bool scrambled);
  // Always scrambled, behind the unscrambled mark FF FE, as little-endian units.
  bool WriteWideText(const std::u16string& text);

  // On a folder: write the named child, creating and indexing it first when it is new, so that it
  // is found at once. Names from outside are checked: one holding "/", "\", "..", ":", NUL or a
  // control character is refused with false and nothing written.
  bool WriteTextFile(const std::string& name, const std::string& text, bool scrambled);
  bool WriteWideTextFile(const std::string& name, const std::u16string& text);
  bool WriteFile(const std::string& name, const std::uint8_t* bytes, std::size_t count);

  FileNode* Parent = nullptr;
  bool IsFile = false;
  // As the platform reported it; for a root, the root's full path.
  std::string Name;
  std::vector<std::unique_ptr<FileNode>> Children;
  std::vector<std::uint8_t> Bytes;

 private:
  // The first child whose lower-cased name is not below that of name.
  std::vector<std::unique_ptr<FileNode>>::const_iterator LowerBound(const std::string& name) const;
  FileNode* ChildForWriting(const std::string& name);

  FileSystem& System;
};
