/*
 * Lets menu scenes draw, measure and place things by the names of their layout's controls. Each
 * name goes through Lookup, and the rectangle, texture and button-moving helpers build on that
 * search and cope with a null result. Full-screen pictures come from GameTextures instead, and
 * buttons live in the shared GUI registry.
 */
#include "meta/menus/MenuScene.h"

#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "game/GameServices.h"

const GUIControl* MenuScene::Control(const std::string& name) { return Lookup.Find(*this, name); }

// On a miss rect keeps its old contents, so callers must test the result before using it.
bool MenuScene::ControlRect(const std::string& name, Rect& rect) {
  const GUIControl* control = Control(name);
  if (control) rect = control->GetRect();
  return control != nullptr;
}

Texture* MenuScene::ControlTexture(const std::string& name) {
  const GUIControl* control = Control(name);
  return control ? control->Texture : nullptr;
}

void MenuScene::DrawControl(const std::string& name, const Point& offset) { Lookup.DrawAt(*this, name, offset); }

Button* MenuScene::AddButton(const std::string& normalName, const std::string& highlightedName) {
  return GUIRegistryInstance.Add(CreateButton(normalName, highlightedName));
}

void MenuScene::MoveButton(Button* button, const std::string& name) {
  const GUIControl* control = Control(name);
  if (!button || !control) return;
  Point centre = control->GetCenter();
  button->CenterX = centre.x;
  button->CenterY = centre.y;
}

void MenuScene::DrawMapBackground() {
  // The empty test comes first because front() on an empty vector is undefined.
  if (GameTextures.Backgrounds.empty() || !GameTextures.Backgrounds.front()) return;
  Graphics.BindTexture(GameTextures.Backgrounds.front());
  Graphics.DrawFullScreen();
}

void MenuScene::DrawDimmer() {
  if (!GameTextures.TileLocked) return;
  Graphics.BindTexture(GameTextures.TileLocked);
  Graphics.DrawFullScreen();
}

void MenuScene::LoadLayoutCentredOn(const std::string& mountName, bool skipTextures) {
  BaseScene::LoadLayout(skipTextures);
  // The mount can be found only after the load above.
  if (const GUIControl* mount = Control(mountName)) CenterOnMount(mount->GetCenter(), false);
}

void MenuScene::DeleteAllElements() {
  GUIRegistryInstance.ClearRemovalQueue();
  GUIRegistryInstance.DeleteAll();
  ControlsCreated = false;
}
