#pragma once

// One goal as the achievement list shows it.
struct ProgressRecord {
  int Id = 0;
  int Current = 0;
  int Target = 0;
  int State = 0;
};
