#pragma once

#include <string>

// Whether a save-file name from outside stays inside its folder: not empty, and no "/", "\",
// "..", ":", NUL or other control character.
bool IsSafeFileName(const std::string& name);
