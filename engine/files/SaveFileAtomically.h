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

// A save cut off by a crash leaves its temporary file behind: the save's name, ".saving-" and the
// six letters or digits mkstemp chose ("settings.txt.saving-a1B2c3").
bool IsInterruptedSaveName(const std::string& name);
// Removes every regular file directly in the folder whose name is an interrupted save's, logging
// one line each. Subfolders, links and every other name are left alone.
void RemoveInterruptedSaves(FileSaveOperations& operations, const std::string& folder);
