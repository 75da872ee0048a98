#pragma once

#include <array>
#include <vector>

#include "game/field/Field.h"

// A field that plays itself: half a second after play resumes it makes the chain the hint draws
// (HintPoolPercent of the best candidates), and it counts how many chains of each size were there
// to choose from at every move. The goal panel is skipped, a memory level's field to remember
// gives way at once, and every chip of a chain beyond the first adds 0.2 s to the level's time, as
// a player would take to draw it.
class AutoPlayField : public Field {
 public:
  static constexpr int HistogramSize = 9;
  static constexpr int FirstCountedSize = 3;
  static constexpr int LargestCountedSize = 8;
  static constexpr float MoveDelayMs = 500.0f;
  static constexpr float SecondsPerExtraChip = 0.2f;

  void Update(float deltaMs) override;
  void GetChainHistograms(std::vector<int>& unique, std::vector<int>& total) const override;
  void OnStateEntered() override;

  // Makes the chosen chain; nothing without a candidate.
  void AutoMove();
  // Counts the chains of MergedChains into the histograms.
  void CountChains();

  float AutoMoveTimer = 0.0f;  // ms
  // Moves at which a chain of k or more chips was there; chains of k or more summed over moves.
  std::array<int, HistogramSize> UniqueHist{};
  std::array<int, HistogramSize> TotalHist{};

 private:
  void SkipGoalPanel();
  void AddDrawingTime();
};
