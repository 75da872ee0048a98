#pragma once

#include <memory>

class Field;

// The steps that start the level CurrentLevel holds, in their order among the in-level scene's
// (GameScene::Open), which the autotest scene runs on a field of its own.

// One energy taken by the spending rule; a refill period starts when none runs. Saved. The
// "energyfull" notification is set for when the energy is full again.
void SpendLevelEnergy();
// The level's description made ready for play and the chip looks built for its sets.
void PrepareLevelLooks();
// The previous field goes (effects that outlive it land nothing); this one becomes CurrentField.
void InstallField(std::unique_ptr<Field> field);
// The boosters taken into the level take effect, and the bonus overlays they may earn are uploaded.
void ApplySessionBoosters();
// The level's counts of chains and paid actions start afresh, goals reached and not yet paid are
// kept to be claimed (saved), the achievements are evaluated, and one level start less is to come
// before the next interstitial.
void ResetLevelStatistics();
// The two gameplay tunes take turns from one level start to the next.
void StartGameplayMusic();
void LogLevelStart();
// Actions are free on the action tutorial's level; the fireball tutorial runs on its own level.
void SetActionTutorial(Field& field);
