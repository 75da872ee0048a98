#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/particles/ParticleImage.h"
#include "engine/graphics/Rect.h"

class Texture;

// One square image into which particle textures are packed in rows, so that an emitter draws
// from one texture in one go. Once uploaded its pixels live on the renderer only, so it takes no
// more images: the kit starts another atlas for those.
class ParticleAtlas {
 public:
  static constexpr int Side = 1024;

  ParticleAtlas();
  ~ParticleAtlas();
  ParticleAtlas(const ParticleAtlas&) = delete;
  ParticleAtlas& operator=(const ParticleAtlas&) = delete;

  // Copies the image in; false when it does not fit what is left or the atlas is uploaded. out is
  // its texture rectangle.
  bool Pack(const ParticleImage& image, Rect& out);
  // Sends the pixels to the renderer, once, and lets them go.
  void Upload();

  // The renderer's copy, for Graphics::BindTexture.
  std::unique_ptr<Texture> Image;

 private:
  std::vector<std::uint8_t> Pixels;
  int RowX = 0;
  int RowY = 0;
  int RowHeight = 0;
  bool Uploaded = false;
};
