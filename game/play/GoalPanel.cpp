/*
 * Draws what the level asks for and how much is left, as a panel on the HUD or as a row inside a
 * given rectangle. DrawGoalPanel sets the font, works out one scale for the counts and picks the
 * drawing function by the level's mode. Tile and collect goals pass each icon through IconPlaces,
 * which finds its rectangle, and then draw the count beside it, or a tick once nothing is left.
 * CollectGoalEntries builds the collect goal's list from the level's targets, and its order
 * decides which place each icon takes.
 */
#include "game/play/GoalPanel.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/GUIControl.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/play/HudLayout.h"

namespace {

constexpr int TextFont = 0;
constexpr int CountFont = 2;
constexpr float ScoreTextShare = 0.5f;
constexpr float IconStepFactor = 1.05f;
constexpr const char* ScorePlate = "goal_target";
constexpr const char* TargetKey = "target";
constexpr const char* CountText = "rect_tile_text";
constexpr const char* TileIconPlace = "goal_tile0";
constexpr const char* WidestTileIcon = "goal_tile3";
constexpr const char* FirstChipIcon = "goal_chip1";
constexpr const char* ClearGoalPlace = "rect_chip1_1";
constexpr const char* ClearGoalCountText = "rect_chip_text";
constexpr const char* Tick = "goal_tick";
// The icons of the pooled line and area bonuses.
constexpr int PooledLinesIcon = 13;
constexpr int PooledAreasIcon = 14;
// Area bonuses of these two shapes are never goals.
constexpr int FirstUncountedSlot = 6;
constexpr int LastUncountedSlot = 7;

std::u16string Number(long long value) { return WidenString(std::to_string(value)); }

// Target lists may be shorter than the index asked for; a missing entry counts as 0, which means
// no goal.
int TargetAt(const std::vector<int>& targets, std::size_t index) { return index < targets.size() ? targets[index] : 0; }

// Where the successive icons of a goal of `count` icons stand, and how large they are drawn.
struct IconPlaces {
  HudLayout& Layout;
  const Rect& Panel;
  GoalPanelForm Form;
  int Count;
  std::string PanelRectPrefix;  // "rect_tile_" or "rect_chip"
  std::string PanelRectJoin;    // "_" between the count and the icon number
  float Step;

  // False when the panel form's layout has no place for this icon.
  bool Place(int index, const std::string& icon, Rect& drawn) {
    if (Form == GoalPanelForm::Panel) {
      std::string name = PanelRectPrefix + std::to_string(Count) + PanelRectJoin + std::to_string(index + 1);
      if (!Layout.Has(name)) return false;
      drawn = Layout.RectOf(name);
      return true;
    }
    Point centre = Panel.Center();
    centre.x += -Step * static_cast<float>(Count - 1) / 2 + Step * static_cast<float>(index);
    drawn = RectAround(centre, Layout.SizeOf(icon));
    return true;
  }
};

void DrawCountOrTick(HudLayout& layout, long long count, Point at, float scale) {
  // Collecting more than was asked makes the count negative, and that shows the tick too.
  if (count < 1) {
    layout.DrawCentredAt(Tick, at);
    return;
  }
  FontManagerPtr->DrawText(scale, Number(count), at, true, true);
}

// The distance between two controls of the layout, carried over to icons that are drawn elsewhere,
// so each count keeps the same position relative to its icon.
Point Offset(HudLayout& layout, const char* from, const char* to) {
  Point a = layout.CentreOf(from);
  Point b = layout.CentreOf(to);
  return {b.x - a.x, b.y - a.y};
}

void DrawIcon(HudLayout& layout, const std::string& icon, const Rect& rect) {
  if (const GUIControl* control = layout.Find(icon)) DrawTextureIn(control->Texture, rect);
}

// Light counts on the HUD's dark panel; the row stands on a dialog's pale plate and takes dark ones.
void SelectCountFont(GoalPanelForm form) {
  FontManagerPtr->SelectFont(form == GoalPanelForm::Row ? TextFont : CountFont);
  // Replaces the black that DrawGoalPanel set, which is meant for the score text.
  FontManagerPtr->SetColor(Color::White);
}

void DrawScoreGoal(HudLayout& layout, const Rect& rect, GoalPanelForm form) {
  std::u16string text;
  if (form == GoalPanelForm::Panel) {
    layout.Draw(ScorePlate);
    text = LocalizationInstance.GetText(TargetKey) + u"\n" + Number(CurrentLevel.CompleteScore);
  } else {
    text = Number(CurrentLevel.Score) + u"/" + Number(CurrentLevel.CompleteScore);
  }
  DrawTextCentred(text, rect, FontManagerPtr->ScaleToLineHeight(rect.Height() * ScoreTextShare));
}

void DrawTileGoal(HudLayout& layout, const Rect& rect, GoalPanelForm form, float countScale) {
  int layers = 0;
  // Finds the highest layer number the level started with. The start values are used so that icons
  // keep their places when a layer is used up: a start with layers 1 and 3 gives icons 3, 2 and 1
  // throughout.
  for (int k = Level::LayerCounts - 1; k >= 1 && layers == 0; --k) {
    if (CurrentLevel.StartLayers[k] > 0) layers = k;
  }
  if (layers == 0 || !CurrentField) return;
  SelectCountFont(form);
  IconPlaces places{layout, rect, form, layers, "rect_tile_", "_", layout.SizeOf(WidestTileIcon).x * IconStepFactor};
  Point countOffset = Offset(layout, TileIconPlace, CountText);
  // The icons run from the highest layer down while the places run up, so with three layers
  // goal_tile3 takes the first place.
  for (int k = layers, index = 0; k >= 1; --k, ++index) {
    std::string icon = "goal_tile" + std::to_string(k);
    Rect drawn;
    if (!places.Place(index, icon, drawn)) continue;
    DrawIcon(layout, icon, drawn);
    DrawCountOrTick(layout, LayerHistogram(CurrentField->Grid, k), drawn.Center() + countOffset, countScale);
  }
}

void DrawCollectGoal(HudLayout& layout, const Rect& rect, GoalPanelForm form, float countScale) {
  SelectCountFont(form);
  // The place names and the centring rely on CollectGoalCount, so it has to agree with the number
  // of entries CollectGoalEntries returns.
  IconPlaces places{layout, rect, form, CurrentLevel.CollectGoalCount(), "rect_chip", "_",
                    layout.SizeOf(FirstChipIcon).x * IconStepFactor};
  Point countOffset = Offset(layout, TileIconPlace, CountText);
  int index = 0;
  for (const CollectGoalEntry& entry : CollectGoalEntries()) {
    Rect drawn;
    // The index advances even when the layout lacks a place, so the icons after it keep their own
    // places.
    if (places.Place(index++, entry.Icon, drawn)) {
      DrawIcon(layout, entry.Icon, drawn);
      DrawCountOrTick(layout, entry.Left, drawn.Center() + countOffset, countScale);
    }
  }
}

void DrawClearGoal(HudLayout& layout, GoalPanelForm form, float countScale) {
  SelectCountFont(form);
  const char* icon = CurrentLevel.Mode == MemoryGoal ? "goal_chipb" : "goal_chipc";
  Point centre = layout.CentreOf(ClearGoalPlace);
  layout.DrawCentredAt(icon, centre);
  // The icon is drawn without a field too, but the count needs the grid. Here zero is written as a
  // number, not as a tick.
  if (!CurrentField) return;
  std::u16string count = Number(CountChips(CurrentField->Grid));
  FontManagerPtr->DrawText(countScale, count, centre + Offset(layout, icon, ClearGoalCountText), true, true);
}

// The bonus slots of one kind of bonus: separate icons, or one pooled icon standing for all.
void AddBonusEntries(std::vector<CollectGoalEntry>& entries, int first, int last, bool separate, int pooledIcon) {
  const Level& level = CurrentLevel;
  for (int slot = first; slot <= last; ++slot) {
    if (slot >= FirstUncountedSlot && slot <= LastUncountedSlot) continue;
    // A pooled goal is represented by its first slot alone: the target is read there, and what is
    // left is taken over the whole range. With row-to-diagonal bonuses pooled, the result is at
    // most one entry, goal_bonus13.
    if (!separate && slot != first) continue;
    if (TargetAt(level.BonusesToCut, static_cast<std::size_t>(slot)) == 0) continue;
    if (separate) {
      entries.push_back({"goal_bonus" + std::to_string(slot), level.BonusesLeftToCut(slot, slot)});
    } else {
      entries.push_back({"goal_bonus" + std::to_string(pooledIcon), level.BonusesLeftToCut(first, last)});
    }
  }
}

}  // namespace

std::vector<CollectGoalEntry> CollectGoalEntries() {
  const Level& level = CurrentLevel;
  std::vector<CollectGoalEntry> entries;
  for (std::size_t colour = 0; colour < level.ChipsToCut.size(); ++colour) {
    int target = level.ChipsToCut[colour];
    if (target == 0) continue;
    std::size_t set = static_cast<std::size_t>(ChipSetRow(static_cast<int>(colour)));
    // The icon's digit is the first character of the subset entry for this colour's set, so an
    // entry starting with 3 gives goal_chip3. Either index out of range, or an empty entry, falls
    // back to goal_chip0.
    char digit = colour < level.Subset.size() && set < level.Subset.size() && !level.Subset[set].empty()
                     ? level.Subset[set][0]
                     : '0';
    long long collected = TargetAt(level.CutPerColour, colour);
    // May go below zero: a target of 10 with 12 collected leaves -2.
    entries.push_back({std::string("goal_chip") + digit, static_cast<long long>(target) - collected});
  }
  // A range of one slot with separate icons, so the pooled icon passed last is not used; the same
  // holds for the wildcard below.
  AddBonusEntries(entries, NoBonus, NoBonus, true, NoBonus);
  AddBonusEntries(entries, RowLineBonus, DiagonalsBonus, level.SeparateLightningBonusesToCut, PooledLinesIcon);
  AddBonusEntries(entries, FirstFireballBonus, LastBonusKind, level.SeparateFireballBonusesToCut, PooledAreasIcon);
  AddBonusEntries(entries, WildcardSlot, WildcardSlot, true, WildcardSlot);
  return entries;
}

void DrawGoalPanel(HudLayout& layout, const Rect& rect, GoalPanelForm form) {
  FontManagerPtr->SelectFont(TextFont);
  FontManagerPtr->SetColor(Color::Black);
  // Measured after TextFont is selected, and fitted to two digits. The scale is the same for all
  // counts, so a count of three digits comes out wider than the layout's rectangle instead of
  // shrinking.
  float countScale = FontManagerPtr->ScaleToWidth(layout.SizeOf(CountText).x, u"00");
  switch (CurrentLevel.Mode) {
    case ScoreGoal:
      DrawScoreGoal(layout, rect, form);
      break;
    case CollectGoal:
      DrawCollectGoal(layout, rect, form, countScale);
      break;
    case ClearChipsGoal:
    case MemoryGoal:
      DrawClearGoal(layout, form, countScale);
      break;
    // Any mode not named above is drawn as a tile goal.
    default:
      DrawTileGoal(layout, rect, form, countScale);
      break;
  }
}
