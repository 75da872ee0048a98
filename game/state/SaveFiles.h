#pragma once

#include <string>

// Writes a save file scrambled into the per-user folder, replacing it whole. False when the write
// failed or no per-user folder is mounted yet (nothing is written then).
bool WriteSaveFile(const std::string& fileName, const std::string& text);
