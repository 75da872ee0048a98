#pragma once

#include <cstdint>
#include <vector>

// The current OpenGL frame's back buffer, width x height pixels of 4 bytes (R, G, B, A), top row
// first as the screen shows it.
std::vector<std::uint8_t> ReadFramePixels(int width, int height);
