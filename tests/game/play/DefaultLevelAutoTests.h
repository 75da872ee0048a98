#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The automatic player's list over every level of the default data: shared by the in-process run,
// the run of the real program and the benchmark.

struct DefaultLevel {
  int Number = 0;
  int FullMoves = 0;
  float FullTime = 0.0f;  // seconds; 0 for a level of moves
};

struct PlannedAutoTest {
  std::string Pack;
  int Level = 0;
  int Runs = 0;
  int GoodHintsPctg = 0;
  std::vector<int> Boosters;
};

// The limits of every level file of the data sources, in number order.
inline std::vector<DefaultLevel> ReadDefaultLevels() {
  std::vector<DefaultLevel> levels;
  for (int number = 1;; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "/levels/level%03d.lvl", number);
    std::ifstream file(std::string(GLOWSTONETREK_SOURCE_DATA_DIR) + name);
    if (!file) break;
    DefaultLevel level;
    level.Number = number;
    for (std::string line; std::getline(file, line);) {
      std::size_t start = line.find_first_not_of(" \t");
      if (start == std::string::npos) continue;
      line = line.substr(start);
      if (line.rfind("FullMoves=", 0) == 0) level.FullMoves = std::atoi(line.c_str() + 10);
      if (line.rfind("FullTime=", 0) == 0) level.FullTime = static_cast<float>(std::atof(line.c_str() + 9));
    }
    levels.push_back(level);
  }
  return levels;
}

// Every level once or twice, every other with boosters, hint shares of 0 and 100 taking turns.
// Packs are numbered so that the reports sort in the order of the list.
inline std::vector<PlannedAutoTest> PlanDefaultLevelTests(const std::vector<DefaultLevel>& levels, int firstLevelsTwice) {
  std::vector<PlannedAutoTest> plan;
  for (const DefaultLevel& level : levels) {
    PlannedAutoTest test;
    char pack[16];
    std::snprintf(pack, sizeof pack, "t%02d_", level.Number);
    test.Pack = pack;
    test.Level = level.Number;
    test.Runs = level.Number <= firstLevelsTwice ? 2 : 1;
    test.GoodHintsPctg = level.Number % 2 ? 0 : 100;
    if (level.Number % 3 == 0) test.Boosters = {1, 5};
    if (level.Number % 3 == 1) test.Boosters = {2};
    plan.push_back(test);
  }
  return plan;
}

inline std::string AutoTestListText(const std::vector<PlannedAutoTest>& plan) {
  std::ostringstream text;
  text << "Enabled=1\n";
  for (const PlannedAutoTest& test : plan) {
    text << "<AutoTest>\n{\n   Pack=" << test.Pack << "\n   Level=" << test.Level << "\n   Runs=" << test.Runs
         << "\n   GoodHintsPctg=" << test.GoodHintsPctg << "\n   AddEndLevelBonus=1\n   Boosters={";
    for (std::size_t i = 0; i < test.Boosters.size(); ++i) text << (i ? ", " : "") << test.Boosters[i];
    text << "}\n}\n";
  }
  return text.str();
}

inline std::vector<std::string> SplitReport(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + separator.size()) {
    parts.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) parts.push_back(text.substr(start));
  return parts;
}
