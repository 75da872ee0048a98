#pragma once

#include <string>
#include <vector>

// "effects.desc": the chip blink offsets and the particle effects file. The file is read as one
// line (its line ends and tabs are blanked), so a "//" comment ends everything after it.
struct EffectsDescription {
  static constexpr const char* FileName = "effects.desc";

  // x, y pairs in a 78-pixel cell whose top-left corner is (0, 0): one pair per chip-set digit
  // 1..9, then the wildcard's and the covered chip's.
  std::vector<float> ChipBlinkOffset;
  // Blanks around the name are trimmed; empty without one.
  std::string PtcFile;

  static EffectsDescription Read(std::string text);
};

// Start-up: reads "effects.desc" (scrambled), sets the chip blink offsets for the tile size of now
// and gives the particle effects file to load. A missing file leaves no offsets and no file name.
std::string LoadEffectsDescription();
