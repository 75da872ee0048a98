#pragma once

#include <string>

#include "engine/graphics/Color.h"
#include "engine/gui/Button.h"

// A button with a text centred on it (moved by the offset), drawn in one of the fonts.
class ButtonWithText : public virtual Button {
 public:
  static constexpr int DefaultFont = 4;

  ButtonWithText(const Point& centre, const Point& size, Texture* normal, Texture* highlighted);

  // The button image, then the text unless it is empty. White keeps the font's own colour.
  void Draw() override;

  std::u16string Text;
  float TextOffsetX = 0;
  float TextOffsetY = 0;
  Color TextColor = Color::White;
  int FontIndex = DefaultFont;
  float TextScale = 1;
};
