#pragma once

#include <string>

#include "engine/fx/BezierSplineFX.h"
#include "engine/graphics/Color.h"

// A text flying along a spline, scaling over its duration and turning from its first colour to
// its second over the last 30 % of it. White keeps the font's own colour.
class TextFX : public BezierSplineFX {
 public:
  static constexpr int DefaultFont = 3;
  // The share of the duration after which the colour starts to change.
  static constexpr float ColorChangeStart = 0.7f;

  void Draw() override;

  // The colour the text is drawn in at the effect's progress.
  Color CurrentColor() const;

  std::u16string Text;
  int Font = DefaultFont;
  Color ColorFrom = Color::White;
  Color ColorTo = Color::White;
  float ScaleFrom = 1;
  float ScaleTo = 1;
};
