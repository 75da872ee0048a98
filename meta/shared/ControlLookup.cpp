/*
 * Looks up a scene's layout controls by name on each call and keeps no pointer between calls.
 * RectOf, DrawAt and PlaceButton go through Find, which reports a miss to LogMissing and returns
 * null; each of them turns that null into an empty rectangle or into doing nothing. The only state
 * kept is the set of names already logged.
 */
#include "meta/shared/ControlLookup.h"

#include "engine/gui/BaseScene.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "engine/platform/DebugLog.h"

const GUIControl* ControlLookup::Find(BaseScene& scene, const std::string& name) {
  const GUIControl* control = scene.FindControl(name);
  if (!control) LogMissing(name);
  return control;
}

void ControlLookup::LogMissing(const std::string& name) {
  // Once: a missing control is looked for in every frame.
  if (Logged.insert(name).second) DebugLog("%s: the layout lacks the control %s\n", SceneName, name.c_str());
}

Rect ControlLookup::RectOf(BaseScene& scene, const std::string& name) {
  const GUIControl* control = Find(scene, name);
  return control ? control->GetRect() : Rect{};
}

void ControlLookup::DrawAt(BaseScene& scene, const std::string& name, const Point& offset) {
  const GUIControl* control = Find(scene, name);
  // A control without its picture is left out rather than drawn as a blank quad.
  if (control && control->Texture) control->DrawAt(offset);
}

// Sets only the place and size, so a button whose control is missing stays where it was.
void ControlLookup::PlaceButton(BaseScene& scene, Button* button, const std::string& name) {
  const GUIControl* control = Find(scene, name);
  if (!button || !control) return;
  Point centre = control->GetCenter();
  Point size = control->GetSize();
  button->CenterX = centre.x;
  button->CenterY = centre.y;
  button->Width = size.x;
  button->Height = size.y;
}
