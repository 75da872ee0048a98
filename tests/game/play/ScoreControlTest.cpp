/*
 * Checks how a score display rolls its digits to a new score. The tests write the shared
 * CurrentLevel.Score and FrameDeltaMs, call Update once per simulated frame and read the digits
 * back as text, so no drawn picture is needed.
 */
#include "game/play/ScoreControl.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "game/GameServices.h"

namespace {

class ScoreControlTest : public testing::Test {
 protected:
  // Four places, units first.
  static std::vector<Rect> Places() { return {{300, 0, 400, 100}, {200, 0, 300, 100}, {100, 0, 200, 100}, {0, 0, 100, 100}}; }

  // The digits shown, the highest place first.
  static std::string Shown(const ScoreControl& control) {
    std::string shown;
    // Digits follows the order of Places, units first, so walking it backwards gives the number as
    // it is read.
    for (auto digit = control.Digits.rbegin(); digit != control.Digits.rend(); ++digit) {
      shown += static_cast<char>('0' + ScoreControl::ShownDigit(*digit));
    }
    return shown;
  }

  // Frames of 100 ms, each read after its update.
  static std::vector<std::string> Run(ScoreControl& control, int frames) {
    std::vector<std::string> seen;
    FrameDeltaMs = 100;
    for (int frame = 0; frame < frames; ++frame) {
      control.Update();
      seen.push_back(Shown(control));
    }
    return seen;
  }
};

TEST_F(ScoreControlTest, EveryDigitRollsUpToTheNewScoreInOneStep) {
  CurrentLevel.Score = 1234;
  ScoreControl control(Places());
  EXPECT_EQ("1234", Shown(control));
  CurrentLevel.Score = 1250;
  // The tens roll 3, 4, 5 and the units 4 on through 9 to 0 over 900 ms; the others stay.
  std::vector<std::string> expected = {"1234", "1235", "1236", "1236", "1247", "1248", "1248", "1249", "1250"};
  // Only whole steps show. The units take six steps in 900 ms: at 400 ms 6 * 400 / 900 = 2.67,
  // still 6. The tens take two and turn to 4 at 500 ms.
  EXPECT_EQ(expected, Run(control, 9));
  EXPECT_EQ("1250", Run(control, 1).back());
}

TEST_F(ScoreControlTest, QuickChangesQueueUp) {
  CurrentLevel.Score = 0;
  ScoreControl control(Places());
  CurrentLevel.Score = 500;
  Run(control, 3);
  CurrentLevel.Score = 800;
  std::vector<std::string> seen = Run(control, 15);
  // Three frames ran before seen began, so seen[5] is the ninth frame and seen[14] the eighteenth.
  EXPECT_EQ("0500", seen[5]) << "the first step ends 900 ms after the first change";
  EXPECT_NE("0800", seen[13]);
  EXPECT_EQ("0800", seen[14]) << "the second 1800 ms after it";
}

TEST_F(ScoreControlTest, ADigitRollingDownwardPassesNine) {
  ScoreControl::ScoreDigit digit;
  digit.Digit = 8;
  digit.Pending = {2};
  std::string seen;
  for (float time : {0.0f, 250.0f, 500.0f, 700.0f, 899.0f}) {
    digit.RollTime = time;
    seen += static_cast<char>('0' + ScoreControl::ShownDigit(digit));
  }
  // From 8 to 2 is four steps, 9, 0, 1, 2, of 225 ms each; at 899 ms the last is not complete.
  EXPECT_EQ("89011", seen);
}

TEST_F(ScoreControlTest, WithoutPlacesNothingIsShown) {
  ScoreControl control({});
  EXPECT_TRUE(control.Digits.empty());
  control.Update();
  control.Draw();
  ScoreControl placed(Places());
  EXPECT_FLOAT_EQ(1.0f, placed.Digits[0].Scale) << "no font to measure: the scale stays 1";
}

}  // namespace
