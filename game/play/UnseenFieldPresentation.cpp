/*
 * Puts this object in place of three global hooks at construction and restores the saved ones at
 * destruction. Bonus spawns call the field's LandBonus at once, while asset queries pass through
 * to the saved assets. Nested instances must end in reverse order, or a global would be left
 * naming a destroyed object.
 */
#include "game/play/UnseenFieldPresentation.h"

#include "game/GameServices.h"
#include "game/field/Field.h"

// The initialiser list saves the old hooks before the body overwrites the globals.
UnseenFieldPresentation::UnseenFieldPresentation()
    : ShownEffects(GameFieldEffects), ShownPresentation(GamePresentation), ShownAssets(GameFieldAssets) {
  GameFieldEffects = this;
  GamePresentation = this;
  GameFieldAssets = this;
}

UnseenFieldPresentation::~UnseenFieldPresentation() {
  GameFieldEffects = ShownEffects;
  GamePresentation = ShownPresentation;
  GameFieldAssets = ShownAssets;
}

void UnseenFieldPresentation::LandFlightsInTheAir(Field& field) { ShownEffects->LandBonusFlights(field); }

void UnseenFieldPresentation::SpawnLightningBonusFX(Field& field, Cell target, int kind, Point) {
  field.LandBonus(target, kind);
}

void UnseenFieldPresentation::SpawnFireballBonusFX(Field& field, Cell target, int kind, float, float) {
  field.LandBonus(target, kind);
}

void UnseenFieldPresentation::SpawnWildcardBonusFX(Field& field, Cell target, float, float) {
  field.LandBonus(target, WildcardSlot);
}

int UnseenFieldPresentation::ChipSetRow(int chipKind) { return ShownAssets->ChipSetRow(chipKind); }

float UnseenFieldPresentation::WildcardAnimationPeriodMs() { return ShownAssets->WildcardAnimationPeriodMs(); }
