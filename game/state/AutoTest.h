#pragma once

#include <string>
#include <vector>

class DescDocument;

// One entry of the automatic player's list: a level played a number of times with the same
// boosters and hint quality, and the lines of its report as they are gathered.
struct AutoTest {
  static constexpr int NoLevel = -1;
  static constexpr int FirstBooster = 1;
  static constexpr int LastBooster = 16;

  std::string Pack;
  int Level = NoLevel;
  int Runs = 0;
  // Moves are drawn among this share of the best chains, 0 to 100 (0: always the best).
  int GoodHintsPctg = 0;
  bool AddEndLevelBonus = false;
  // Ids in 1..16, in the order given.
  std::vector<int> Boosters;
  int RunsDone = 0;
  // The header first, then one row per finished run; without line ends.
  std::vector<std::string> ReportLines;

  // Takes the keys the block holds; the others keep their defaults. Boosters outside 1..16 are
  // dropped and the hint share is held to 0..100.
  void Read(const DescDocument& block);
  void AddHeader();
};

// The report's name holds the pack, so only letters, digits, "_" and "-" are allowed in it.
bool IsSafePackName(const std::string& pack);
