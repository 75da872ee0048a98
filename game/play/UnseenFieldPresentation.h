#pragma once

#include "game/field/FieldAssets.h"
#include "game/field/FieldEffects.h"
#include "game/state/PresentationHooks.h"

// What the field shows and plays while a level that was left is played on to its end at once:
// nothing, and the bonus flights it starts land as they start. For its lifetime it stands in for
// the field's effects, the game state's presentation and the sounds of the field's assets; the
// chip sets and the wildcard's animation stay those of the assets it stands in for.
class UnseenFieldPresentation : public FieldEffects, public PresentationHooks, public FieldAssets {
 public:
  UnseenFieldPresentation();
  ~UnseenFieldPresentation() override;
  UnseenFieldPresentation(const UnseenFieldPresentation&) = delete;
  UnseenFieldPresentation& operator=(const UnseenFieldPresentation&) = delete;

  void SpawnLightningBonusFX(Field& field, Cell target, int kind, Point start) override;
  void SpawnFireballBonusFX(Field& field, Cell target, int kind, float durationMs, float delayMs) override;
  void SpawnWildcardBonusFX(Field& field, Cell target, float durationMs, float delayMs) override;

  int ChipSetRow(int chipKind) override;
  float WildcardAnimationPeriodMs() override;

  // The flights to the field already in the air, among the effects it stands in for, land now.
  void LandFlightsInTheAir(Field& field);

 private:
  FieldEffects* ShownEffects;
  PresentationHooks* ShownPresentation;
  FieldAssets* ShownAssets;
};
