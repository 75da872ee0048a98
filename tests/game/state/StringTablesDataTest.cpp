// The default string tables must hold every key the game looks up: checked over the built runtime
// data folder, read as the start-up reads the tables.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/level/Level.h"
#include "game/level/LevelNames.h"
#include "game/state/BoosterTextKeys.h"
#include "game/state/LevelTexts.h"
#include "game/state/PraiseText.h"
#include "tests/game/level/DataSources.h"
#include "tests/game/state/RuntimeData.h"
#include "tests/support/WholeFile.h"

namespace {

const char* const StringTables[] = {"strings.txt", "achievements.txt", "tutorial.txt", "boosters.txt", "comics.txt"};

// The keys the level's panels and dialogs look up: the window title, the HUD, the goal and
// countdown panels, the continue and pause dialogs.
const char* const SceneKeys[] = {
    "credits", "moves", "target", "price0", "outofmoves", "outoftime", "progress", "continuecommon", "paused",
    "levelgoal_mode0", "levelgoal_mode1", "levelgoal_mode2", "levelgoal_mode3", "levelgoal_mode4",
    "levelgoal_condition_time", "levelgoal_condition_moves", "startcountdown1_time", "startcountdown1_memory",
};
// Where the game's code lives; its lookups by a literal key are found in the sources.
const char* const SourceFolders[] = {"engine", "game", "meta", "social", "app"};
// A tutorial panel shows up to this many lines at its full size.
constexpr int TutorialPanelLines = 4;

std::filesystem::path RepositoryRoot() { return std::filesystem::path(GLOWSTONETREK_SOURCE_DATA_DIR).parent_path(); }

// The literal keys of a text's lookups: a call's name, "(", blanks and a quoted key.
void AddLiteralKeys(const std::string& text, const std::string& call, std::set<std::string>& keys) {
  for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
    std::size_t open = text.find_first_not_of(" \t\n", at + call.size());
    if (open == std::string::npos || text[open] != '"') continue;
    std::size_t close = text.find('"', open + 1);
    if (close != std::string::npos) keys.insert(text.substr(open + 1, close - open - 1));
  }
}

// Every key a source file hands to the string table as a literal.
std::set<std::string> SourceLookupKeys() {
  std::set<std::string> keys;
  for (const char* folder : SourceFolders) {
    std::filesystem::path root = RepositoryRoot() / folder;
    if (!std::filesystem::exists(root)) continue;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
      std::string text = ReadWholeFile(entry.path());
      for (const char* call : {"GetText(", "GetPlatformText("}) AddLiteralKeys(text, call, keys);
    }
  }
  return keys;
}

// Every praise key a chain can earn, over lengths and scores past the highest thresholds.
std::set<std::string> PraiseKeys() {
  std::set<std::string> keys;
  for (int length = 0; length <= 20; ++length) {
    for (int score = 0; score <= 6000; score += 50) {
      for (const std::string& key : PraiseTextKeys(length, score)) keys.insert(key);
    }
  }
  return keys;
}

class StringTablesDataTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* table : StringTables) LocalizationInstance.LoadFile(table);
  }

  static bool Has(const std::string& key) { return LocalizationInstance.GetText(key) != WidenString(key); }

  static void ExpectKeys(const std::set<std::string>& keys, const char* what) {
    for (const std::string& key : keys) {
      EXPECT_TRUE(Has(key)) << what << ": " << key << " is missing";
      EXPECT_FALSE(LocalizationInstance.GetText(key).empty()) << what << ": " << key << " is empty";
    }
  }

  RuntimeData Data;
};

TEST_F(StringTablesDataTest, TheLevelScenesFindTheirTexts) {
  ExpectKeys(std::set<std::string>(std::begin(SceneKeys), std::end(SceneKeys)), "scene");
  ExpectKeys(SourceLookupKeys(), "looked up in the sources");
  EXPECT_NE(LocalizationInstance.GetText("levelgoal_mode0").find(u"%i"), std::u16string::npos)
      << "the score goal shows the target score";
  EXPECT_NE(LocalizationInstance.GetText("levelgoal_condition_moves").find(u"%i"), std::u16string::npos)
      << "the moves condition shows the moves left";
}

TEST_F(StringTablesDataTest, EveryPraiseBoosterAndActionHasItsTexts) {
  EXPECT_EQ(PraiseKeys().size(), 10u);
  ExpectKeys(PraiseKeys(), "praise");
  std::set<std::string> boosterKeys(BoosterNameKeys.begin(), BoosterNameKeys.end());
  boosterKeys.insert(BoosterDescKeys.begin(), BoosterDescKeys.end());
  boosterKeys.insert(InGameActionNameKeys.begin(), InGameActionNameKeys.end());
  boosterKeys.insert(InGameActionDescKeys.begin(), InGameActionDescKeys.end());
  EXPECT_EQ(boosterKeys.size(), 46u);
  ExpectKeys(boosterKeys, "boosters");
}

TEST_F(StringTablesDataTest, EveryTutorialStepOfEveryLevelHasAShortText) {
  int steps = 0;
  for (const std::string& fileName : DataLevelFileNames()) {
    Level level;
    level.ReadLevelText(fileName, ReadDataSource(fileName));
    CurrentLevelId = ParseLevelFileName(fileName);
    for (int step = 1; step <= static_cast<int>(level.TutorialSteps.size()); ++step, ++steps) {
      LevelText text = GetLevelText(step, "_Tutorial");
      EXPECT_TRUE(Has(text.Key)) << text.Key << " is missing";
      EXPECT_LE(CountLines(text.Text), TutorialPanelLines) << text.Key;
    }
  }
  EXPECT_EQ(steps, 13) << "the tutorial steps of levels 1, 2, 3, 5, 6, 7 and 10";
}

}  // namespace
