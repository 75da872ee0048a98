#include "game/play/GameHud.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIControl.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/play/ActionSlots.h"
#include "game/play/BonusMeters.h"
#include "game/play/GoalPanel.h"
#include "game/play/HudLayout.h"
#include "game/play/MovesOrTimePanel.h"
#include "game/play/ScoreBar.h"
#include "game/state/Booster.h"
#include "game/state/GameTextures.h"

namespace {

constexpr const char* TopPanel = "mount_up";
constexpr const char* BottomPanel = "mount_down";
constexpr const char* GoalPlace = "rect_goal";
constexpr const char* BoosterFrame = "booster_frame";
constexpr const char* BoosterMount = "booster_mount";
constexpr const char* BoosterPrefix = "rect_booster";
constexpr int BoosterSlots = 3;
// The field's half side in cells.
constexpr float HalfFieldCells = FieldColumns / 2.0f;
// What the layout's scale to the screen may put a field a hair past a panel's edge or the
// screen's, in pixels: no one sees it.
constexpr float FitSlack = 0.01f;

// What stands on the bottom panel and moves with it on a tall screen, with every action slot and
// its price (the slots are named by a number after these). The coin beside the gold lends the HUD
// only its size, but a picture left behind would stand where the field may be.
constexpr const char* BottomPanelControls[] = {
    "mount_down",    "rect_money",    "money_gold",    "mount_down_coins", "booster_frame", "booster_mount",
    "booster_info_button", "booster_info_button_hl", "ingame_mount", "rect_booster0", "rect_booster1", "rect_booster2"};
constexpr const char* ActionSlotPrefixes[] = {"rect_ingame", "rect_ingame_cost"};

bool IsNumberedAfter(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// Of the action slots the layout places on the bottom panel, all move with it: a fourth action left
// behind would stand in the middle of the screen.
bool StandsOnBottomPanel(const std::string& name) {
  for (const char* listed : BottomPanelControls) {
    if (name == listed) return true;
  }
  for (const char* prefix : ActionSlotPrefixes) {
    if (IsNumberedAfter(name, prefix)) return true;
  }
  return false;
}

bool IsTall() { return Graphics.ScreenHeight > Graphics.ScreenWidth; }

bool Overlap(const Rect& a, const Rect& b) {
  return a.left + FitSlack < b.right && b.left + FitSlack < a.right && a.top + FitSlack < b.bottom &&
         b.top + FitSlack < a.bottom;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.left >= outer.left - FitSlack && inner.top >= outer.top - FitSlack &&
         inner.right <= outer.right + FitSlack && inner.bottom <= outer.bottom + FitSlack;
}

Point FieldCentre(const Field& field) {
  Point a = field.At({3, 3}).Position;
  Point b = field.At({4, 4}).Position;
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

}  // namespace

bool IsLastingBooster(int booster) {
  switch (booster) {
    case BoosterNone:
    case BoosterStart2Rainbows:
    case BoosterStart2Fireballs:
    case BoosterStart2Lightnings:
    case BoosterStart2Rain2Fire:
    case BoosterFromFriends:
      return false;
    default:
      return true;
  }
}

Texture* LevelBackground(int levelNumber) {
  const std::vector<Texture*>& backgrounds = GameTextures.Backgrounds;
  int count = static_cast<int>(backgrounds.size());
  if (count < 2) return nullptr;
  int turn = ((levelNumber % (count - 1)) + (count - 1)) % (count - 1);
  return backgrounds[turn + 1];
}

void DrawLevelBackground(const Field& field) {
  Texture* background = LevelBackground(CurrentLevelId.Id);
  if (!background) return;
  // Centred on the field, a screen-sized picture would leave a strip uncovered beside it: the
  // picture grows until it reaches every screen edge, keeping its proportions.
  Point centre = FieldCentre(field);
  float halfWidth = std::max(centre.x, Graphics.ScreenWidth - centre.x);
  float halfHeight = std::max(centre.y, Graphics.ScreenHeight - centre.y);
  float width = 2 * halfWidth;
  float height = 2 * halfHeight;
  float halfU = (width < height ? width / height : 1.0f) * 0.5f;
  float halfV = (width < height ? 1.0f : height / width) * 0.5f;
  Rect uv{0.5f - halfU, 0.5f - halfV, 0.5f + halfU, 0.5f + halfV};
  Graphics.BindTexture(background);
  Graphics.DrawQuadCentered(centre, {width, height}, uv, Color::White);
}

Point FieldOrigin(HudLayout& layout, float tileSize) {
  Rect top = layout.RectOf(TopPanel);
  Rect bottom = layout.RectOf(BottomPanel);
  float half = HalfFieldCells * tileSize;
  Point origin;
  if (IsTall()) {
    origin = {(top.Center().x + bottom.Center().x) / 2 - half, (top.bottom + bottom.top) / 2 - half};
  } else {
    origin = {(top.right + Graphics.ScreenWidth) / 2 - half, (top.top + bottom.bottom) / 2 - half};
  }
  origin.x = std::max(origin.x, 0.0f);
  return origin;
}

bool FieldFitsBesideHud(BaseScene& scene, float tileSize, float borderWidth) {
  if (!scene.FindControl(TopPanel) || !scene.FindControl(BottomPanel)) return true;
  std::set<std::string> reported;
  HudLayout layout(scene, reported);
  Point origin = FieldOrigin(layout, tileSize);
  Rect field{origin.x - borderWidth, origin.y - borderWidth, origin.x + FieldColumns * tileSize + borderWidth,
             origin.y + FieldRows * tileSize + borderWidth};
  if (!Inside(field, {0, 0, Graphics.ScreenWidth, Graphics.ScreenHeight})) return false;
  return std::none_of(scene.Controls.begin(), scene.Controls.end(), [&field](const GUIControl& control) {
    return control.Texture && Overlap(control.GetRect(), field);
  });
}

void MoveBottomPanelDown(BaseScene& scene) {
  if (!IsTall()) return;
  const GUIControl* panel = scene.FindControl(BottomPanel);
  if (!panel) return;
  float by = Graphics.ScreenHeight - panel->Rect.bottom;
  if (by == 0) return;
  for (GUIControl& control : scene.Controls) {
    if (!StandsOnBottomPanel(control.Name)) continue;
    control.Rect.top += by;
    control.Rect.bottom += by;
  }
}

void DrawBoosters(HudLayout& layout) {
  layout.Draw(BoosterFrame);
  Point first = layout.CentreOf(BoosterPrefix + std::string("0"));
  Point mount = layout.CentreOf(BoosterMount);
  Point mountOffset{mount.x - first.x, mount.y - first.y};
  for (int slot = 0; slot < BoosterSlots; ++slot) {
    layout.DrawCentredAt(BoosterMount, layout.CentreOf(BoosterPrefix + std::to_string(slot)) + mountOffset);
  }
  int slot = 0;
  for (int booster : CurrentLevel.Session.Boosters) {
    if (slot == BoosterSlots) break;
    if (!IsLastingBooster(booster)) continue;
    Texture* texture = booster >= 0 && booster < static_cast<int>(GameTextures.BoosterTextures.size())
                           ? GameTextures.BoosterTextures[booster]
                           : nullptr;
    DrawTextureIn(texture, layout.RectOf(BoosterPrefix + std::to_string(slot++)));
  }
}

void DrawHud(HudLayout& layout, const Field& field, const MeterAnimation& wildcard, const MeterAnimation& fireball,
             std::array<Point, 3>& starPositions) {
  layout.Draw(TopPanel);
  layout.Draw(BottomPanel);
  DrawMovesOrTime(layout);
  DrawGoalPanel(layout, layout.RectOf(GoalPlace), GoalPanelForm::Panel);
  DrawScoreBar(layout, starPositions);
  DrawBoosters(layout);
  DrawBonusMeters(layout, wildcard, fireball);
  DrawActionPrices(layout, field);
  DrawGold(layout);
}
