#pragma once

#include <set>
#include <string>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class BaseScene;
class Button;
struct GUIControl;

// Finds the layout controls a scene draws and places itself. A control its layout lacks is logged
// once per name and found as null: what it would have drawn is left out, its rectangle is empty,
// and nothing is ever divided by its size.
class ControlLookup {
 public:
  // The scene's name starts each log line.
  explicit ControlLookup(const char* sceneName) : SceneName(sceneName) {}

  const GUIControl* Find(BaseScene& scene, const std::string& name);
  // With the scene's draw offset; empty for a missing control.
  Rect RectOf(BaseScene& scene, const std::string& name);
  // The control's texture over its rectangle moved by the offset, white; nothing for a missing
  // control or one without a texture.
  void DrawAt(BaseScene& scene, const std::string& name, const Point& offset);
  void Draw(BaseScene& scene, const std::string& name) { DrawAt(scene, name, {}); }
  // The button centred on the control at its size, as after a re-layout; nothing for a missing
  // button or control.
  void PlaceButton(BaseScene& scene, Button* button, const std::string& name);
  // For controls looked up by other means: the log line, once.
  void LogMissing(const std::string& name);

 private:
  const char* SceneName;
  std::set<std::string> Logged;
};
