#include "engine/gui/StateButton.h"

#include <memory>

#include "engine/EngineServices.h"
#include "engine/gui/GUIRegistry.h"

StateButton::StateButton(const Point& centre, const Point& size) : Button(centre, size, nullptr, nullptr) {}

StateButton* StateButton::Create(const Point& centre, const Point& size) {
  return GUIRegistryInstance.Add(std::make_unique<StateButton>(centre, size));
}

bool StateButton::TouchDown(float x, float y) {
  // A frozen one would toggle beneath the dialog that covers it.
  Pressed = !Frozen && Contains(x, y);
  return false;
}

bool StateButton::TouchMove(float, float) { return false; }

bool StateButton::TouchUp(float x, float y) {
  bool wasPressed = Pressed;
  // Cleared on every release, so that a later release without a press can't toggle it.
  Pressed = false;
  if (!wasPressed || Frozen || !Contains(x, y)) return false;
  Highlighted = !Highlighted;
  PlayClick();
  return true;
}
