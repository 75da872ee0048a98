#pragma once

// The top effect layer (the praise and points of a chain, bonus flights, the stars' and fireworks'
// particles, the tutorial's pointers at buttons) is drawn last in a frame, over the HUD and its
// buttons. A dialog over the level draws the level first and then dims it; the level then draws
// its top layer itself, so that nothing of it stands undimmed over the dialog's veil.
constexpr int TopEffectLayer = 5;

// The level lies beneath a dialog that draws it and dims it.
bool LevelDrawnBeneathDialog();
