#pragma once

#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"

// A texture made and deleted leaves nothing known of the textures the last frame drew with: a
// renderer that keeps its frames draws the next one whole, straight onto the window. The drawing
// layer is told that no texture is bound any more.
inline void DrawNextFrameWhole() {
  const std::uint8_t pixel[4] = {1, 2, 3, 4};
  Texture texture("forgotten.png");
  texture.RendererId = Graphics.Renderer->CreateTexture(1, 1, pixel, PixelRgba, 0, 0);
  Graphics.Renderer->DeleteTexture(&texture);
  Graphics.BindTexture(nullptr);
}
