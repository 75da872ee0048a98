/*
 * Checks which localized text a level shows when several keys could supply it. Each test sets the
 * current level, which gives the keys their prefix, and then fills the shared localization table.
 */
#include "game/state/LevelTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "game/GameServices.h"

namespace {

struct TableEntry {
  std::string key;
  std::u16string text;
};

// Clearing first matters because a text left from an earlier case could answer a fallback lookup.
void UseTable(const std::vector<TableEntry>& entries) {
  LocalizationInstance.Clear();
  for (const TableEntry& entry : entries) LocalizationInstance.SetText(entry.key, entry.text);
}

TEST(LevelTexts, TutorialTextsAreTrimmedAndMissingOnesShowTheirKey) {
  CurrentLevelId = {3, 0};
  UseTable({{"level003_Tutorial1", u"  \tBreak the glowing tiles. \n"}, {"level003_Tutorial2_pc", u"Click here"}});
  EXPECT_EQ(GetTutorialText(1), u"Break the glowing tiles.");
  EXPECT_EQ(GetTutorialText(2), u"Click here");
  // Level 3 gives the prefix level003, and with no text under either form of the key the key
  // itself is shown.
  EXPECT_EQ(GetTutorialText(3), u"level003_Tutorial3");
  LevelText text = GetLevelText(12, "_Tutorial");
  EXPECT_EQ(text.Key, "level003_Tutorial12");
}

TEST(LevelTexts, ComicTextsTryTheirOwnSideThenEitherSideThenNothing) {
  CurrentLevelId = {12, 0};
  struct Case {
    std::vector<TableEntry> table;
    bool after;
    std::u16string text;
    const char* label;
  };
  // In the keys "b" marks the comic before the level and "e" the one after. A text for the wrong
  // side is never borrowed, and a missing comic text is empty instead of showing its key.
  const Case cases[] = {
      {{{"level012b_Comics1_pc", u"pc before"}, {"level012b_Comics1", u"before"}, {"level012_Comics1", u"either"}},
       false,
       u"pc before",
       "the platform text first"},
      {{{"level012b_Comics1", u"before"}, {"level012_Comics1", u"either"}}, false, u"before", "the comic before"},
      {{{"level012e_Comics1", u"after"}, {"level012b_Comics1", u"before"}}, true, u"after", "the comic after"},
      {{{"level012e_Comics1", u"after"}, {"level012_Comics1", u"either"}}, false, u"either", "either comic"},
      {{{"level012e_Comics1", u"after"}}, false, u"", "none for this side"},
      {{}, true, u"", "no comic texts"},
  };
  for (const Case& c : cases) {
    UseTable(c.table);
    EXPECT_EQ(GetComicsText(1, c.after), c.text) << c.label;
  }
}

}  // namespace
