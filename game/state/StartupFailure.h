#pragma once

#include <string>

// Start-up cannot go on without a data file: says which and what is wrong in one line
// ("GlowstoneTrek: levelpacks.desc: holds no level pack") on the debug log, keeps it in
// StartupFailure (GameServices.h), stops the loading and asks the main loop to quit.
void FailStartup(const std::string& file, const std::string& problem);
