#pragma once

#include <filesystem>
#include <string>

#include "tests/support/WholeFile.h"

// The font the tests draw and measure text with: DejaVu Sans of the system's fonts.
inline std::string DefaultFontBytes() {
  return ReadWholeFile(std::filesystem::path(GLOWSTONETREK_DEFAULT_FONT_DIR) / "DejaVuSans.ttf");
}
