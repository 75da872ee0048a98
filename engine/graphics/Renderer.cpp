#include "engine/graphics/Renderer.h"

#include <algorithm>

#include "engine/graphics/Texture.h"

namespace {

constexpr float ByteScale = 255.0f;

// Out-of-range components (a fade overshooting, a colour read from a file) must not wrap round to
// the other end of the byte; NaN counts as 0.
std::uint8_t PackComponent(float component) {
  float clamped = component > 0 ? std::min(component, 1.0f) : 0.0f;
  return static_cast<std::uint8_t>(clamped * ByteScale);
}

}  // namespace

std::uint8_t* Renderer::PackColor(std::uint8_t out[4], const Color& color) {
  out[0] = PackComponent(color.r);
  out[1] = PackComponent(color.g);
  out[2] = PackComponent(color.b);
  out[3] = PackComponent(color.a);
  return out;
}

std::uint8_t* Renderer::SwapRedBlue(std::uint8_t out[4], const std::uint8_t in[4]) {
  std::uint8_t red = in[0];
  out[0] = in[2];
  out[1] = in[1];
  out[2] = red;
  out[3] = in[3];
  return out;
}

void Renderer::ForgetUpload(Texture& texture) {
  texture.RendererId = Texture::NotUploaded;
  texture.KeptPixels.clear();
  texture.KeptPixels.shrink_to_fit();
}
