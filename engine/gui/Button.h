#pragma once

#include "engine/graphics/Point.h"
#include "engine/gui/GUIElement.h"

class Texture;

// A pressable image. A press inside highlights it, the highlight follows the pointer while it is
// held, and a release inside is a click, with the click sound. Sizes are client pixels.
class Button : public GUIElement {
 public:
  static constexpr const char* ClickSoundName = "click.ogg";

  Button(const Point& centre, const Point& size, Texture* normal, Texture* highlighted);

  // A new button added to the GUI registry, which owns it.
  static Button* Create(const Point& centre, const Point& size, Texture* normal, Texture* highlighted);

  void Draw() override;
  bool TouchDown(float x, float y) override;
  bool TouchMove(float x, float y) override;
  bool TouchUp(float x, float y) override;

  // Borders included.
  bool Contains(float x, float y) const;

  float CenterX;
  float CenterY;
  float Width;
  float Height;
  // Either may be null: the button then draws nothing in that state.
  Texture* NormalTexture;
  Texture* HighlightedTexture;
  bool Pressed = false;
  // Drawn with the highlighted texture; a StateButton's on state.
  bool Highlighted = false;

 protected:
  void PlayClick();
};
