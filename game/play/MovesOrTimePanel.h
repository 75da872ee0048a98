#pragma once

#include <string>

class HudLayout;

// The in-level panel of the moves or the time left: on a timed level a bar that empties towards
// its end, green, then yellow from 15 seconds left and red from 5, with the time as text; on any
// other level the moves left as text.

constexpr float YellowTimeSeconds = 15.0f;
constexpr float RedTimeSeconds = 5.0f;

// The layout control of the bar shown with that many seconds left.
std::string TimeBarControl(float secondsLeft);
// The seconds left rounded to whole seconds, "mm:ss"; never below "00:00".
std::u16string TimeLeftText(float secondsLeft);
// The moves left of the current level, never below 0, after the word for moves.
std::u16string MovesLeftText();

void DrawMovesOrTime(HudLayout& layout);
