/*
 * Implements a menu whose button opens a dialog, and the dialog that leads back to it. The GUI
 * registry holds the buttons while the scenes keep plain pointers for comparing clicks, so each
 * Deactivate that removes a button also clears its pointer and ControlsCreated. When the menu goes
 * beneath the dialog its button is frozen and kept instead.
 */
#include "tests/engine/gui/demo/DemoScenes.h"

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/TextFX.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"

namespace {

constexpr float TrailMs = 2000;
constexpr float TextMs = 1000;
constexpr int WhiteFont = 2;
// The text rises from just above the button, clear of the sparks.
constexpr float TextStartAbove = 60;
constexpr float TextRise = 160;

// Starts white text that climbs 160 pixels in one second, fading out as its alpha goes to 0. The
// path's points must be set before BuildControlPoints works on them.
void RiseText(const std::u16string& text, const Point& from) {
  auto effect = std::make_unique<TextFX>();
  effect->Layer = DemoTopLayer;
  effect->TimeLeft = effect->Duration = TextMs;
  effect->Points = {from, {from.x, from.y - TextRise}};
  effect->BuildControlPoints();
  effect->Text = text;
  effect->Font = WhiteFont;
  effect->ColorTo = {1, 1, 1, 0};
  effect->ScaleFrom = 0.6f;
  // The move leaves effect empty, so the pointer for OnStarted is taken from the list's new entry.
  FXBase* started = FXHostInstance->ActiveFX.emplace_back(std::move(effect)).get();
  started->OnStarted();
}

}  // namespace

DemoMenuScene::DemoMenuScene(BaseScene& dialog) : Dialog(dialog) { LayoutNames = {"demo"}; }

void DemoMenuScene::Resume() {
  // Back from the dialog the button is still there, and thaws as the menu is resumed.
  LoadLayout(false);
  CreateControls();
  BaseScene::Resume();
}

void DemoMenuScene::CreateControls() {
  // Also called through the dialog's reload, while the button exists.
  if (ControlsCreated) return;
  ControlsCreated = true;
  PlayButton = GUIRegistryInstance.Add(CreateButton("button_play", "button_play_hl"));
  // On a 1024 by 768 screen the trail runs at y = 128 from x = 102.4 to 921.6. Being behind the
  // guard above, it does not start again on the way back from the dialog.
  float y = Graphics.ScreenHeight / 6;
  SpawnPathFX(TrailMs, {{Graphics.ScreenWidth * 0.1f, y}, {Graphics.ScreenWidth * 0.9f, y}}, {}, nullptr, {},
              TrailEmitter, 0, 0, 1, 1);
}

void DemoMenuScene::Deactivate() {
  // Frozen under the dialog, the button, its pointer and ControlsCreated all stay, so Resume finds
  // the controls as they were.
  if (FreezeUnderDialog()) return;
  GUIRegistryInstance.DeleteAll();
  PlayButton = nullptr;
  ControlsCreated = false;
}

void DemoMenuScene::DrawBackground() {
  if (GUIControl* background = FindControl("demo_background")) background->Draw();
}

void DemoMenuScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // The null test matters while PlayButton is null too: a touch on nothing would otherwise equal
  // it.
  if (!clicked || clicked != PlayButton) return;
  ++Clicks;
  SpawnParticles(0, DemoTopLayer, {PlayButton->CenterX, PlayButton->CenterY}, SparkEmitter, 1);
  RiseText(u"+1", {PlayButton->CenterX, PlayButton->CenterY - TextStartAbove});
  // Set before the switch, because the dialog draws this scene beneath itself and returns to it.
  Dialog.UnderlyingScene = this;
  Dialog.SwitchTo();
}

DemoDialogScene::DemoDialogScene() { LayoutNames = {"demodialog"}; }

void DemoDialogScene::CreateControls() {
  CloseButton = GUIRegistryInstance.Add(CreateButton("button_close", "button_close_hl"));
}

void DemoDialogScene::Deactivate() {
  // Takes only the dialog's own elements; DeleteAll would also delete the menu's frozen button,
  // which PlayButton still points to.
  GUIRegistryInstance.RemoveUnfrozen();
  CloseButton = nullptr;
  ControlsCreated = false;
}

void DemoDialogScene::DrawBackground() {
  DrawUnderlyingScene();
  if (GUIControl* frame = FindControl("common_mount")) frame->Draw();
}

void DemoDialogScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (clicked && clicked == CloseButton) BackToUnderlying();
}
