#pragma once

#include <string>

// "data" under the working folder.
std::string GetDataFolderPath();

// The XDG data folder ($XDG_DATA_HOME, else ~/.local/share) + "Brightwerk" + "GlowstoneTrek",
// created level by level; a folder that cannot be made is logged and the path returned anyway.
std::string GetUserFolderPath();
