#pragma once

#include <map>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it at the end: when
// it goes out of scope, at exit, or when a stop signal ends the program. Its name holds the process
// id, so the next test program removes what a killed one left.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return FolderPath; }
  // Writes a file (and its folders) under the folder; name is relative.
  void WriteFile(const std::string& name, const std::string& bytes) const;
  std::string ReadFile(const std::string& name) const;
  // The names of the files and folders directly in the folder, sorted.
  std::vector<std::string> EntryNames() const;
  // Every file anywhere under the folder with its bytes, by its path relative to the folder.
  std::map<std::string, std::string> Files() const;

 private:
  std::string FolderPath;
};
