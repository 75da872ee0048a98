/*
 * Carries out the steps of a save with plain system calls and reports most results as true or
 * false. The descriptor that CreateTemporary returns serves WriteAll and Flush until Close ends
 * it.
 */
#include "engine/files/posix/PosixFileSaveOperations.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

int PosixFileSaveOperations::CreateTemporary(std::string& pathTemplate) {
  // The letters are written into the string's own buffer. O_CLOEXEC keeps the descriptor out of
  // programs started by exec.
  return mkostemp(pathTemplate.data(), O_CLOEXEC);
}

bool PosixFileSaveOperations::WriteAll(int file, const std::uint8_t* bytes, std::size_t count) {
  while (count > 0) {
    // A write may take only part: after 60 of 100 bytes, the loop goes on with the remaining 40.
    ssize_t written = write(file, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool PosixFileSaveOperations::Flush(int file) { return fsync(file) == 0; }

bool PosixFileSaveOperations::Close(int file) { return close(file) == 0; }

bool PosixFileSaveOperations::Rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

void PosixFileSaveOperations::Remove(const std::string& path) { unlink(path.c_str()); }

bool PosixFileSaveOperations::FlushFolder(const std::string& folder) {
  int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return false;
  // A rename changes the folder's entries, so the folder itself is flushed.
  bool flushed = fsync(handle) == 0;
  close(handle);
  return flushed;
}
