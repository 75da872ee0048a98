#pragma once

#include <string>

#include "engine/graphics/Point.h"
#include "engine/graphics/Rect.h"

class Field;
class GameScene;
class HudLayout;

// The panels the in-level scene shows over the field: the level's goal while the field shows it,
// the countdown before play, and the tutorial's text with its arrow. The goal and countdown panels
// slide in from the left, stand, and leave to the right; the tutorial panel drops from the top
// edge. Their pictures and text places are controls of the scene's layout ("ls_*").

// The level's goal and its moves or time, on two lines, with the numbers filled in.
std::u16string IntroGoalText();

// Where the goal or countdown panel stands at the field's state timer: the field's centre, moved
// across as little as keeps the panel inside the window, or on its way in from the left or out to
// the right during the first and last fifth of the state.
Point IntroPanelPosition(HudLayout& layout, const Field& field);
void DrawIntroGoalPanel(HudLayout& layout, const Field& field);
void DrawCountdownPanel(HudLayout& layout, const Field& field);

// Where the tutorial panel hangs: Anchor is the middle of its top edge, or of its bottom edge
// when Flipped (the panel then stands above its anchor). Sliding while it still drops in.
struct TutorialPanelPlace {
  Point Anchor;
  bool Flipped = false;
  bool Sliding = false;
};

// How far the tutorial panel's drawing reaches: its height, how far its guide rises above its top
// edge, how far the panel and its guide reach left and right of its middle, and the highest its
// drawing may reach (the screen's top, or the HUD band's bottom edge on a tall screen). Pixels.
struct TutorialPanelReach {
  float Height = 0;
  float Rise = 0;
  float Left = 0;
  float Right = 0;
  float HighestTop = 0;
};

// Beside the current step's cells, on the side with more room, or below the field's top edge when
// the step has no cells, over the field's middle but moved across as little as keeps its drawing
// inside the window, and never higher than its reach allows; during the first tenth of the state
// it drops from the screen's top.
TutorialPanelPlace TutorialPanelPosition(const Field& field, const TutorialPanelReach& reach = {});
// The tutorial panel's reach as the scene's layout draws it.
TutorialPanelReach TutorialReach(HudLayout& layout);
// Draws the panel and, once it has dropped into place, gives it its arrow (once per slide).
void DrawTutorialPanel(GameScene& scene, HudLayout& layout, const Field& field);
// The panel the field's state shows, if any: the goal, the countdown, or the tutorial's while the
// scene allows its arrow.
void DrawLevelPanels(GameScene& scene, HudLayout& layout, const Field& field);
// The arrow of the current tutorial step from the panel to the button or cell the level points at;
// nothing for a step without one.
void CreateTutorialArrow(GameScene& scene, const Field& field, const Rect& panel);
