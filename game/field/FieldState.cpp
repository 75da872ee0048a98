#include "game/field/FieldState.h"

#include <array>

namespace {

constexpr std::array<float, FieldStateCount> DefaultTimers = {
    1200.0f,     // Intro
    StateWaits,  // Play
    2000.0f,     // ShowGoal
    2000.0f,     // Countdown
    StateWaits,  // Tutorial
    300.0f,      // RemoveChain
    350.0f,      // Refill
    StateWaits,  // ShowField
    1000.0f,     // NoMoves
    50.0f,       // Detonate
    StateWaits,  // ActionTarget
    500.0f,      // WaitBonuses
    500.0f,      // EndBonus
    50.0f,       // DetonateLeftovers
    StateWaits,  // ContinueOffer
    1300.0f,     // WinPause
    StateWaits,  // Won
    1300.0f,     // FailPause
    StateWaits,  // Failed
};

}  // namespace

float DefaultStateTimer(FieldState state) {
  return state >= 0 && state < FieldStateCount ? DefaultTimers[state] : StateWaits;
}
