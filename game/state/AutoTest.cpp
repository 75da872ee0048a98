/*
 * Fills an automatic test from a description block, heads its report and checks pack names. Values
 * are brought into range while reading: the hints percentage is clamped to 0 to 100, and booster
 * ids outside FirstBooster to LastBooster are dropped.
 */
#include "game/state/AutoTest.h"

#include <algorithm>
#include <iterator>

#include "engine/files/DescDocument.h"
#include "game/state/AutoTestReport.h"
#include "game/state/DescGetters.h"

namespace {
constexpr int MaxHintsPercent = 100;
}

void AutoTest::Read(const DescDocument& block) {
  block.GetString("Pack", Pack);
  block.GetInt("Level", Level);
  block.GetInt("Runs", Runs);
  block.GetInt("GoodHintsPctg", GoodHintsPctg);
  GoodHintsPctg = std::clamp(GoodHintsPctg, 0, MaxHintsPercent);
  GetBool(block, "AddEndLevelBonus", AddEndLevelBonus);
  std::vector<int> boosters;
  block.GetIntList("Boosters", boosters);
  // Emptied first, so that reading again replaces the boosters instead of adding to them.
  Boosters.clear();
  std::copy_if(boosters.begin(), boosters.end(), std::back_inserter(Boosters),
               [](int id) { return id >= FirstBooster && id <= LastBooster; });
}

void AutoTest::AddHeader() { ReportLines.insert(ReportLines.begin(), AutoTestReportHeader()); }

// One other character refuses the name: "pack_1" passes, "a/b" and "a.b" do not.
bool IsSafePackName(const std::string& pack) {
  // Spelled out rather than isalnum, which a locale could widen beyond ASCII.
  return std::all_of(pack.begin(), pack.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
}
