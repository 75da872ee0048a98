#include "meta/menus/CreditsLine.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr char16_t ScaleMark = u'%';
// Four tiles high, half the screen: no credits line needs more, and the fonts are asked for no
// size they cannot count in pixels.
constexpr float LargestScale = 8;

bool IsBlank(char16_t unit) { return unit == u' ' || unit == u'\t'; }

// A per-user "credits.txt" replaces the data one, so the number may be anything, "inf" and "nan"
// too; what does not read as a scale is 0.
float ReadScale(const std::u16string& digits) {
  float scale = std::strtof(NarrowString(digits).c_str(), nullptr);
  if (std::isnan(scale)) return 0;
  return std::clamp(scale, 0.0f, LargestScale);
}

CreditsLine ScaledText(const std::u16string& line) {
  CreditsLine read;
  std::size_t blank = 1;
  while (blank < line.size() && !IsBlank(line[blank])) ++blank;
  read.Scale = ReadScale(line.substr(1, blank - 1));
  if (blank == line.size()) {
    read.Text = line;
    return read;
  }
  read.Text = line.substr(blank + 1);
  TrimLeftWide(read.Text);
  TrimRightWide(read.Text);
  return read;
}

}  // namespace

CreditsLine ReadCreditsLine(const std::u16string& line) {
  if (Texture* picture = TextureManagerInstance.FindTexture(NarrowString(line))) {
    CreditsLine read;
    read.Picture = picture;
    read.Text = line;
    return read;
  }
  if (!line.empty() && line.front() == ScaleMark) return ScaledText(line);
  CreditsLine read;
  read.Text = line;
  return read;
}
