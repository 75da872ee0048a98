#pragma once

#include <string>
#include <vector>

#include "game/field/FieldEffects.h"
#include "game/state/PresentationHooks.h"

// What the field and game state show and play, in the game: bolts, texts, blinks, flights and
// pointers through the game's effect host, the whole-field flights of the field drawing, sounds
// through the sound manager and particles at cells. The one instance is FieldPresentationInstance
// (GameServices.h); InstallGameEffects puts it in place.
class FieldPresentation : public FieldEffects, public PresentationHooks {
 public:
  void SpawnLightning(const LightningRequest& bolt) override;
  void SpawnScoreText(const std::u16string& text, Point position) override;
  void SpawnChipBlink(Point position, int chipKind) override;
  void SpawnLightningBonusFX(Field& field, Cell target, int kind, Point start) override;
  void SpawnFireballBonusFX(Field& field, Cell target, int kind, float durationMs, float delayMs) override;
  void SpawnWildcardBonusFX(Field& field, Cell target, float durationMs, float delayMs) override;
  bool HasBonusFXInFlight(const Field& field) override;
  void CollectBonusFXTargets(const Field& field, std::vector<Cell>& targets) override;
  void LandBonusFlights(Field& field) override;
  void SpawnTutorialPointer(const std::vector<Point>& path, bool buttonPointer) override;
  void RemoveTutorialPointers() override;
  void IntroAnimation(const Field& field) override;
  void ShuffleAnimation(const Field& field) override;
  void ChipsFlyOut(const Field& field) override;

  void PlaySound(const std::string& fileName) override;
  void PlaySoundDelayed(const std::string& fileName, float delayMs) override;
  void SpawnCellParticles(const std::string& emitterName, Point position, int layer) override;
  void SpawnFieldStarFX(int star) override;
};

// Start-up, once and before any effect is spawned: the game's effect host becomes the engine's
// FXHostInstance, and the field's and game state's seams are served by FieldPresentationInstance.
void InstallGameEffects();
