#pragma once

#include <cstdint>

// The vertex every draw hands to the renderer, tightly packed in 24 bytes.
struct Vertex {
  float x = 0;
  float y = 0;
  float z = 0;
  std::uint8_t color[4] = {0, 0, 0, 0};
  float u = 0;
  float v = 0;
};

static_assert(sizeof(Vertex) == 24, "the renderer draws vertices at a stride of 24 bytes");
