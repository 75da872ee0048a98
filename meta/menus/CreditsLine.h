#pragma once

#include <string>

class Texture;

// One line of "credits.txt": a picture drawn across the line's width, or a text at a scale of
// its own. Positions and sizes are screen pixels, set by the credits control.
struct CreditsLine {
  // Null for a text line.
  Texture* Picture = nullptr;
  // A picture line keeps the line as written, shown should the picture not decode.
  std::u16string Text;
  float Scale = 1;
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;
};

// A line names a picture when the texture manager finds its text as a texture name. A line that
// starts with "%" gives its text the scale written up to the first blank ("%1.5 Title"); without
// a blank the whole line is the text and the rest after "%" the scale. A scale that does not
// read is 0, and scales are held to 0 .. 8. Any other line, an empty one too, is a text at scale 1.
CreditsLine ReadCreditsLine(const std::u16string& line);
