#pragma once

#include <string>

#include "engine/graphics/decoders/PixelBuffer.h"

class TextureAtlas;

// One named image (a file of the data folder, or a region of an atlas image), uploaded lazily.
// Texture coordinates of the game are relative to the whole image; the offset and scale map them
// into the renderer texture: u' = u x UScale + UOffset.
class Texture {
 public:
  static constexpr int NotUploaded = -1;

  explicit Texture(std::string name) : Name(std::move(name)) {}

  // For an atlas region its atlas's offsets; else the image's share of its padded texture.
  void UpdateUV();
  // The texture that holds the pixels: the atlas image for a region (null when the atlas has
  // none), else this one.
  Texture* Source();
  // The renderer id a bind would use: the atlas image's for a region, else its own.
  int BoundRendererId();

  std::string Name;
  int ImageWidth = 0;
  int ImageHeight = 0;
  int TextureWidth = 0;
  int TextureHeight = 0;
  TextureAtlas* Atlas = nullptr;
  int RendererId = NotUploaded;
  int BitsPerPixel = 32;
  // The compressed data of PVRTC textures, which this renderer cannot upload.
  PixelBuffer KeptPixels;
  float UOffset = 0;
  float VOffset = 0;
  float UScale = 1;
  float VScale = 1;
};
