#pragma once

#include <array>

#include "engine/graphics/Point.h"
#include "game/field/MeterAnimation.h"

class BaseScene;
class Field;
class HudLayout;
class Texture;

// What the in-level scene draws around the field and where it puts the field: the level's
// background, the top and bottom panels with the moves or time, the goal, the score bar, the
// boosters in effect, the bonus meters, the action prices and the gold. On a wide screen the
// panels stand in a column left of the field, on a tall one above and below it.

// The boosters whose effect lasts through the level; the others are spent at its start.
bool IsLastingBooster(int booster);

// The background of a level: the list's entries after the first, in turn by level number; null
// without at least two backgrounds.
Texture* LevelBackground(int levelNumber);
// The level's background covering the whole screen, its centre on the field's centre.
void DrawLevelBackground(const Field& field);

// The field's top-left corner at that cell size: between the two panels.
Point FieldOrigin(HudLayout& layout, float tileSize);
// Whether the whole field at that cell size, its border included, placed by FieldOrigin, lies
// inside the screen and clear of every panel of the scene's layout (each control with a picture:
// the two panels and what stands on them). True when the layout lacks either of the two panels.
bool FieldFitsBesideHud(BaseScene& scene, float tileSize, float borderWidth);
// On a tall screen the bottom panel and what stands on it move down onto the screen's bottom edge.
void MoveBottomPanelDown(BaseScene& scene);

// The HUD in its order; writes where the score bar's stars stand.
void DrawHud(HudLayout& layout, const Field& field, const MeterAnimation& wildcard, const MeterAnimation& fireball,
             std::array<Point, 3>& starPositions);
void DrawBoosters(HudLayout& layout);
