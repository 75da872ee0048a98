#include "game/play/ScoreTextFX.h"

#include <algorithm>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/TextFX.h"
#include "game/GameServices.h"
#include "game/play/TopEffects.h"

namespace {

constexpr float ScoreTextMs = 1200.0f;
constexpr float RisePixels = 100.0f;
constexpr int ScoreFont = 3;
constexpr Color ScoreColor{0.95f, 0.95f, 0.0f, 1.0f};
constexpr Color FadedScoreColor{0.95f, 0.95f, 0.0f, 0.0f};
// The panels' deep indigo: the yellow reads on it over the palest chips.
constexpr Color ScoreShade{0x1B / 255.0f, 0x1C / 255.0f, 0x3A / 255.0f, 1.0f};
// Of a cell's height.
constexpr float StartHeight = 0.3f;
constexpr float EndHeight = 0.6f;

// Where the text starts so that its whole rise, at its largest, stays on the screen: a chain that
// ends in the top row or at a side starts its text further in.
Point KeptOnScreen(const std::u16string& text, Point position, float largestScale) {
  float width = 0;
  float height = 0;
  FontManagerPtr->MeasureText(largestScale, text, width, height);
  position.y = std::max(position.y, RisePixels + height / 2);
  position.x = std::clamp(position.x, width / 2, std::max(width / 2, Graphics.ScreenWidth - width / 2));
  return position;
}

}  // namespace

void SpawnScoreTextFX(const std::u16string& text, Point position) {
  FontManagerPtr->SelectFont(ScoreFont);
  FontManagerPtr->SetColor(Color::Grey);
  // The scale at which a line of the font is a cell high; 1 without the font, which then draws
  // nothing anyway.
  float cellScale = FontManagerPtr->ScaleToLineHeight(TileSize);
  position = KeptOnScreen(text, position, cellScale * EndHeight);
  auto effect = std::make_unique<TextFX>();
  effect->Layer = TopEffectLayer;
  effect->TimeLeft = effect->Duration = ScoreTextMs;
  effect->Points = {position, {position.x, position.y - RisePixels}};
  effect->BuildControlPoints();
  effect->Text = text;
  effect->Font = ScoreFont;
  effect->ColorFrom = ScoreColor;
  effect->ColorTo = FadedScoreColor;
  effect->Shade = ScoreShade;
  effect->ScaleFrom = cellScale * StartHeight;
  effect->ScaleTo = cellScale * EndHeight;
  GameFXHostInstance.ActiveFX.push_back(std::move(effect));
}
