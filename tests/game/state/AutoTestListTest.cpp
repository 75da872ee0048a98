/*
 * Reads lists of automatic tests from text and from mounted folders and checks the globals they
 * fill. ReadAutoTests parses the text into AutoTests and AutoTestsEnabled and resets the run's
 * position; LoadAutoTests first finds the file, looking in the user's folder before the data
 * folder. Bad values are dropped or clamped one by one, but a bad pack name costs the whole test.
 */
#include "game/state/AutoTestList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameServices.h"
#include "game/state/AutoTest.h"
#include "game/state/AutoTestReport.h"
#include "tests/support/MountedFolders.h"

namespace {

TEST(AutoTestList, ATestTakesItsKeysAndTheRestKeepTheirDefaults) {
  ReadAutoTests(
      "Enabled=1\n"
      "<AutoTest>\n{\n Pack=stage01\n Level=4\n Runs=3\n GoodHintsPctg=40\n AddEndLevelBonus=1\n"
      " Boosters={0, 1, 5, 16, 17, -2}\n}\n"
      "<AutoTest>\n{\n}\n");
  EXPECT_TRUE(AutoTestsEnabled);
  // The empty block counts as a test too, made of defaults only.
  ASSERT_EQ(AutoTests.size(), 2u);
  const AutoTest& given = AutoTests[0];
  EXPECT_EQ(given.Pack, "stage01");
  EXPECT_EQ(given.Level, 4);
  EXPECT_EQ(given.Runs, 3);
  EXPECT_EQ(given.GoodHintsPctg, 40);
  EXPECT_TRUE(given.AddEndLevelBonus);
  EXPECT_EQ(given.Boosters, (std::vector<int>{1, 5, 16})) << "ids outside 1..16 are dropped";
  // The report starts with its header line, so that rows can simply be appended to it.
  EXPECT_EQ(given.ReportLines, std::vector<std::string>{AutoTestReportHeader()});
  const AutoTest& empty = AutoTests[1];
  EXPECT_EQ(empty.Pack, "");
  EXPECT_EQ(empty.Level, -1);
  EXPECT_EQ(empty.Runs, 0);
  EXPECT_EQ(empty.GoodHintsPctg, 0);
  EXPECT_FALSE(empty.AddEndLevelBonus);
  EXPECT_TRUE(empty.Boosters.empty());
  EXPECT_EQ(empty.RunsDone, 0);
  EXPECT_EQ(empty.ReportLines, std::vector<std::string>{AutoTestReportHeader()});
}

// The value is compared as a whole, trailing blanks included: "0 " is not "0" and therefore
// enables the tests.
TEST(AutoTestList, EnabledReadsFalseOnlyForZeroAndFalseAsTheyStand) {
  struct Case {
    const char* Text;
    bool Enabled;
  };
  const Case cases[] = {
      {"", false},
      {"Enabled=0\n", false},
      {"Enabled=false\n", false},
      {"Enabled=1\n", true},
      {"Enabled=0 \n", true},
      {"Enabled=yes\n", true},
  };
  for (const Case& c : cases) {
    // Starts from the opposite value, so that a reader that leaves the flag alone fails, even for
    // the empty text.
    AutoTestsEnabled = !c.Enabled;
    ReadAutoTests(c.Text);
    EXPECT_EQ(AutoTestsEnabled, c.Enabled) << "'" << c.Text << "'";
  }
}

TEST(AutoTestList, TheHintShareIsHeldBetweenNoneAndAll) {
  ReadAutoTests("<AutoTest>\n{\n GoodHintsPctg=-30\n}\n<AutoTest>\n{\n GoodHintsPctg=250\n}\n");
  ASSERT_EQ(AutoTests.size(), 2u);
  EXPECT_EQ(AutoTests[0].GoodHintsPctg, 0);
  EXPECT_EQ(AutoTests[1].GoodHintsPctg, 100);
}

// The pack becomes part of the report's file name, so a separator, a dot, a blank, a colon or a
// non-ASCII byte refuses the test. An empty pack is allowed.
TEST(AutoTestList, APackThatCouldLeaveTheReportsFolderRefusesItsTest) {
  struct Case {
    const char* Pack;
    bool Kept;
  };
  const Case cases[] = {
      {"stage_01-b", true}, {"", true},   {"../x", false}, {"a/b", false},
      {"a b", false},       {"a:b", false}, {"caf\xc3\xa9", false},
  };
  for (const Case& c : cases) {
    ReadAutoTests(std::string("<AutoTest>\n{\n Pack=") + c.Pack + "\n Level=2\n}\n<AutoTest>\n{\n Level=3\n}\n");
    ASSERT_EQ(AutoTests.size(), c.Kept ? 2u : 1u) << c.Pack;
    EXPECT_EQ(AutoTests.back().Level, 3) << "the tests after a refused one stay";
  }
}

TEST(AutoTestList, LoadingStartsAtTheFirstTestWithNoStopAsked) {
  // Leftovers of an earlier run, which a new list must clear.
  AutoTestIndex = 5;
  AutoTestStop = true;
  ReadAutoTests("Enabled=1\n<AutoTest>\n{\n Level=1\n}\n");
  EXPECT_EQ(AutoTestIndex, 0);
  EXPECT_FALSE(AutoTestStop);
}

TEST(AutoTestList, APerUserListShadowsTheDataFoldersAndIsReadPlain) {
  MountedFolders folders;
  folders.Data.WriteFile("autotests.desc", "Enabled=1\n<AutoTest>\n{\n Level=1\n}\n");
  folders.User.WriteFile("autotests.desc", "Enabled=1\n<AutoTest>\n{\n Level=7\n}\n<AutoTest>\n{\n Level=8\n}\n");
  folders.Mount();
  LoadAutoTests("autotests.desc");
  EXPECT_TRUE(AutoTestsEnabled);
  // Two tests, not three: the user's list replaces the one in the data folder and is not merged
  // with it.
  ASSERT_EQ(AutoTests.size(), 2u);
  EXPECT_EQ(AutoTests[0].Level, 7);
}

TEST(AutoTestList, WithoutAListTheGameStartsAsUsual) {
  MountedFolders folders;
  folders.Mount();
  // Neither folder holds the file. A missing list is no error and leaves the tests off.
  LoadAutoTests("autotests.desc");
  EXPECT_FALSE(AutoTestsEnabled);
  EXPECT_TRUE(AutoTests.empty());
}

}  // namespace
