#include "game/play/MovesOrTimePanel.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineServices.h"
#include "engine/fx/PointLerp.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/play/HudLayout.h"

namespace {

constexpr int PanelFont = 0;
constexpr const char* Mount = "tp_mount";
constexpr const char* TimeMount = "tp_mount_time";
constexpr const char* GreenBar = "tp_green";
constexpr const char* YellowBar = "tp_yellow";
constexpr const char* RedBar = "tp_red";
// The bar's end, where it is empty, which is also its cap, and its start, where it is full.
constexpr const char* EmptyEnd = "tp_edge1";
constexpr const char* FullEnd = "tp_edge2";
constexpr const char* MovesKey = "moves";
// Beyond any time a panel shows; keeps the conversion to whole seconds defined.
constexpr float LongestShownSeconds = 1.0e8f;

// Draws the bar of a timed level and returns the control whose rectangle holds the text.
std::string DrawTimeBar(HudLayout& layout) {
  layout.Draw(TimeMount);
  float limit = CurrentLevel.TimeLimit();
  float left = limit - CurrentLevel.Elapsed;
  std::string bar = TimeBarControl(left);
  float used = limit > 0 ? std::clamp(CurrentLevel.Elapsed / limit, 0.0f, 1.0f) : 1.0f;
  Point marker = LerpPoint(layout.CentreOf(FullEnd), layout.CentreOf(EmptyEnd), used);
  layout.DrawFilledTo(bar, marker.x);
  layout.DrawCentredAt(EmptyEnd, marker);
  return bar;
}

}  // namespace

std::string TimeBarControl(float secondsLeft) {
  if (secondsLeft <= RedTimeSeconds) return RedBar;
  if (secondsLeft <= YellowTimeSeconds) return YellowBar;
  return GreenBar;
}

std::u16string TimeLeftText(float secondsLeft) {
  float rounded = std::clamp(secondsLeft + 0.5f, 0.0f, LongestShownSeconds);
  return FormatTime(static_cast<int>(rounded));
}

std::u16string MovesLeftText() {
  int left = std::max(0, CurrentLevel.FullMoves - CurrentLevel.MovesUsed);
  return LocalizationInstance.GetText(MovesKey) + u" " + WidenString(std::to_string(left));
}

void DrawMovesOrTime(HudLayout& layout) {
  FontManagerPtr->SelectFont(PanelFont);
  FontManagerPtr->SetColor(Color::Black);
  layout.Draw(Mount);
  std::string textPlace = GreenBar;
  std::u16string text;
  if (CurrentLevel.IsTimed()) {
    textPlace = DrawTimeBar(layout);
    text = TimeLeftText(CurrentLevel.TimeLimit() - CurrentLevel.Elapsed);
  } else {
    text = MovesLeftText();
  }
  Rect rect = layout.RectOf(textPlace);
  if (rect.Width() > 0) DrawTextCentred(text, rect, FitTextScale(text, rect));
}
