#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "game/field/Cell.h"

class Field;

// A lightning bolt the field asks for: end points in pixels, the jag of its segments and the widths
// of its two passes; it is tinted with the colour of the chip set TintChipKind is shown with.
struct LightningRequest {
  Point From;
  Point To;
  float SegmentLength = 0.0f;
  float Amplitude = 0.0f;
  float CoreWidth = 0.0f;
  float GlowWidth = 0.0f;
  int TintChipKind = 0;
};

// The effects the field starts: bolts, texts, blinks, bonus flights, tutorial pointers and the
// flights of whole fields. The game's start-up installs its implementation over the effect host
// (InstallGameEffects); this base shows nothing and has no flight in the air, so earned bonuses
// never land until it is in.
class FieldEffects {
 public:
  virtual ~FieldEffects() = default;

  virtual void SpawnLightning(const LightningRequest& /*bolt*/) {}
  // Text rising from a position (the score of a chain).
  virtual void SpawnScoreText(const std::u16string& /*text*/, Point /*position*/) {}
  // The "shine" blink of an idle chip of that kind at the cell's position.
  virtual void SpawnChipBlink(Point /*position*/, int /*chipKind*/) {}

  // Bonus flights onto a cell of the field. A flight that lands calls Field::LandBonus on its field
  // with its target and kind (9 makes the chip a wildcard); a flight whose field is gone lands
  // nothing. Durations and delays are ms.
  virtual void SpawnLightningBonusFX(Field& /*field*/, Cell /*target*/, int /*kind*/, Point /*start*/) {}
  virtual void SpawnFireballBonusFX(Field& /*field*/, Cell /*target*/, int /*kind*/, float /*durationMs*/,
                                    float /*delayMs*/) {}
  virtual void SpawnWildcardBonusFX(Field& /*field*/, Cell /*target*/, float /*durationMs*/, float /*delayMs*/) {}
  // Whether a bonus flight to the field has not landed yet, counting those still waiting for their
  // delay.
  virtual bool HasBonusFXInFlight(const Field& /*field*/) { return false; }
  // The targets of every flight to the field not landed yet.
  virtual void CollectBonusFXTargets(const Field& /*field*/, std::vector<Cell>& targets) { targets.clear(); }
  // Every flight to the field not landed yet lands now, those waiting for their delay too.
  virtual void LandBonusFlights(Field& /*field*/) {}

  // A looping pointer along screen points: over cells, or over a HUD button.
  virtual void SpawnTutorialPointer(const std::vector<Point>& /*path*/, bool /*buttonPointer*/) {}
  virtual void RemoveTutorialPointers() {}

  // The flights that stand in for the chips while the field flies in, is reshuffled and flies out.
  virtual void IntroAnimation(const Field& /*field*/) {}
  virtual void ShuffleAnimation(const Field& /*field*/) {}
  virtual void ChipsFlyOut(const Field& /*field*/) {}
};
