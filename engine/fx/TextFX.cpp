#include "engine/fx/TextFX.h"

#include <cmath>

#include "engine/EngineServices.h"

Color TextFX::CurrentColor() const {
  float p = Progress();
  if (ColorFrom == ColorTo || p <= ColorChangeStart) return ColorFrom;
  float d = (p - ColorChangeStart) / (1 - ColorChangeStart);
  return {std::lerp(ColorFrom.r, ColorTo.r, d), std::lerp(ColorFrom.g, ColorTo.g, d),
          std::lerp(ColorFrom.b, ColorTo.b, d), std::lerp(ColorFrom.a, ColorTo.a, d)};
}

void TextFX::Draw() {
  float p = Progress();
  FontManagerPtr->SelectFont(Font);
  FontManagerPtr->SetColor(CurrentColor());
  FontManagerPtr->DrawText(std::lerp(ScaleFrom, ScaleTo, p), Text, PointAt(p), true, true);
}
