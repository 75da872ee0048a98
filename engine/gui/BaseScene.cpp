#include "engine/gui/BaseScene.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/graphics/Texture.h"
#include "engine/gui/Button.h"
#include "engine/gui/ButtonWithText.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Window.h"

namespace {

constexpr const char* LayoutExtension = ".desc";
constexpr const char* ControlTag = "<GUIControl>";
constexpr const char* ResourceBarMark = "res_";
constexpr const char* ResourceBarMount = "res_mount";
constexpr const char* FriendsPanelMount = "fol_mount";
constexpr const char* CommonMount = "common_mount";
// Textures every scene shares stay uploaded when one scene lets its own go.
constexpr const char* SharedTextureMarks[] = {"common_", "ls_", "resources_"};

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

bool HasShapeVariants(const std::string& layoutName) {
  return Contains(layoutName, "gamescene") || Contains(layoutName, "friends");
}

bool IsShared(const Texture& texture) {
  return std::any_of(std::begin(SharedTextureMarks), std::end(SharedTextureMarks),
                     [&texture](const char* mark) { return Contains(texture.Name, mark); });
}

// The scene is the top one or lies somewhere beneath it.
bool StandsOn(const BaseScene& top, const BaseScene& scene) {
  for (const BaseScene* at = &top; at; at = at->UnderlyingScene) {
    if (at == &scene) return true;
  }
  return false;
}

// The current scene, hidden, makes way for the next one.
void LeaveForNext(BaseScene& current, BaseScene& next, bool returning) {
  // A dialog over the current scene keeps it alive beneath, with its own underlying scene; it
  // learns that it is covered before it deactivates, whichever dialog covers it.
  if (next.UnderlyingScene == &current) {
    current.Covered = true;
    current.Deactivate();
    return;
  }
  std::vector<BaseScene*> beneath;
  for (BaseScene* scene = current.UnderlyingScene; scene; scene = scene->UnderlyingScene) beneath.push_back(scene);
  current.Close(returning);
  // Left beneath the dialog, a scene that kept its elements frozen there would keep them for good:
  // it is left with the dialog, unless the next scene goes on over it. Its own close may close the
  // scenes under it (a game dialog closes its level), which then have nothing frozen left.
  for (BaseScene* scene : beneath) {
    if (StandsOn(next, *scene)) break;
    if (scene->FrozenLevel() > 0) scene->Close(false);
  }
}

}  // namespace

const GUIControl* BaseScene::RequireControl(const std::string& name) {
  const GUIControl* control = FindControl(name);
  if (!control) DebugLog("Scene: the layout lacks the control %s\n", name.c_str());
  return control;
}

void BaseScene::Open() { Resume(); }

void BaseScene::Close(bool) {
  StopAllEmitters();
  // Also when closed beneath its dialog, or when the dialog it asked for never opened: what it kept
  // frozen goes the way its other elements go, rather than staying drawn over the next scene.
  Uncover();
  Deactivate();
  TargetState = SceneHidden;
  UnderlyingScene = nullptr;
}

void BaseScene::Resume() {
  // Also from appearing: a scene resumed half-way in must still reach shown, or the hand-over
  // that waits for it would wait for ever.
  TransitionTimer = 0;
  State = SceneAppearing;
  TargetState = SceneShown;
  Uncover();
}

void BaseScene::Update() {
  TransitionTimer = std::max(0.0f, TransitionTimer - FrameDeltaMs);
  if (TransitionTimer == 0 && State != TargetState) {
    State = TargetState;
    if (State == SceneAppearing) TargetState = SceneShown;
    if (State == SceneDisappearing) TargetState = SceneHidden;
  }
  DrawOffsetX = DrawOffsetY = 0;
}

void BaseScene::OnTouchDown(float x, float y) { GUIRegistryInstance.TouchDown(x, y); }

void BaseScene::OnTouchMove(float x, float y) { GUIRegistryInstance.TouchMove(x, y); }

void BaseScene::Reload() {
  LoadLayout(false);
  CreateControls();
  if (UnderlyingScene) UnderlyingScene->Reload();
}

void BaseScene::LoadLayout(bool skipTextures) {
  if (Graphics.ScreenWidth != LayoutWidth || Graphics.ScreenHeight != LayoutHeight || Controls.empty()) {
    ReadLayouts();
  }
  if (!skipTextures) LoadControlTextures();
}

void BaseScene::ReadLayouts() {
  LayoutWidth = Graphics.ScreenWidth;
  LayoutHeight = Graphics.ScreenHeight;
  Controls.clear();
  for (size_t i = 0; i < LayoutNames.size(); ++i) {
    std::string text;
    // A missing layout file only leaves its controls out.
    if (!FileSystemInstance.ReadTextFile(LayoutFileName(i), text, true)) continue;
    DescDocument layout(std::move(text));
    while (const TextPair* block = layout.NextBlock()) {
      if (block->First != ControlTag) continue;
      Controls.emplace_back().Read(DescDocument(block->Second), this);
    }
  }
}

void BaseScene::UnloadTextures() {
  for (const GUIControl& control : Controls) {
    if (control.Texture && !IsShared(*control.Texture)) {
      // A region's pixels live in its atlas image, which is what the renderer holds.
      TextureManagerInstance.DeleteTextureIfUploaded(control.Texture->Source());
    }
  }
}

void BaseScene::HideSocialButtons() {
  if (FacebookButton) FacebookButton->Visible = false;
  if (VKontakteButton) VKontakteButton->Visible = false;
}

void BaseScene::SwitchTo() {
  if (!CurrentScene) {
    CurrentScene = this;
    Open();
    return;
  }
  if (this != CurrentScene) PendingScene = this;
}

bool BaseScene::HasAnswered() const {
  // Only the current scene takes releases, so a switch pending is its own answer.
  return PendingScene || SceneAnsweredWithoutSwitch == this || (MainWindow && MainWindow->QuitPosted);
}

void BaseScene::AnswerWithoutSwitch() { SceneAnsweredWithoutSwitch = this; }

GUIControl* BaseScene::FindControl(const std::string& name) {
  for (GUIControl& control : Controls) {
    if (control.Name == name) return &control;
  }
  return nullptr;
}

std::string BaseScene::LayoutFileName(size_t index) const {
  if (index >= LayoutNames.size()) return {};
  std::string name = LayoutNames[index];
  if (HasShapeVariants(name)) name += Graphics.ScreenWidth >= Graphics.ScreenHeight ? "_h" : "_v";
  return name + LayoutExtension;
}

void BaseScene::LoadControlTextures() {
  for (GUIControl& control : Controls) {
    if (!control.Texture || !WantsTexture(control)) continue;
    if (control.Texture->BoundRendererId() == Texture::NotUploaded) TextureManagerInstance.LoadTexture(control.Texture);
  }
}

BaseScene::ButtonPlace BaseScene::FindButtonPlace(const std::string& normalName, const std::string& highlightedName) {
  const GUIControl* normal = RequireControl(normalName);
  const GUIControl* highlighted = RequireControl(highlightedName);
  if (!normal || !highlighted) return {};
  return {true, normal->GetCenter(), normal->GetSize(), normal->Texture, highlighted->Texture};
}

std::unique_ptr<Button> BaseScene::CreateButton(const std::string& normalName, const std::string& highlightedName) {
  ButtonPlace place = FindButtonPlace(normalName, highlightedName);
  if (!place.Found) return nullptr;
  return std::make_unique<Button>(place.Centre, place.Size, place.Normal, place.Highlighted);
}

ButtonWithText* BaseScene::CreateButtonWithText(const std::string& normalName, const std::string& highlightedName) {
  ButtonPlace place = FindButtonPlace(normalName, highlightedName);
  if (!place.Found) return nullptr;
  return GUIRegistryInstance.Add(
      std::make_unique<ButtonWithText>(place.Centre, place.Size, place.Normal, place.Highlighted));
}

bool BaseScene::IsCoveredByCurrent() const {
  if (!CurrentScene) return false;
  BaseScene* beneath = CurrentScene->UnderlyingScene;
  return beneath && (beneath == this || beneath->UnderlyingScene == this);
}

int BaseScene::StackLevel() const {
  int level = 1;
  for (const BaseScene* beneath = UnderlyingScene; beneath; beneath = beneath->UnderlyingScene) ++level;
  return level;
}

bool BaseScene::FreezeUnderDialog() {
  if (!Covered) return false;
  // Frozen once: a second freeze would take the dialog's own elements too.
  if (FrozenAt == 0) {
    FrozenAt = StackLevel();
    GUIRegistryInstance.Freeze(FrozenAt);
  }
  return true;
}

void BaseScene::Uncover() {
  Covered = false;
  if (FrozenAt > 0) GUIRegistryInstance.Thaw(FrozenAt);
  FrozenAt = 0;
}

void BaseScene::MoveControls(const Point& by, bool resourceBar) {
  for (GUIControl& control : Controls) {
    if (Contains(control.Name, ResourceBarMark) != resourceBar) continue;
    control.Rect = {control.Rect.left + by.x, control.Rect.top + by.y, control.Rect.right + by.x,
                    control.Rect.bottom + by.y};
  }
}

void BaseScene::CenterOnMount(const Point& mountCenter, bool lowerByBar) {
  float targetY = Graphics.ScreenHeight / 2;
  if (lowerByBar) {
    if (const GUIControl* bar = RequireControl(ResourceBarMount)) targetY += bar->GetCenter().y;
  }
  MoveControls({Graphics.ScreenWidth / 2 - mountCenter.x, targetY - mountCenter.y}, false);
}

void BaseScene::CenterResourceBar(bool followFriendsPanel) {
  const GUIControl* mount = RequireControl(ResourceBarMount);
  if (!mount) return;
  float target = Graphics.ScreenWidth / 2;
  if (followFriendsPanel) {
    if (const GUIControl* panel = RequireControl(FriendsPanelMount)) target += panel->GetCenter().x;
  }
  MoveControls({target - mount->GetCenter().x, 0}, true);
}

void BaseScene::ResumeDialog() {
  Reload();
  ControlsCreated = true;
  BaseScene::Resume();
}

bool BaseScene::BackToUnderlying() {
  if (UnderlyingScene) UnderlyingScene->SwitchTo();
  return true;
}

void BaseScene::DrawUnderlyingScene() {
  if (UnderlyingScene) DrawSceneBeneath(*UnderlyingScene);
}

void BaseScene::DrawSceneBeneath(BaseScene& beneath) {
  beneath.DrawBackground();
  beneath.Draw();
  if (this != CurrentScene) GUIRegistryInstance.DrawFrozen(beneath.FrozenLevel());
}

void BaseScene::LoadCenteredLayout(bool skipTextures) {
  BaseScene::LoadLayout(skipTextures);
  if (const GUIControl* mount = RequireControl(CommonMount)) CenterOnMount(mount->GetCenter(), false);
}

void ProcessPendingScene() {
  SceneAnsweredWithoutSwitch = nullptr;
  BaseScene* pending = PendingScene;
  if (!pending) return;
  BaseScene* current = CurrentScene;
  if (current) {
    if (current->State == SceneShown && current->TargetState != SceneDisappearing) {
      current->TransitionTimer = 0;
      current->TargetState = SceneDisappearing;
    }
    if (current->State != SceneHidden) return;
  }
  bool returning = current && pending == current->UnderlyingScene;
  if (current) LeaveForNext(*current, *pending, returning);
  CurrentScene = pending;
  PendingScene = nullptr;
  if (returning) {
    pending->Resume();
  } else {
    pending->Open();
  }
}
