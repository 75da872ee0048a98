/*
 * Draws a whole texture as one quad; DrawTextureOver passes its rectangle's centre and size to
 * DrawTextureCentred, which checks for null.
 */
#include "meta/shared/TextureQuads.h"

#include "engine/EngineServices.h"

void DrawTextureCentred(Texture* texture, const Point& centre, const Point& size) {
  if (!texture) return;
  Graphics.BindTexture(texture);
  Graphics.DrawQuadCentered(centre, size, WholeImage, Color::White);
}

void DrawTextureOver(Texture* texture, const Rect& rect) {
  DrawTextureCentred(texture, rect.Center(), {rect.Width(), rect.Height()});
}
