/*
 * Passes each request of the field and the game state on to what carries it out: the game's effect
 * host, free functions that build effects, or the sound manager. The class holds no state of its
 * own; running bolts and flights are kept by the effect host, and questions about flights are
 * answered from its lists. Callers reach the one instance through the global pointers that
 * InstallGameEffects sets.
 */
#include "game/play/FieldPresentation.h"

#include "engine/EngineServices.h"
#include "engine/fx/ParticleEffects.h"
#include "game/GameServices.h"
#include "game/field/FieldFlights.h"
#include "game/play/BonusFX.h"
#include "game/play/GameParticles.h"
#include "game/play/ScoreTextFX.h"
#include "game/play/TutorialPointers.h"
#include "game/state/ChipBlinkOffsets.h"
#include "game/state/ChipSpriteSets.h"

namespace {

const std::string BlinkEmitter = "shine";
constexpr float BlinkMs = 5000.0f;
constexpr int BlinkLayer = 2;

}  // namespace

void FieldPresentation::SpawnLightning(const LightningRequest& bolt) {
  // The request names a chip kind rather than a colour; the kind's colour becomes the glow.
  GameFXHostInstance.SpawnLightning(bolt.From, bolt.To, bolt.SegmentLength, bolt.Amplitude, bolt.CoreWidth,
                                    bolt.GlowWidth, ChipSetColor(bolt.TintChipKind));
}

void FieldPresentation::SpawnScoreText(const std::u16string& text, Point position) { SpawnScoreTextFX(text, position); }

void FieldPresentation::SpawnChipBlink(Point position, int chipKind) {
  // The offset depends on the chip kind, so the shine sits at that kind's own spot relative to the
  // given position.
  SpawnParticles(BlinkMs, BlinkLayer, position + ChipBlinkOffset(chipKind), BlinkEmitter, CellParticleScale());
}

void FieldPresentation::SpawnLightningBonusFX(Field& field, Cell target, int kind, Point start) {
  ::SpawnLightningBonusFX(field, target, kind, start);
}

void FieldPresentation::SpawnFireballBonusFX(Field& field, Cell target, int kind, float durationMs, float delayMs) {
  ::SpawnFireballBonusFX(field, target, kind, durationMs, delayMs);
}

void FieldPresentation::SpawnWildcardBonusFX(Field& field, Cell target, float durationMs, float delayMs) {
  ::SpawnWildcardBonusFX(field, target, durationMs, delayMs);
}

bool FieldPresentation::HasBonusFXInFlight(const Field& field) { return GameFXHostInstance.HasBonusFXInFlight(field); }

void FieldPresentation::CollectBonusFXTargets(const Field& field, std::vector<Cell>& targets) {
  GameFXHostInstance.CollectBonusFXTargets(field, targets);
}

void FieldPresentation::LandBonusFlights(Field& field) { GameFXHostInstance.LandBonusFlights(field); }

void FieldPresentation::SpawnTutorialPointer(const std::vector<Point>& path, bool buttonPointer) {
  SpawnTutorialPointerFX(path, buttonPointer);
}

// The leading :: picks the free function; without it the name would find this method again and
// recurse without end. The other forwards to a function of the same name need it too.
void FieldPresentation::RemoveTutorialPointers() { ::RemoveTutorialPointers(); }

void FieldPresentation::IntroAnimation(const Field& field) { ::IntroAnimation(field); }

void FieldPresentation::ShuffleAnimation(const Field& field) { ::ShuffleAnimation(field); }

void FieldPresentation::ChipsFlyOut(const Field& field) { ::ChipsFlyOut(field); }

void FieldPresentation::PlaySound(const std::string& fileName) {
  // Loading comes before playing, so a caller may name a sound that it has not loaded itself.
  SoundHostInstance.LoadSound(fileName);
  SoundHostInstance.PlaySound(fileName);
}

void FieldPresentation::PlaySoundDelayed(const std::string& fileName, float delayMs) {
  // Loaded now: a delayed sound is not loaded when its time comes.
  SoundHostInstance.LoadSound(fileName);
  SoundHostInstance.PlaySoundDelayed(fileName, delayMs);
}

void FieldPresentation::SpawnCellParticles(const std::string& emitterName, Point position, int layer) {
  // Shares CellParticleScale with the chip blink, so a change of that scale alters both.
  SpawnParticles(0, layer, position, emitterName, CellParticleScale());
}

void FieldPresentation::SpawnFieldStarFX(int star) { ::SpawnFieldStarFX(star); }

void InstallGameEffects() {
  FXHostInstance = &GameFXHostInstance;
  // Both pointers lead to the same object, seen through its two base classes.
  GameFieldEffects = &FieldPresentationInstance;
  GamePresentation = &FieldPresentationInstance;
}
