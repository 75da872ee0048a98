#pragma once

#include <memory>
#include <vector>

#include "engine/fx/particles/ParticleImage.h"
#include "engine/graphics/Rect.h"

class Texture;

// One image into which particle textures are packed in rows, so that an emitter draws from one
// texture in one go. It is uploaded no larger than what it holds (at most Side a side); once
// uploaded its pixels live on the renderer only, so it takes no more images: the kit starts
// another atlas for those. Dropping an atlas leaves the renderer alone, as one held by a global may
// go after the renderer at exit: the renderer's copy is freed by ReleaseTexture.
class ParticleAtlas {
 public:
  static constexpr int Side = 1024;

  ParticleAtlas();
  ParticleAtlas(const ParticleAtlas&) = delete;
  ParticleAtlas& operator=(const ParticleAtlas&) = delete;

  // Takes the image over; false, leaving it as it was, when it does not fit what is left or the
  // atlas is uploaded. place is where it lies, in pixels of the atlas.
  bool Pack(ParticleImage&& image, Rect& place);
  // Sends the images to the renderer, once, and lets them go.
  void Upload();
  // The texture rectangle of a place Pack gave, once uploaded.
  Rect TextureRect(const Rect& place) const;
  // Frees the renderer's copy, which the drawing layer then forgets; the atlas draws nothing after.
  void ReleaseTexture();

  // The renderer's copy, for Graphics::BindTexture.
  std::unique_ptr<Texture> Image;

 private:
  struct PackedImage {
    ParticleImage Pixels;
    int X = 0;
    int Y = 0;
  };

  std::vector<PackedImage> Packed;
  int RowX = 0;
  int RowY = 0;
  int RowHeight = 0;
  int UsedWidth = 0;
  bool Uploaded = false;
};
