#include "game/play/ScoreTextFX.h"

#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/TextFX.h"
#include "game/GameServices.h"

namespace {

constexpr int ScoreTextLayer = 5;
constexpr float ScoreTextMs = 1200.0f;
constexpr float RisePixels = 100.0f;
constexpr int ScoreFont = 3;
constexpr Color ScoreColor{0.95f, 0.95f, 0.0f, 1.0f};
constexpr Color FadedScoreColor{0.95f, 0.95f, 0.0f, 0.0f};
// Of a cell's height.
constexpr float StartHeight = 0.3f;
constexpr float EndHeight = 0.6f;

}  // namespace

void SpawnScoreTextFX(const std::u16string& text, Point position) {
  FontManagerPtr->SelectFont(ScoreFont);
  FontManagerPtr->SetColor(Color::Grey);
  // The scale at which a line of the font is a cell high; 1 without the font, which then draws
  // nothing anyway.
  float cellScale = FontManagerPtr->ScaleToLineHeight(TileSize);
  auto effect = std::make_unique<TextFX>();
  effect->Layer = ScoreTextLayer;
  effect->TimeLeft = effect->Duration = ScoreTextMs;
  effect->Points = {position, {position.x, position.y - RisePixels}};
  effect->BuildControlPoints();
  effect->Text = text;
  effect->Font = ScoreFont;
  effect->ColorFrom = ScoreColor;
  effect->ColorTo = FadedScoreColor;
  effect->ScaleFrom = cellScale * StartHeight;
  effect->ScaleTo = cellScale * EndHeight;
  GameFXHostInstance.ActiveFX.push_back(std::move(effect));
}
