#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Rect.h"

class HudLayout;

// The level's goal as the in-level HUD shows it in its goal panel, and as the continue dialog
// shows it in one row: the score to reach, the tile layers left, the chips and bonuses still to
// collect, or the chips still on the field; each count that reached zero shows a tick. The
// controls are those of the layout that draws.
enum class GoalPanelForm { Panel, Row };

// One icon of the collect goal: its layout control and what is still to collect.
struct CollectGoalEntry {
  std::string Icon;
  long long Left = 0;
};

// The collect goal's icons in order: the colours with a target, then the bonus slots with one,
// the line bonuses pooled into one icon unless the level counts them separately, and the area
// bonuses likewise.
std::vector<CollectGoalEntry> CollectGoalEntries();

void DrawGoalPanel(HudLayout& layout, const Rect& rect, GoalPanelForm form);
