/*
 * Numbers textures upward from 1 without reusing an id; deletion skips null and atlas regions.
 */
#include "engine/graphics/null/NullRenderer.h"

#include "engine/graphics/Texture.h"

int NullRenderer::CreateTexture(int, int, const std::uint8_t*, PixelFormat, int, int) { return NextTextureId++; }

void NullRenderer::DeleteTexture(Texture* texture) {
  if (!texture || texture->Atlas) return;
  ForgetUpload(*texture);
}
