/*
 * Answers from the scene that is showing the level, chosen afresh on each call: meters through its
 * layout, stars from the positions it keeps.
 */
#include "game/play/LevelHudAnchors.h"

#include "game/GameServices.h"
#include "game/play/HudLayout.h"

namespace {
// While the automatic player runs, its scene shows the level.
GameScene& LevelScene() { return AutoTestsEnabled ? RunAutoTestSceneInstance : GameSceneInstance; }
}  // namespace

Point LevelHudAnchors::BombMeterPosition() { return MeterPosition("bp_bomb_glow1"); }

Point LevelHudAnchors::WildcardMeterPosition() { return MeterPosition("bp_glow1"); }

Point LevelHudAnchors::StarPosition(int star) {
  const auto& stars = LevelScene().StarPositions;
  if (star < 1 || star > static_cast<int>(stars.size())) return {};
  // Stars count from 1 and the array from 0.
  return stars[star - 1];
}

Point LevelHudAnchors::MeterPosition(const char* glow) {
  HudLayout layout = LevelScene().Layout();
  // Checked first because CentreOf would give (0, 0).
  if (!layout.Has(glow)) return Fallback();
  return layout.CentreOf(glow);
}
