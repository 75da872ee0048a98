#pragma once

#include <array>
#include <vector>

#include "game/state/InGameAction.h"

class Button;
class Field;
class HudLayout;

// The in-game actions of the in-level HUD: one slot each, in action order, for the actions the
// level enables and the data prices (an action without a price is not offered); under each its
// price, and beside them the player's gold.

// The offered actions in slot order; the gravity change never is.
std::vector<int> OfferedActions();

// The action buttons on their slots: made (the fireball as a toggle) or moved to where the layout
// now puts them. Slots the layout lacks get no button.
// The buttons' images are those of the field's gravity.
void PlaceActionButtons(HudLayout& layout, int gravity, std::array<Button*, InGameActionCount>& buttons, bool create);

// Each shown action's price on its plate: yellow while the player can pay it, red otherwise; the
// free word for a free action. The detonation's slot stays empty while the field holds no bonus,
// the fireball's while the action tutorial waits for the detonation.
void DrawActionPrices(HudLayout& layout, const Field& field);
// The gold amount with its coin, centred in its place; only on levels that offer actions.
void DrawGold(HudLayout& layout);
