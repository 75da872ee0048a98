#pragma once

#include "game/field/MeterAnimation.h"

class HudLayout;

// The in-level bonus meters: the wildcard meter fills with the score towards the next wildcard,
// the fireball meter with the chips counted towards the next fireball. When a removal advances a
// meter it rises over the animation's time; when it earns a bonus it fills up, falls back to what
// is left over and glows while it is full.

// The share a meter shows at this point of its animation; the share itself when none runs.
float ShownMeterShare(float share, const MeterAnimation& animation);
// How strongly the meter glows at this point of an animation that earned a bonus: rising to full
// as the meter fills, full around the moment it is full, then fading; 0 for any other animation.
float MeterGlowAlpha(const MeterAnimation& animation);

// Both meters, on the goals with earned bonuses, each while the level earns its bonus.
void DrawBonusMeters(HudLayout& layout, const MeterAnimation& wildcard, const MeterAnimation& fireball);
