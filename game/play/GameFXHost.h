#pragma once

#include <string>
#include <vector>

#include "engine/fx/FXHost.h"
#include "engine/graphics/Color.h"
#include "engine/graphics/Point.h"
#include "game/field/Cell.h"
#include "game/play/LightningBolt.h"

class Field;
class LinearInterpolationFX;

// The game's effect host (the one instance GameFXHostInstance, installed as the engine's
// FXHostInstance at start-up): the engine's effects plus the lightning bolts, drawn on layer 4
// beneath its effects, and the tutorial's pointers, which live among the active effects.
class GameFXHost : public FXHost {
 public:
  static constexpr int LightningLayer = 4;

  // Once per frame: expired bolts go and the others are jagged anew; bonus flights whose field is
  // gone go; then the engine's update of effects and particles.
  void Update() override;

  // A bolt of LightningBolt::LifeMs between two points, with a white core (see LightningBolt).
  void SpawnLightning(Point from, Point to, float segmentLength, float amplitude, float coreWidth, float glowWidth,
                      const Color& glowColor);

  // Bonus flights to the field not landed yet, counting those waiting for their delay, and their
  // target cells.
  bool HasBonusFXInFlight(const Field& field) const;
  void CollectBonusFXTargets(const Field& field, std::vector<Cell>& targets) const;
  // The flights to the field land at once and go, those waiting for their delay too.
  void LandBonusFlights(const Field& field);

  // Every effect, bolt and pointer dropped, and the particle kit.
  void Reset();

  // The pointer over the tutorial's cells and those over HUD buttons (with the tutorial arrow):
  // effects of ActiveFX, not owned; RemoveTutorialPointers ends them.
  LinearInterpolationFX* TutorialPointer = nullptr;
  std::vector<FXBase*> TutorialButtonPointers;
  std::vector<LightningBolt> Lightnings;

 protected:
  void DrawBeneathEffects(int layer) override;

 private:
  void UpdateLightnings();
  void DropFlightsOfGoneFields();
};

// The frame draw's and the scenes' draw of an effect layer: on layer 4 the bolts, then the layer's
// effects in start order, then its particles.
void DrawFXLayer(int layer);

// Start-up step 13: the two lightning textures uploaded, then the particle effects file loaded.
void LoadGameFXResources(const std::string& particleFileName);
