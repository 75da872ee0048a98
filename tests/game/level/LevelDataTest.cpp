// The level check: every level of the default data, read through the game's own readers, must be
// one the field can play. Runs in CI over data/.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/files/DescDocument.h"
#include "game/GameServices.h"
#include "game/level/Level.h"
#include "game/level/LevelNames.h"
#include "game/level/LevelPacks.h"
#include "tests/game/level/DataSources.h"

namespace {

// The keys a level must write because they would otherwise carry over from the level before.
const char* const CarriedKeys[] = {"SetName", "Mode", "Subset", "Random", "ChipsToCut", "BonusesToCut"};
// A cell code holding one of these letters must parse to a tile with an obstacle; CheckCell leaves
// a code without them out of its obstacle checks.
const char ObstacleLetters[] = "fgnhi";

// Each check appends lines to one stream and Problems returns the text, so a level with several
// problems reports them together. Some checks read the raw text and others the parsed Level,
// depending on whether the parsed object can still show the problem.
class LevelDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // ObstacleTypes and GameplaySettings are shared objects, not members. The obstacle checks look
    // types up in the first and CheckIndexKeys takes its table lengths from the second, so both
    // are filled before a level is checked.
    ObstacleTypes.ReadObstacleDescriptors(ReadDataSource("obstacles.desc"));
    GameplaySettings.Read(DescDocument(ReadDataSource("gameplay.desc")));
  }

  // Every problem of one level, one per line; empty when the level is sound.
  std::string Problems(const std::string& fileName) {
    std::ostringstream problems;
    std::string text = ReadDataSource(fileName);
    Level level;
    // A failed read adds a line but does not end the check, so the remaining checks still report
    // on whatever was read.
    if (!level.ReadLevelText(fileName, text)) problems << "does not read as a playable level\n";
    CheckCarriedKeys(text, problems);
    // This runs before CheckField, whose PrepareLevel call pads the target lists. Here the lengths
    // must still be the ones the file wrote.
    CheckDescription(level, problems);
    CheckIndexKeys(text, problems);
    CheckField(level, problems);
    CheckTutorial(level, problems);
    return problems.str();
  }

  // Works on the text because a Level holds some value for a key whether or not the file wrote it.
  // The Level in Problems is also new, so nothing has carried over into it that could show the
  // gap.
  static void CheckCarriedKeys(const std::string& text, std::ostringstream& problems) {
    DescDocument document(text);
    // A text without blocks is already reported by the failed read, and front() on an empty list
    // would be undefined.
    if (document.Blocks.empty()) return;
    // The block's body is parsed as a document of its own so that its keys can be looked up. Later
    // blocks are not looked at.
    DescDocument block(document.Blocks.front().Second);
    std::string value;
    for (const char* key : CarriedKeys) {
      if (!block.GetString(key, value)) problems << "leaves out " << key << ", which would carry over\n";
    }
  }

  static void CheckDescription(const Level& level, std::ostringstream& problems) {
    if (level.Subset.empty()) problems << "has no Subset\n";
    // Weights and colours are paired by position, so Random={2, 1, 1} needs a Subset of exactly
    // three.
    if (level.Random.size() != level.Subset.size()) problems << "has Random and Subset of different lengths\n";
    if (!level.HasUsableSpawnWeights()) problems << "has Random weights that draw no colour\n";
    // Equal sides mean both limits or neither. With FullMoves=20 and no time the sides are true
    // and false, which passes; adding FullTime=45 makes both true and is reported.
    if ((level.FullMoves > 0) == level.IsTimed()) problems << "must set either FullMoves or FullTime\n";
    // The comparison is strict, so two equal scores are reported, and so is a score the file
    // leaves out, because the reader sets it to 0.
    if (!(0 < level.CompleteScore && level.CompleteScore < level.SilverScore && level.SilverScore < level.GoldScore)) {
      problems << "has star scores that do not ascend from above 0\n";
    }
    // The range test relies on the goal constants being consecutive, with ScoreGoal the lowest and
    // MemoryGoal the highest.
    if (level.Mode < ScoreGoal || level.Mode > MemoryGoal) problems << "has an unknown Mode\n";
    if (level.ChipsToCut.size() > level.Subset.size()) problems << "has more ChipsToCut than colours\n";
    // The empty test comes first because a level may leave the list empty, and then there is no
    // element 0 to read.
    if (!level.BonusesToCut.empty() && level.BonusesToCut[0] != 0) problems << "sets a target for bonus slot 0\n";
    if (level.Mode == CollectGoal) {
      // A collect goal without a target above 0 counts as reached from the start, so one positive
      // entry in either list is required.
      bool anyTarget = std::any_of(level.ChipsToCut.begin(), level.ChipsToCut.end(), [](int t) { return t > 0; }) ||
                       std::any_of(level.BonusesToCut.begin(), level.BonusesToCut.end(), [](int t) { return t > 0; });
      if (!anyTarget) problems << "has nothing to collect\n";
    }
  }

  // Checks that each index key of the level picks an existing entry of the matching table in
  // GameplaySettings. Indexes start at 0, so a table of four values accepts 0 to 3.
  static void CheckIndexKeys(const std::string& text, std::ostringstream& problems) {
    DescDocument document(text);
    if (document.Blocks.empty()) return;
    DescDocument block(document.Blocks.front().Second);
    struct IndexKey {
      const char* Key;
      std::size_t Length;
    };
    // The lengths are taken at the time of the call, so they follow whatever gameplay.desc SetUp
    // has loaded.
    const IndexKey keys[] = {
        {"ScorePerWildcardIdx", GameplaySettings.ScorePerWildcard.Values.size()},
        {"LightningBonusIdx", GameplaySettings.LightningBonus.Values.size()},
        {"BombBonusIdx", GameplaySettings.BombBonus.Values.size()},
    };
    // A key the level does not write makes GetInt return false and passes. The range is tested
    // only for a value that was read.
    for (const IndexKey& key : keys) {
      int index = -1;
      // -1 switches the bonus off on purpose; other values must name an entry.
      if (block.GetInt(key.Key, index) && index != -1 && (index < 0 || index >= static_cast<int>(key.Length))) {
        problems << key.Key << " " << index << " names no entry of gameplay.desc\n";
      }
    }
  }

  void CheckField(Level& level, std::ostringstream& problems) {
    // The count is taken before PrepareLevel, which extends a short field to eight rows and would
    // hide the missing ones.
    if (level.Rows.size() != FieldRows) problems << "has " << level.Rows.size() << " field rows, not 8\n";
    level.PrepareLevel();
    // The second bound keeps surplus rows out of the cell checks; the row count above has already
    // reported them.
    for (std::size_t row = 0; row < level.Rows.size() && row < FieldRows; ++row) {
      std::istringstream codes(level.Rows[row]);
      std::string code;
      int column = 0;
      // The column goes up after each code that was read, so it ends as the number of codes in the
      // row. A ninth code is counted, giving 9, but not passed to CheckCell.
      for (; codes >> code; ++column) {
        if (column < FieldColumns) CheckCell(level, code, row, column, problems);
      }
      if (column != FieldColumns) problems << "row " << row << " has " << column << " codes, not 8\n";
    }
  }

  // Goes from the code's text to the tile parsed from it. The text shows what was asked for and
  // the tile what came of it, so an obstacle letter that yields no obstacle can be noticed.
  static void CheckCell(const Level& level, const std::string& code, std::size_t row, int column,
                        std::ostringstream& problems) {
    std::ostringstream where;
    where << "cell " << row << "," << column << " \"" << code << "\" ";
    // A dash stands for a place without a cell, so a code containing one is accepted with no
    // further checks.
    if (code.find('-') != std::string::npos) return;
    // Without one of these characters the code parses to no cell at all, and its layers or
    // obstacle are lost with it, as in "xf".
    if (code.find_first_of("ab0123456789") == std::string::npos) problems << where.str() << "has no chip letter\n";
    Tile tile;
    tile.Parse(code, level);
    // ChipKind is a position in the Subset counted from 0: with three colours 0 to 2 pass and 3 is
    // reported. Wildcards and empty cells have kinds of their own and are allowed.
    if (tile.ChipKind >= level.ColourCount() && tile.ChipKind != WildcardChip && tile.ChipKind != EmptyCell) {
      problems << where.str() << "names a colour outside the Subset\n";
    }
    if (code.find_first_of(ObstacleLetters) == std::string::npos) return;
    // The return is needed because the checks below follow the obstacle pointer, which is null
    // here.
    if (!tile.Obstacle) {
      problems << where.str() << "names an obstacle type obstacles.desc lacks\n";
      return;
    }
    const DescObstacle& type = *tile.Obstacle->Type;
    // The period is looked for in the text, as the letter m or t; obstacles of other types do not
    // need one.
    if (type.Type == DynamicObstacle && code.find_first_of("mt") == std::string::npos) {
      problems << where.str() << "gives its moving obstacle no period\n";
    }
    if (!type.CoversHitPoints(tile.Obstacle->HitPoints)) {
      problems << where.str() << "gives its obstacle more hit points than it has sprites for\n";
    }
  }

  // A step is a flat list of row and column pairs: {1, 0, 1, 1, 1, 2} names columns 0 to 2 of row
  // 1. Steps and animations follow the same rule, so one lambda checks both.
  static void CheckTutorial(const Level& level, std::ostringstream& problems) {
    auto inside = [](int row, int column) { return row >= 0 && row < FieldRows && column >= 0 && column < FieldColumns; };
    auto checkSteps = [&](const std::vector<std::vector<int>>& steps, const char* what) {
      for (std::size_t step = 0; step < steps.size(); ++step) {
        const std::vector<int>& cells = steps[step];
        // Steps are numbered from 1 in the file, hence the + 1 in the messages.
        if (cells.size() % 2 != 0) problems << what << " " << step + 1 << " has an odd number of values\n";
        // A step whose first cell lies outside is a text step; a cell step keeps every cell inside.
        if (cells.size() < 2 || !inside(cells[0], cells[1])) continue;
        // The bound i + 1 keeps an unpaired last value from being read past the end. With five
        // values the pairs at 0 and 2 are checked and the last value is skipped, having been
        // reported as odd above.
        for (std::size_t i = 0; i + 1 < cells.size(); i += 2) {
          if (!inside(cells[i], cells[i + 1])) problems << what << " " << step + 1 << " leaves the grid\n";
        }
      }
    };
    checkSteps(level.TutorialSteps, "Tutorial");
    checkSteps(level.TutorialAnimations, "TutorialAnimation");
  }
};

TEST_F(LevelDataTest, EveryLevelCanBePlayed) {
  std::vector<std::string> names = DataLevelFileNames();
  // The loop below would pass without checking anything on an empty list, so a minimum number of
  // files is required first.
  ASSERT_GE(names.size(), 30u);
  for (const std::string& name : names) EXPECT_EQ(Problems(name), "") << name;
}

TEST_F(LevelDataTest, LevelsAreNumberedFromOneWithoutGaps) {
  std::vector<std::string> names = DataLevelFileNames();
  // The names come sorted as text, which matches the order of their numbers while they all have
  // three digits; "level1000.lvl" would sort before "level101.lvl".
  for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], LevelFileName(static_cast<int>(i) + 1));
}

TEST_F(LevelDataTest, TheLevelsCoverEveryGoalLimitLayerObstacleAndBonus) {
  std::set<int> modes, layers, bonuses;
  std::set<std::string> obstacles;
  bool timed = false, moves = false, wildcards = false, tutorials = false, actions = false;
  for (const std::string& name : DataLevelFileNames()) {
    // A new Level for each file keeps carried-over keys of one level from counting as coverage by
    // the next.
    Level level;
    level.ReadLevelText(name, ReadDataSource(name));
    // PrepareLevel comes between reading and parsing because it extends the rows to the full
    // field.
    level.PrepareLevel();
    TileGrid grid;
    level.ParseField(grid);
    modes.insert(level.Mode);
    (level.IsTimed() ? timed : moves) = true;
    tutorials = tutorials || !level.TutorialSteps.empty();
    actions = actions || std::count(level.InGameActions.begin(), level.InGameActions.end(), true) > 0;
    for (const Tile& tile : grid) {
      layers.insert(tile.TileLayers);
      bonuses.insert(tile.BonusKind);
      wildcards = wildcards || tile.ChipKind == WildcardChip;
      if (tile.Obstacle) obstacles.insert(tile.Obstacle->Type->Name);
    }
  }
  // Comparing whole sets works in both directions: a mode that no level uses fails, and so does a
  // value outside the list. The same holds for the layers and obstacles below.
  EXPECT_EQ(modes, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(layers, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(obstacles, (std::set<std::string>{"static_a", "lock_a", "dynamic0_a", "dynamic1_a", "dynamic3_a"}));
  EXPECT_TRUE(bonuses.count(RowLineBonus) && bonuses.count(Bomb3x3Bonus)) << "line and area bonuses are placed";
  EXPECT_TRUE(timed && moves && wildcards && tutorials && actions);
}

}  // namespace

namespace {

TEST(ObstacleData, DefinesTheCellCodeTypesWithWhatTheyShowAndPlay) {
  std::string text = ReadDataSource("obstacles.desc");
  // The same text is used twice: the registry answers lookups by name, while the raw document
  // below lets every block be checked, including types not named in this test.
  ObstacleTypes.ReadObstacleDescriptors(text);
  DescDocument document(text);
  std::string sprite;
  for (const TextPair& block : document.Blocks) {
    DescDocument body(block.Second);
    // Either spelling of the key is enough, and the block's body is printed on failure because its
    // name is not read here.
    EXPECT_TRUE(body.GetString("Sprite", sprite) || body.GetString("Sprites", sprite)) << block.Second;
  }
  for (const char* name : {"static_a", "lock_a", "dynamic0_a", "dynamic1_a", "dynamic3_a"}) {
    const DescObstacle* type = ObstacleTypes.Find(name);
    // Stops the test before the null pointer is followed below.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_FALSE(type->HitSound.empty()) << name;
    EXPECT_FALSE(type->DieSound.empty()) << name;
    EXPECT_FALSE(type->DieFX.empty()) << name;
    if (type->Type == DynamicObstacle) {
      EXPECT_GT(type->MoveTime, 0) << name;
      EXPECT_FALSE(type->MoveSound.empty()) << name;
    }
    if (!type->Child.empty()) {
      // A child is stored by name, so the type it names must be registered as well.
      EXPECT_NE(ObstacleTypes.Find(type->Child), nullptr) << name << " leaves " << type->Child;
    }
  }
  EXPECT_EQ(ObstacleTypes.Find("lock_a")->Type, LockObstacle);
  EXPECT_EQ(ObstacleTypes.Find("static_a")->Type, StaticObstacle);
}

}  // namespace

namespace {

TEST(LevelPackData, SixStagesListEveryLevelInOrder) {
  LevelPackList packs;
  packs.ReadLevelPacks(ReadDataSource("levelpacks.desc"));
  // The loop below reads entries 0 to 5, so fewer than six packs must stop the test here.
  ASSERT_GE(packs.Packs.size(), 6u);
  for (int stage = 1; stage <= 6; ++stage) {
    EXPECT_EQ(packs.Packs[stage - 1].Name, "stage0" + std::to_string(stage));
  }
  std::vector<std::string> listed;
  for (const LevelPack& pack : packs.Packs) {
    EXPECT_FALSE(pack.Levels.empty()) << pack.Name;
    for (const LevelEntry& level : pack.Levels) {
      // The expected number is one more than the levels listed so far over all packs. If the first
      // pack holds 10 levels, the second must start at 11.
      EXPECT_EQ(level.Id, static_cast<int>(listed.size()) + 1) << pack.Name << ": level numbers run on without gaps";
      listed.push_back(LevelFileName(level.Id));
    }
  }
  EXPECT_EQ(listed, DataLevelFileNames()) << "every pack level has a file and every file a pack";
}

}  // namespace
