#pragma once

#include <vector>

// A tuning list with a current index that says which entry applies to the level being played. An
// index outside the list selects nothing, and readers then use their fallback.
template <typename T>
struct PerBoosterList {
  std::vector<T> Values;
  int Index = 0;

  bool HasSelection() const { return Index >= 0 && Index < static_cast<int>(Values.size()); }
  T SelectedOr(T fallback) const { return HasSelection() ? Values[Index] : fallback; }
  // For lists whose value divides: a selected value of 0 or less counts as no selection.
  bool HasPositiveSelection() const { return HasSelection() && Values[Index] > 0; }
  T PositiveOr(T fallback) const { return HasPositiveSelection() ? Values[Index] : fallback; }
};
