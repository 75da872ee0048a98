#include "engine/graphics/Texture.h"

#include "engine/graphics/TextureAtlas.h"

namespace {

// A texture not uploaded yet has no padded size; its image then fills the whole rectangle.
float ImageShare(int imageSide, int textureSide) {
  if (textureSide <= 0) return 1.0f;
  return static_cast<float>(imageSide) / static_cast<float>(textureSide);
}

}  // namespace

void Texture::UpdateUV() {
  if (Atlas) {
    Atlas->ApplyRegionUVs();
    return;
  }
  UOffset = 0;
  VOffset = 0;
  UScale = ImageShare(ImageWidth, TextureWidth);
  VScale = ImageShare(ImageHeight, TextureHeight);
}

Texture* Texture::Source() { return Atlas ? Atlas->ImageTexture : this; }

int Texture::BoundRendererId() {
  Texture* source = Source();
  return source ? source->RendererId : NotUploaded;
}
