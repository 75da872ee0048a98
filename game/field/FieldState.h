#pragma once

// The states of the play field. Each has a default timer in ms; -1 means the state waits for an
// event.
enum FieldState : int {
  Intro = 0,
  Play = 1,
  ShowGoal = 2,
  Countdown = 3,
  Tutorial = 4,
  RemoveChain = 5,
  Refill = 6,
  ShowField = 7,
  NoMoves = 8,
  Detonate = 9,
  ActionTarget = 10,
  WaitBonuses = 11,
  EndBonus = 12,
  DetonateLeftovers = 13,
  ContinueOffer = 14,
  WinPause = 15,
  Won = 16,
  FailPause = 17,
  Failed = 18,
};

constexpr int FieldStateCount = 19;
constexpr float StateWaits = -1.0f;

// The timer a state starts with, in ms.
float DefaultStateTimer(FieldState state);
