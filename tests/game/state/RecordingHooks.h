/*
 * Swaps the global presentation, statistics and achievement hooks for recorders, so that a test
 * can compare the calls game state makes, in their order. The constructor puts the object into the
 * global pointer and the destructor puts the earlier pointer back. Two recorders of one kind must
 * therefore end in the reverse order of their creation, as local variables do.
 */
#pragma once

#include <string>
#include <vector>

#include "game/GameServices.h"

// Doubles for the seams game state reports through: each keeps what it was told as plain lines a
// test can compare, and installs itself for its lifetime.
class RecordingPresentation : public PresentationHooks {
 public:
  RecordingPresentation() { GamePresentation = this; }
  ~RecordingPresentation() override { GamePresentation = Previous; }

  void PlaySound(const std::string& fileName) override { Events.push_back("sound " + fileName); }
  void PlaySoundDelayed(const std::string& fileName, float delayMs) override {
    // The cast drops the fraction, which keeps the six decimals that to_string gives a float out
    // of the expected lines.
    Events.push_back("sound " + fileName + " after " + std::to_string(static_cast<int>(delayMs)));
  }
  void SpawnCellParticles(const std::string& emitterName, Point position, int layer) override {
    Events.push_back("particles " + emitterName + " at " + std::to_string(static_cast<int>(position.x)) + "," +
                     std::to_string(static_cast<int>(position.y)) + " layer " + std::to_string(layer));
  }
  void SpawnFieldStarFX(int star) override { Events.push_back("star " + std::to_string(star)); }

  std::vector<std::string> Events;

 private:
  // Member initializers run before the constructor body, so this holds the earlier hook although
  // the body overwrites the global.
  PresentationHooks* Previous = GamePresentation;
};

class RecordingStatistics : public StatisticsHooks {
 public:
  RecordingStatistics() { GameStatistics = this; }
  ~RecordingStatistics() override { GameStatistics = Previous; }

  void AddMoneyEarned(int kind, int amount) override { Add("earned", kind, amount); }
  void AddMoneySpent(int kind, int amount) override { Add("spent", kind, amount); }
  // The fixed 1 fills the second number, so type 4 reads "obstacle 4 1".
  void AddObstacleDestroyed(int type) override { Add("obstacle", type, 1); }
  void RecordScoreGain(int gain, int chainCells) override { Add("score", gain, chainCells); }
  void RecordChain(int length, const std::array<int, BonusSlotCount>& bonusCounts) override {
    std::string line = "chain " + std::to_string(length);
    // Slot 0 is left out, and so are kinds with a count of zero. A chain of 9 with two bonuses of
    // kind 3 reads "chain 9 bonus3x2".
    for (int kind = 1; kind < BonusSlotCount; ++kind) {
      if (bonusCounts[kind]) line += " bonus" + std::to_string(kind) + "x" + std::to_string(bonusCounts[kind]);
    }
    Bookings.push_back(line);
  }
  void CountPaidAction(int action) override { Bookings.push_back("paid action " + std::to_string(action)); }

  std::vector<std::string> Events;
  // The chains and the paid in-game actions, apart from the money and score lines.
  std::vector<std::string> Bookings;

 private:
  void Add(const std::string& what, int a, int b) {
    Events.push_back(what + " " + std::to_string(a) + " " + std::to_string(b));
  }
  StatisticsHooks* Previous = GameStatistics;
};

class RecordingAchievements : public AchievementHooks {
 public:
  RecordingAchievements() { GameAchievements = this; }
  ~RecordingAchievements() override { GameAchievements = Previous; }

  void OnResourceAdded(int kind) override { Events.push_back("added " + std::to_string(kind)); }
  void OnResourceSpent(int kind) override { Events.push_back("spent " + std::to_string(kind)); }
  void OnObstacles() override { Events.push_back("obstacles"); }
  // Replaces whatever the caller passed in, so a test sets NewIds before the call that collects
  // them.
  void CollectNewIds(std::vector<int>& ids) override { ids = NewIds; }

  std::vector<std::string> Events;
  std::vector<int> NewIds;

 private:
  AchievementHooks* Previous = GameAchievements;
};
