#pragma once

// Comparison of the alpha and depth tests.
enum CompareFunc : int {
  CompareNever = 0,
  CompareAlways = 1,
  CompareEqual = 2,
  CompareNotEqual = 3,
  CompareLess = 4,
  CompareLessOrEqual = 5,
  CompareGreater = 6,
  CompareGreaterOrEqual = 7,
};
