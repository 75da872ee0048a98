/*
 * Builds the CSS that turns one drawing into a given frame: it picks the visible group and, for a
 * texture that breathes, sets the opacity.
 */
#include "tools/artbuild/FrameStyle.h"

#include <cmath>
#include <cstdio>
#include <numbers>

float BreatheOpacity(const ArtTexture& texture, int frame) {
  int frames = texture.Columns * texture.Rows;
  float turn = static_cast<float>(frame) / static_cast<float>(frames);
  // With 4 frames, low 0.2 and high 1.0, the opacities run 0.2, 0.6, 1.0, 0.6; the lowest is not
  // repeated at the end, so a loop runs on evenly.
  float rise = (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * turn)) / 2.0f;
  return texture.BreatheLow + (texture.BreatheHigh - texture.BreatheLow) * rise;
}

std::string FrameStyle(const ArtTexture& texture, int frame) {
  // !important, since a user style sheet otherwise gives way to the drawing's own.
  std::string style = ".frame { display: none !important; } .frame-" + std::to_string(frame + 1) +
                      " { display: inline !important; }";
  if (texture.Breathes) {
    char opacity[32];
    std::snprintf(opacity, sizeof opacity, "%.4f", BreatheOpacity(texture, frame));
    style += std::string(" .breathe { opacity: ") + opacity + " !important; }";
  }
  return style;
}
