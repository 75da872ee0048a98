#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class FileSaveOperations;

// Replaces the file at path with the bytes so that a crash, a kill or a full disk at any moment
// leaves either the old or the new file whole: the bytes go to a temporary file in the same
// folder, are flushed to the disk and the temporary file is renamed over the old one. On failure
// returns false, logs one line, removes the temporary file and leaves the old file as it was.
bool SaveFileAtomically(FileSaveOperations& operations, const std::string& path, const std::uint8_t* bytes,
                        std::size_t count);
