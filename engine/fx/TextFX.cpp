#include "engine/fx/TextFX.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineServices.h"
#include "engine/text/Font.h"

namespace {

// The directions the shade's copies are drawn at: around the text, so that every edge has one.
constexpr float Diagonal = 0.70710678f;
constexpr Point ShadeDirections[] = {{1, 0},  {Diagonal, Diagonal},   {0, 1},  {-Diagonal, Diagonal},
                                     {-1, 0}, {-Diagonal, -Diagonal}, {0, -1}, {Diagonal, -Diagonal}};

}  // namespace

Color TextFX::CurrentColor() const {
  float p = Progress();
  if (ColorFrom == ColorTo || p <= ColorChangeStart) return ColorFrom;
  float d = (p - ColorChangeStart) / (1 - ColorChangeStart);
  return {std::lerp(ColorFrom.r, ColorTo.r, d), std::lerp(ColorFrom.g, ColorTo.g, d),
          std::lerp(ColorFrom.b, ColorTo.b, d), std::lerp(ColorFrom.a, ColorTo.a, d)};
}

void TextFX::Draw() {
  float p = Progress();
  float scale = std::lerp(ScaleFrom, ScaleTo, p);
  Point at = PointAt(p);
  Color color = CurrentColor();
  FontManagerPtr->SelectFont(Font);
  if (Shade) DrawShade(scale, at, color.a);
  FontManagerPtr->SetColor(color);
  FontManagerPtr->DrawText(scale, Text, at, true, true);
}

// The font's own colour is set directly, as a white shade would otherwise keep it, and put back
// afterwards, as a white text keeps it.
void TextFX::DrawShade(float scale, Point at, float alpha) const {
  ::Font* font = FontManagerPtr->CurrentFont();
  if (!font) return;
  Color own = font->FontColor;
  font->FontColor = {Shade->r, Shade->g, Shade->b, Shade->a * alpha};
  float reach = std::max(LeastShadePixels, ShadeWidthInEm * static_cast<float>(::Font::NominalPixelSize) * scale);
  for (const Point& direction : ShadeDirections) {
    FontManagerPtr->DrawText(scale, Text, {at.x + direction.x * reach, at.y + direction.y * reach}, true, true);
  }
  font->FontColor = own;
}
