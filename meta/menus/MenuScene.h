#pragma once

#include <string>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"
#include "engine/gui/BaseScene.h"
#include "meta/shared/ControlLookup.h"

class Button;
class Texture;

// A menu scene or dialog that draws and places by the names of its layout's controls, found
// through its ControlLookup. A control the layout lacks is logged once and then draws nothing,
// places nothing and measures nothing.
class MenuScene : public BaseScene {
 protected:
  // The scene's name starts each log line of a missing control.
  explicit MenuScene(const char* sceneName) : Lookup(sceneName) {}

  // Null when the layout lacks it.
  const GUIControl* Control(const std::string& name);
  // The control's rectangle with the draw offset; false when the layout lacks it.
  bool ControlRect(const std::string& name, Rect& rect);
  // The control's texture, null when it has none or is missing.
  Texture* ControlTexture(const std::string& name);
  // The control's image where it lies, moved by the offset; nothing for a control without one.
  void DrawControl(const std::string& name, const Point& offset = {});
  // A button over the two controls, added to the GUI registry; null when either is missing.
  Button* AddButton(const std::string& normalName, const std::string& highlightedName);
  // Centres the button on the control; nothing for a null button or a missing control.
  void MoveButton(Button* button, const std::string& name);
  // The base layout load, then the layout centred on that control's centre.
  void LoadLayoutCentredOn(const std::string& mountName, bool skipTextures);
  // The Deactivate of the menus that own every element on screen: all deleted at once, queued
  // ones too; the scene forgets its buttons itself.
  void DeleteAllElements();
  // The first map background over the whole screen; nothing when it was not found.
  static void DrawMapBackground();
  // The dimmer over the whole screen, under a dialog's panel.
  static void DrawDimmer();

  ControlLookup Lookup;
};
