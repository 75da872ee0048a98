#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The game as a fuzz target runs one input: every global back to its start, the game's services
// installed, the clock standing at a fixed time, and a per-user folder of its own, emptied, over
// the assembled data folder (when the build has one). A file put into the per-user folder hides
// the data file of its name, as a player's copy does.
namespace FuzzGame {

void Start();

// An input as a text of the kinds the game reads: as it is, or as the game stores it scrambled.
void PutUserFile(const std::string& name, const std::string& text, bool scrambled);
// UTF-8 text as the game's UTF-16 files hold it (string tables, credits): behind the byte-order
// mark, plain.
void PutWideUserFile(const std::string& name, const std::string& utf8);
// A UTF-8 text as a UTF-16 save holds it: behind the byte-order mark, scrambled.
void PutWideSaveFile(const std::string& name, const std::string& utf8);
// Mounts the folders; the readers find what was put.
void Mount();

// The bytes of a file in the per-user folder as they are on disk; empty when there is none.
std::string UserFileBytes(const std::string& name);
// The same bytes put back after a Start, and mounted.
void RestoreUserFile(const std::string& name, const std::string& bytes);

std::string AsText(const std::uint8_t* data, std::size_t size);

}  // namespace FuzzGame
