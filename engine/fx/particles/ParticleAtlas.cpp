#include "engine/fx/particles/ParticleAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"

namespace {

constexpr int RgbaBytes = 4;
// Keeps neighbouring images from bleeding into each other when a quad is filtered.
constexpr int Gap = 1;

}  // namespace

ParticleAtlas::ParticleAtlas()
    : Image(std::make_unique<Texture>("particle atlas")), Pixels(static_cast<size_t>(Side) * Side * RgbaBytes) {
  Image->ImageWidth = Image->ImageHeight = Side;
  Image->TextureWidth = Image->TextureHeight = Side;
}

ParticleAtlas::~ParticleAtlas() {
  Graphics.ForgetTexture(Image.get());
  if (Image->RendererId != Texture::NotUploaded) Graphics.Renderer->DeleteTexture(Image.get());
}

bool ParticleAtlas::Pack(const ParticleImage& image, Rect& out) {
  if (Uploaded || image.Width > Side || image.Height > Side) return false;
  if (RowX + image.Width > Side) {
    RowX = 0;
    RowY += RowHeight + Gap;
    RowHeight = 0;
  }
  if (RowY + image.Height > Side) return false;
  for (int row = 0; row < image.Height; ++row) {
    const std::uint8_t* from = image.Pixels.data() + static_cast<size_t>(row) * image.Width * RgbaBytes;
    std::uint8_t* to = Pixels.data() + (static_cast<size_t>(RowY + row) * Side + RowX) * RgbaBytes;
    std::memcpy(to, from, static_cast<size_t>(image.Width) * RgbaBytes);
  }
  float side = static_cast<float>(Side);
  out = {RowX / side, RowY / side, (RowX + image.Width) / side, (RowY + image.Height) / side};
  RowX += image.Width + Gap;
  RowHeight = std::max(RowHeight, image.Height);
  return true;
}

void ParticleAtlas::Upload() {
  if (Uploaded) return;
  Image->RendererId = Graphics.Renderer->CreateTexture(Side, Side, Pixels.data(), PixelRgba, 0, 0);
  Uploaded = true;
  Pixels = {};
}
