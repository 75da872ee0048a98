#include "game/field/AutoPlayField.h"

#include <algorithm>

#include "game/GameServices.h"
#include "game/field/ChainAnalysis.h"
#include "game/field/FieldMarks.h"

void AutoPlayField::Update(float deltaMs) {
  Field::Update(deltaMs);
  if (State != Play) return;
  AutoMoveTimer -= deltaMs;
  if (AutoMoveTimer <= 0.0f) AutoMove();
}

void AutoPlayField::GetChainHistograms(std::vector<int>& unique, std::vector<int>& total) const {
  unique.assign(UniqueHist.begin(), UniqueHist.end());
  total.assign(TotalHist.begin(), TotalHist.end());
}

void AutoPlayField::OnStateEntered() {
  // The entry actions may enter further states themselves; each entry acts for its own state.
  FieldState entered = State;
  // Counted before the removal runs, from the marks of the chain it removes.
  if (entered == RemoveChain) AddDrawingTime();
  Field::OnStateEntered();
  switch (entered) {
    case Play:
      AutoMoveTimer += MoveDelayMs;
      break;
    case Intro:
      SkipGoalPanel();
      break;
    case ShowField:
      // The field to remember waits for a touch, which no one gives here.
      OnStateTimerEnded();
      break;
    default:
      break;
  }
}

void AutoPlayField::SkipGoalPanel() {
  // The tutorial goes before play can reach it: the countdown would otherwise enter its first step,
  // which waits for a player.
  TutorialSteps.clear();
  TutorialAnimations.clear();
  TutorialStep = 0;
  SetState(Countdown);
}

void AutoPlayField::AddDrawingTime() {
  // Leftover detonations remove no chain: they count nothing, rather than less than nothing.
  int extraChips = std::max(0, CountMarked(*this, MarkClass::Chain) - 1);
  CurrentLevel.Elapsed += static_cast<float>(extraChips) * SecondsPerExtraChip;
}

void AutoPlayField::AutoMove() {
  ChooseHint(*this);
  if (HintIndex < 0 || HintIndex >= static_cast<int>(Candidates.size())) return;
  // The histograms describe the choice the move was made from, so they are counted before the
  // removal changes the field.
  CountChains();
  std::vector<Cell> cells = ChainCells(*this, Candidates[HintIndex].Chain);
  for (Cell cell : cells) At(cell).Mark = ChainMark;
  Head = cells.back();
  Release();
}

void AutoPlayField::CountChains() {
  std::array<int, HistogramSize> counts{};
  for (const MergedChain& chain : MergedChains) {
    ++counts[std::min(chain.Size, LargestCountedSize)];
  }
  int largest = 0;
  int chainsOfAtLeast = 0;
  for (int size = LargestCountedSize; size >= FirstCountedSize; --size) {
    chainsOfAtLeast += counts[size];
    TotalHist[size] += chainsOfAtLeast;
    if (largest == 0 && counts[size] > 0) largest = size;
  }
  for (int size = FirstCountedSize; size <= largest; ++size) ++UniqueHist[size];
}
