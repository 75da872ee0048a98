/*
 * Turns a press, a drag and a release into a click and draws the matching image. Pressed carries
 * the state between the three touch calls: a release clicks only if the press began inside the
 * borders. Highlighted chooses the texture, so dragging out and back in changes the look without
 * losing the press.
 */
#include "engine/gui/Button.h"

#include <memory>

#include "engine/EngineServices.h"
#include "engine/gui/GUIRegistry.h"

Button::Button(const Point& centre, const Point& size, Texture* normal, Texture* highlighted)
    : CenterX(centre.x),
      CenterY(centre.y),
      Width(size.x),
      Height(size.y),
      NormalTexture(normal),
      HighlightedTexture(highlighted) {}

Button* Button::Create(const Point& centre, const Point& size, Texture* normal, Texture* highlighted) {
  return GUIRegistryInstance.Add(std::make_unique<Button>(centre, size, normal, highlighted));
}

bool Button::Contains(float x, float y) const {
  // Centre 100 and width 40 take x from 80 to 120.
  return x >= CenterX - Width / 2 && x <= CenterX + Width / 2 && y >= CenterY - Height / 2 &&
         y <= CenterY + Height / 2;
}

void Button::Draw() {
  Texture* texture = Highlighted ? HighlightedTexture : NormalTexture;
  if (!texture) return;
  Graphics.BindTexture(texture);
  Graphics.DrawQuadCentered({CenterX, CenterY}, {Width, Height}, WholeImage, Color::White);
}

bool Button::TouchDown(float x, float y) {
  // Both flags are assigned on every press, so one that misses also clears an earlier press.
  Pressed = Highlighted = !Frozen && Contains(x, y);
  return Pressed;
}

bool Button::TouchMove(float x, float y) {
  if (Pressed) Highlighted = !Frozen && Contains(x, y);
  return Highlighted;
}

bool Button::TouchUp(float x, float y) {
  bool wasPressed = Pressed;
  // Cleared before the tests, so a release outside leaves no highlight behind.
  Pressed = Highlighted = false;
  // A button frozen under a dialog while it was held must not click beneath the dialog.
  if (!wasPressed || Frozen || !Contains(x, y)) return false;
  PlayClick();
  return true;
}

void Button::PlayClick() {
  SoundHostInstance.LoadSound(ClickSoundName);
  SoundHostInstance.PlaySound(ClickSoundName);
}
