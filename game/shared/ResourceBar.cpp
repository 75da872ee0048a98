/*
 * Draws the gold panel, keeps the energy button's images in step with the player's energy and
 * turns clicks on a scene's add buttons into calls of GameHandOvers. Controls are looked up by
 * name on each call, and one the layout lacks is skipped or leaves a null texture. IsEnergyFull
 * decides both the grey image and whether a click is answered, so the two agree.
 */
#include "game/shared/ResourceBar.h"

#include "engine/EngineServices.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/Button.h"
#include "game/GameServices.h"
#include "game/shared/MissingControlLog.h"
#include "game/shared/SceneText.h"
#include "game/state/Resources.h"

namespace {

constexpr int BarFont = 0;
constexpr const char* BarMount = "res_mount";
constexpr const char* GoldBox = "rect_res_gold";
constexpr const char* EnergyImage = "button_res_add_energy";
constexpr const char* EnergyLitImage = "button_res_add_energy_hl";
constexpr const char* EnergyGreyImage = "button_res_add_energy_gray";

Texture* ControlTexture(BaseScene& scene, const char* name) {
  const GUIControl* control = FindLayoutControl(scene, name);
  return control ? control->Texture : nullptr;
}

// Energy above the maximum counts as full too.
bool IsEnergyFull() { return GetResource(EnergyResource) >= GameplaySettings.EnergyMaxValue; }

}  // namespace

void DrawResourcesPanel(BaseScene& scene, const ResourceAmounts* deltas) {
  FontManagerPtr->SelectFont(BarFont);
  if (const GUIControl* mount = FindLayoutControl(scene, BarMount)) mount->Draw();
  const GUIControl* box = FindLayoutControl(scene, GoldBox);
  if (!box) return;
  long long gold = GetResource(GoldResource);
  // With 500 gold and a delta of 120 the panel shows 380; the player's stored gold is not touched.
  if (deltas) gold -= (*deltas)[GoldResource];
  float scale = FontManagerPtr->ScaleToLineHeight(box->GetRect().Height());
  DrawTextCentred(NumberText(gold), box->GetCenter(), scale);
}

void UpdateEnergyButton(BaseScene& scene) {
  Button* button = scene.AddEnergyButton;
  if (!button) return;
  if (IsEnergyFull()) {
    // Both states get the same image, so highlighting the full button changes nothing.
    button->NormalTexture = button->HighlightedTexture = ControlTexture(scene, EnergyGreyImage);
    return;
  }
  button->NormalTexture = ControlTexture(scene, EnergyImage);
  button->HighlightedTexture = ControlTexture(scene, EnergyLitImage);
}

bool HandleResourceButton(BaseScene& scene, const GUIElement* clicked) {
  // A null click would otherwise equal the button pointer of a scene without that button.
  if (!clicked) return false;
  if (clicked == scene.AddGoldButton || clicked == scene.AddCoinsButton) {
    // The flag is true for the gold button and false for the coins button.
    return GameHandOvers->OpenShop(scene, clicked == scene.AddGoldButton);
  }
  if (clicked == scene.AddEnergyButton && !IsEnergyFull()) return GameHandOvers->OpenRefillEnergy(scene);
  return false;
}

bool BackToMap() {
  GameHandOvers->OpenMapScene();
  return true;
}
