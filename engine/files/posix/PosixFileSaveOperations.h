#pragma once

#include "engine/files/FileSaveOperations.h"

// The safe-save calls on POSIX: mkstemp, write, fsync, close, rename, unlink.
class PosixFileSaveOperations : public FileSaveOperations {
 public:
  int CreateTemporary(std::string& pathTemplate) override;
  bool WriteAll(int file, const std::uint8_t* bytes, std::size_t count) override;
  bool Flush(int file) override;
  bool Close(int file) override;
  bool Rename(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  bool FlushFolder(const std::string& folder) override;
};
