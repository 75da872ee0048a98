#pragma once

#include <array>

#include "game/state/ResourceKind.h"

class BaseScene;
class GUIElement;

// The resource bar the menu scenes and the dialogs over a level share (their "resources" layout:
// "res_mount", "rect_res_gold" and the add buttons' images), and the shared way back to the map.

// Amounts by ResourceKind.
using ResourceAmounts = std::array<int, ResourceKindCount>;

// The gold panel: "res_mount", and the player's gold in black on its plate, less the gold of the
// deltas when there are any (a selection the player has not paid for yet).
void DrawResourcesPanel(BaseScene& scene, const ResourceAmounts* deltas = nullptr);
// The scene's add-energy button shows its grey image while the energy is full.
void UpdateEnergyButton(BaseScene& scene);
// A click on one of the scene's add buttons opens the shop or the energy refill over the scene;
// true when the click was one of them and a dialog opens. No scene creates those buttons yet, so
// the answer is false.
bool HandleResourceButton(BaseScene& scene, const GUIElement* clicked);
// The back operation of the scenes that lead to the map: switches to it; always handled.
bool BackToMap();
