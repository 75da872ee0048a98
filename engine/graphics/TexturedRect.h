#pragma once

#include "engine/graphics/Rect.h"

// One record of a rectangle list: where it goes on the screen and the texture rectangle it shows.
struct TexturedRect {
  Rect Screen;
  Rect UV;
};
