#include "game/play/IntroPanels.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineServices.h"
#include "engine/graphics/TileSize.h"
#include "engine/gui/Button.h"
#include "engine/text/StringUtilities.h"
#include "engine/text/TextBox.h"
#include "game/GameServices.h"
#include "game/field/EarnedBonuses.h"
#include "game/field/Field.h"
#include "game/field/FieldFlights.h"
#include "game/field/TutorialSteps.h"
#include "game/play/GameScene.h"
#include "game/play/GoalPanel.h"
#include "game/play/HudLayout.h"
#include "game/play/TutorialPointers.h"
#include "game/state/InGameAction.h"
#include "game/state/LevelTexts.h"

namespace {

constexpr int PanelFont = 0;
// The goal's text key ends in the level's goal number.
const std::string GoalKeyPrefix = "levelgoal_mode";
constexpr const char* Mount = "ls_mount";
constexpr const char* Avatar = "ls_avatar";
constexpr const char* GoalTextPlace = "rect_ls_goal";
constexpr const char* GoalItemsPlace = "rect_ls_goal_items";
constexpr const char* TutorialMount = "ls_tutorial_mount";
constexpr const char* TutorialTextPlace = "rect_ls_tutorial";
// On a tall screen the HUD's top panel is a band above the field.
constexpr const char* HudBand = "mount_up";
// A waiting state slides its panels as if it lasted this long (ms, counting below zero).
constexpr float WaitingStateMs = -3000.0f;
// The goal and countdown panels travel a little more than their width, in and out in a fifth each.
constexpr float TravelPerWidth = 1.1f;
constexpr float SlideShare = 0.2f;
// The avatar stands at the panel's left, a little above its middle.
constexpr float AvatarInsetPerWidth = 0.9f;
constexpr float AvatarLiftPerHeight = 0.2f;
// Countdown texts of more than this many characters fill more of the panel.
constexpr std::size_t ShortCountdownLength = 9;
constexpr float ShortCountdownShare = 0.4f;
constexpr float LongCountdownShare = 0.7f;
// The tutorial panel keeps a tenth of a cell from the cells it explains and drops in during the
// first tenth of its state; its text is sized for at least four lines.
constexpr float TutorialMarginPerTile = 0.1f;
constexpr float TutorialDropShare = 0.1f;
constexpr int TutorialFewestLines = 4;
// The goal's text is sized for four lines: the goal and the condition, each often broken in two.
constexpr int GoalFewestLines = 4;

// How far the field's current state is through its time, from 0; waiting states run on past 1.
float PanelProgress(const Field& field) {
  float full = DefaultStateTimer(field.State);
  if (full <= 0.0f) full = WaitingStateMs;
  return field.StateTimer / full;
}

Point Offset(HudLayout& layout, const char* from, const char* to) {
  Point a = layout.CentreOf(from);
  Point b = layout.CentreOf(to);
  return {b.x - a.x, b.y - a.y};
}

// The value moved as little as keeps it between the two bounds. The lower bound wins when they
// cross, in a window too narrow for what is placed: the panels' left side, where the guide stands,
// stays in view.
float KeptBetween(float value, float first, float last) { return std::max(first, std::min(value, last)); }

// The goal and countdown panel's place at rest: the field's centre, moved as little as keeps the
// panel inside the window (its guide stands within its width).
Point IntroPanelHome(HudLayout& layout, const Field& field) {
  Point centre = FieldCentre(field);
  float half = layout.SizeOf(Mount).x / 2;
  return {KeptBetween(centre.x, half, Graphics.ScreenWidth - half), centre.y};
}

void SelectPanelFont() {
  FontManagerPtr->SelectFont(PanelFont);
  FontManagerPtr->SetColor(Color::Black);
}

float Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool IsButtonAction(int action) {
  return action >= 0 && action < InGameActionCount && action != ActionChangeGravity;
}

Button* ActionButton(GameScene& scene, int action) {
  return IsButtonAction(action) ? scene.ActionButtons[static_cast<std::size_t>(action)] : nullptr;
}

}  // namespace

std::u16string IntroGoalText() {
  const Level& level = CurrentLevel;
  std::u16string goal = LocalizationInstance.GetText(GoalKeyPrefix + std::to_string(level.Mode));
  if (level.Mode == ScoreGoal) goal = ReplaceFirstNumber(goal, level.CompleteScore);
  std::u16string condition;
  if (level.IsTimed()) {
    condition = LocalizationInstance.GetText("levelgoal_condition_time");
  } else {
    condition = LocalizationInstance.GetText("levelgoal_condition_moves");
    condition = ReplaceFirstNumber(condition, std::max(0, level.FullMoves - level.MovesUsed));
  }
  return goal + u"\n" + condition;
}

Point IntroPanelPosition(HudLayout& layout, const Field& field) {
  Point home = IntroPanelHome(layout, field);
  float travel = TravelPerWidth * layout.SizeOf(Mount).x;
  float progress = 1.0f - PanelProgress(field);
  if (progress < SlideShare) return {home.x - travel + progress / SlideShare * travel, home.y};
  if (progress > 1.0f - SlideShare) return {home.x + (progress - (1.0f - SlideShare)) / SlideShare * travel, home.y};
  return home;
}

void DrawIntroGoalPanel(HudLayout& layout, const Field& field) {
  Point at = IntroPanelPosition(layout, field);
  layout.DrawCentredAt(Mount, at);
  Point panel = layout.SizeOf(Mount);
  Point avatar = layout.SizeOf(Avatar);
  layout.DrawCentredAt(Avatar, {at.x - panel.x / 2 + AvatarInsetPerWidth * avatar.x, at.y - AvatarLiftPerHeight * avatar.y});
  Point mount = layout.CentreOf(Mount);
  Point shift{at.x - mount.x, at.y - mount.y};
  Rect textPlace = layout.RectOf(GoalTextPlace);
  // The collect goal's text sends the player to what is to be collected: it is shown under it.
  if (CurrentLevel.Mode == CollectGoal && layout.Has(GoalItemsPlace)) {
    Rect items = layout.RectOf(GoalItemsPlace);
    textPlace.bottom = items.top;
    DrawGoalPanel(layout, {items.left + shift.x, items.top + shift.y, items.right + shift.x, items.bottom + shift.y},
                  GoalPanelForm::Row);
  }
  SelectPanelFont();
  Rect box{textPlace.left + shift.x, textPlace.top + shift.y, textPlace.right + shift.x, textPlace.bottom + shift.y};
  TextBox::DrawCentred(IntroGoalText(), box, TextBox::ScaleForLines(box.Height(), GoalFewestLines));
}

void DrawCountdownPanel(HudLayout& layout, const Field& field) {
  Point at = IntroPanelPosition(layout, field);
  layout.DrawCentredAt(Mount, at);
  SelectPanelFont();
  const char* key = CurrentLevel.Mode == MemoryGoal ? "startcountdown1_memory" : "startcountdown1_time";
  std::u16string text = LocalizationInstance.GetText(key);
  float share = text.size() > ShortCountdownLength ? LongCountdownShare : ShortCountdownShare;
  FontManagerPtr->DrawText(FontManagerPtr->ScaleToWidth(layout.SizeOf(Mount).x * share, text), text, at, true, true);
}

TutorialPanelPlace TutorialPanelPosition(const Field& field, const TutorialPanelReach& reach) {
  TutorialPanelPlace place;
  Rect fieldRect = FieldRect(field);
  float margin = TileSize * TutorialMarginPerTile;
  place.Anchor = {fieldRect.Center().x, fieldRect.top + margin};
  Rect cells = IsCellStep(field) ? TutorialStepRect(field) : Rect{};
  if (cells.Width() > 0 && cells.Height() > 0) {
    place.Flipped = cells.top > Graphics.ScreenHeight - cells.bottom;
    place.Anchor.y = place.Flipped ? cells.top - margin : cells.bottom + margin;
  }
  // A field beside the HUD on a screen barely wider than high leaves less room right of its middle
  // than the panel needs.
  place.Anchor.x = KeptBetween(place.Anchor.x, reach.Left, Graphics.ScreenWidth - reach.Right);
  // Steps near the top rows would push the guide's hood out of the window or into the HUD.
  float lowestAnchor = reach.HighestTop + reach.Rise + (place.Flipped ? reach.Height : 0);
  place.Anchor.y = std::max(place.Anchor.y, lowestAnchor);
  float drop = std::min(1.0f, PanelProgress(field));
  place.Sliding = drop < TutorialDropShare;
  if (place.Sliding) place.Anchor.y *= drop / TutorialDropShare;
  return place;
}

TutorialPanelReach TutorialReach(HudLayout& layout) {
  TutorialPanelReach reach;
  Point size = layout.SizeOf(TutorialMount);
  reach.Height = size.y;
  Rect guide = RectAround(Offset(layout, TutorialMount, Avatar), layout.SizeOf(Avatar));
  reach.Rise = std::max(0.0f, -size.y / 2 - guide.top);
  reach.Left = std::max(size.x / 2, -guide.left);
  reach.Right = std::max(size.x / 2, guide.right);
  if (Graphics.ScreenHeight > Graphics.ScreenWidth) reach.HighestTop = layout.RectOf(HudBand).bottom;
  return reach;
}

void DrawTutorialPanel(GameScene& scene, HudLayout& layout, const Field& field) {
  bool wasSliding = scene.TutorialPanelSliding;
  TutorialPanelPlace place = TutorialPanelPosition(field, TutorialReach(layout));
  scene.TutorialPanelSliding = place.Sliding;
  Point size = layout.SizeOf(TutorialMount);
  Point centre{place.Anchor.x, place.Anchor.y + (place.Flipped ? -size.y : size.y) / 2};
  layout.DrawCentredAt(TutorialMount, centre);
  layout.DrawCentredAt(Avatar, centre + Offset(layout, TutorialMount, Avatar));
  SelectPanelFont();
  Rect box = RectAround(centre + Offset(layout, TutorialMount, TutorialTextPlace), layout.SizeOf(TutorialTextPlace));
  TextBox::DrawCentred(GetTutorialText(field.TutorialStep + 1), box,
                       TextBox::ScaleForLines(box.Height(), TutorialFewestLines));
  if (wasSliding && !place.Sliding) CreateTutorialArrow(scene, field, RectAround(centre, size));
}

void DrawLevelPanels(GameScene& scene, HudLayout& layout, const Field& field) {
  if (field.State == ShowGoal) {
    DrawIntroGoalPanel(layout, field);
  } else if (field.State == Countdown) {
    DrawCountdownPanel(layout, field);
  } else if (scene.TutorialArrowAllowed && (field.State == Tutorial || IsActionTutorialWaiting(field))) {
    DrawTutorialPanel(scene, layout, field);
  }
}

void CreateTutorialArrow(GameScene& scene, const Field& field, const Rect& panel) {
  const std::vector<int>& arrows = CurrentLevel.InGameActionTutorialArrow;
  if (field.TutorialStep < 0 || static_cast<std::size_t>(field.TutorialStep) >= arrows.size()) return;
  int target = arrows[static_cast<std::size_t>(field.TutorialStep)];
  Point top{panel.Center().x, panel.top};
  if (Button* button = ActionButton(scene, target)) {
    Point bottom{panel.Center().x, panel.bottom};
    Point to{button->CenterX, button->CenterY};
    Point from = Distance(top, to) <= Distance(bottom, to) ? top : bottom;
    SpawnTutorialArrowFX(from, to);
    return;
  }
  SpawnTutorialArrowFX(top, ActionArrowPoint(field));
}
