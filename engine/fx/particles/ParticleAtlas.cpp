/*
 * Collects images on the CPU, row by row, then copies them into one buffer and creates a single
 * texture from it. Pack only assigns places; the final size is known at Upload, which is why
 * places stay in pixels until TextureRect divides them by it. Uploaded closes the atlas for good.
 */
#include "engine/fx/particles/ParticleAtlas.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"

namespace {

constexpr int RgbaBytes = 4;
// Keeps neighbouring images from bleeding into each other when a quad is filtered.
constexpr int Gap = 1;

}  // namespace

ParticleAtlas::ParticleAtlas() : Image(std::make_unique<Texture>("particle atlas")) {}

bool ParticleAtlas::Pack(ParticleImage&& image, Rect& place) {
  if (Uploaded || image.Width > Side || image.Height > Side) return false;
  // A new row starts below the tallest image of the current one. With RowX 1000, RowY 0 and
  // RowHeight 64, an image 100 wide goes to (0, 65).
  if (RowX + image.Width > Side) {
    RowX = 0;
    RowY += RowHeight + Gap;
    RowHeight = 0;
  }
  if (RowY + image.Height > Side) return false;
  place = {static_cast<float>(RowX), static_cast<float>(RowY), static_cast<float>(RowX + image.Width),
           static_cast<float>(RowY + image.Height)};
  UsedWidth = std::max(UsedWidth, RowX + image.Width);
  RowHeight = std::max(RowHeight, image.Height);
  // Read before the image is moved into Packed, as RowX still needs it.
  int width = image.Width;
  Packed.push_back({std::move(image), RowX, RowY});
  RowX += width + Gap;
  return true;
}

void ParticleAtlas::Upload() {
  if (Uploaded) return;
  Uploaded = true;
  // At least 1, so that an empty atlas still asks for a real size.
  int width = TextureManagerInstance.PowerOfTwoSize(std::max(UsedWidth, 1));
  int height = TextureManagerInstance.PowerOfTwoSize(std::max(RowY + RowHeight, 1));
  Image->ImageWidth = Image->TextureWidth = width;
  Image->ImageHeight = Image->TextureHeight = height;
  // Cleared, as the gaps between the images must stay transparent.
  PixelBuffer pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * RgbaBytes, 0);
  for (const PackedImage& packed : Packed) {
    auto rowBytes = static_cast<std::size_t>(packed.Pixels.Width) * RgbaBytes;
    for (int row = 0; row < packed.Pixels.Height; ++row) {
      // Rows are widened from the image's width to the atlas's. In an atlas 256 wide, the first
      // row of an image at (10, 5) starts at pixel 1290, byte 5160.
      std::uint8_t* to = pixels.data() + (static_cast<std::size_t>(packed.Y + row) * width + packed.X) * RgbaBytes;
      std::memcpy(to, packed.Pixels.Pixels.data() + rowBytes * static_cast<std::size_t>(row), rowBytes);
    }
  }
  Packed = {};
  Image->RendererId = Graphics.CreateTexture(width, height, pixels.data(), PixelRgba, 0, 0);
}

Rect ParticleAtlas::TextureRect(const Rect& place) const {
  // The lower bound of 1 avoids dividing by zero while no size is set. In a texture 256 wide, a
  // left edge of 64 becomes 0.25.
  auto width = static_cast<float>(std::max(Image->TextureWidth, 1));
  auto height = static_cast<float>(std::max(Image->TextureHeight, 1));
  return {place.left / width, place.top / height, place.right / width, place.bottom / height};
}

void ParticleAtlas::ReleaseTexture() {
  Graphics.ForgetTexture(Image.get());
  // An atlas that was never uploaded has nothing on the renderer to delete.
  if (Image->RendererId != Texture::NotUploaded) Graphics.Renderer->DeleteTexture(Image.get());
}
