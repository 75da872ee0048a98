#pragma once

#include <optional>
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
  // How far the shade reaches out from the text's strokes, in ems of its size, and at least: glyphs
  // are placed on whole pixels, so a thinner shade would not show.
  static constexpr float ShadeWidthInEm = 0.07f;
  static constexpr float LeastShadePixels = 1;

  void Draw() override;

  // The colour the text is drawn in at the effect's progress.
  Color CurrentColor() const;

  std::u16string Text;
  int Font = DefaultFont;
  Color ColorFrom = Color::White;
  Color ColorTo = Color::White;
  float ScaleFrom = 1;
  float ScaleTo = 1;
  // An edge drawn all around the text so that it reads over any backdrop; it fades with the text.
  std::optional<Color> Shade;

 private:
  void DrawShade(float scale, Point at, float alpha) const;
};
