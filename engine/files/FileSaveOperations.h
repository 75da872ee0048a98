#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The system calls a safe save is made of, behind one interface so that a test can make any one
// of them fail. Every call reports failure by its result and leaves the logging to the caller.
class FileSaveOperations {
 public:
  virtual ~FileSaveOperations() = default;

  // Creates and opens a new file from a path ending in "XXXXXX", which it fills in; -1 on failure.
  virtual int CreateTemporary(std::string& pathTemplate) = 0;
  virtual bool WriteAll(int file, const std::uint8_t* bytes, std::size_t count) = 0;
  // Flushes the file's contents to the disk.
  virtual bool Flush(int file) = 0;
  virtual bool Close(int file) = 0;
  // Replaces the target at once: a reader sees either the old or the new file.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Makes a rename inside the folder last across a crash.
  virtual bool FlushFolder(const std::string& folder) = 0;
};
