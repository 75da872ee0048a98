#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/level/DescObstacle.h"
#include "tests/game/field/RecordingFieldHooks.h"
#include "tests/game/level/TestObstacles.h"
#include "tests/game/state/RecordingHooks.h"

// A field with a chip in every cell and no chain of three anywhere.
inline const std::vector<std::string> FullField(8, "1 2 3 4 5 6 1 2");

// Small fields written as a level writes its field rows: eight short lines of cell codes. The
// fixture builds CurrentField from them on a six-colour score level and draws the field back in
// the same codes, so a test compares pictures. In an expected picture "*" stands for any colour.
class FieldFixture : public testing::Test {
 protected:
  static constexpr int PointsPerChip = 100;

  void SetUp() override {
    RegisterCellCodeObstacles();
    CurrentLevel.Subset = {"1", "2", "3", "4", "5", "6"};
    CurrentLevel.Random = {1, 1, 1, 1, 1, 1};
    CurrentLevel.Mode = ScoreGoal;
    CurrentLevel.FullMoves = 20;
    CurrentLevel.CompleteScore = 100000;
    CurrentLevel.SilverScore = 200000;
    CurrentLevel.GoldScore = 300000;
    GameplaySettings.ScorePerTile.Values = {PointsPerChip};
    GameplaySettings.SelectedTilesMultiplier = {1.0f};
  }

  // The level's rows become the field; the level's counters start as at a level start.
  Field& Build(const std::vector<std::string>& rows) {
    CurrentLevel.Rows = rows;
    CurrentLevel.PrepareLevel();
    CurrentField = std::make_unique<Field>();
    CurrentField->ParseLevel();
    CurrentLevel.ResetLevel();
    CurrentLevel.StartLevelOnField(CurrentField->Grid);
    return *CurrentField;
  }

  Field& field() { return *CurrentField; }

  static Point Centre(Cell cell) { return CurrentField->At(cell).Position; }

  // Press on the first cell, drag through the others and let go.
  static void Drag(const std::vector<Cell>& cells) {
    Field& played = *CurrentField;
    played.OnTouchDown(Centre(cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i) played.OnTouchMove(Centre(cells[i]));
    played.Dragging = false;
    played.Release();
  }

  // Marks the cells as a chain and releases it, as the automatic player does.
  static void ReleaseChain(const std::vector<Cell>& cells) {
    for (Cell cell : cells) CurrentField->At(cell).Mark = ChainMark;
    CurrentField->Head = cells.back();
    CurrentField->Release();
  }

  // Runs the field for a while in frames of the given length, landing bonus flights.
  void Run(float totalMs, float frameMs = 16.0f) {
    for (float done = 0.0f; done < totalMs; done += frameMs) {
      field().Update(frameMs);
      effects.Advance(frameMs);
    }
  }

  static std::string CellCode(const Tile& tile) {
    if (!tile.IsCell() && !tile.Obstacle) return "-";
    std::string code;
    if (tile.ChipKind == WildcardChip) {
      code = "a";
    } else if (tile.ChipKind == EmptyCell) {
      code = "b";
    } else if (tile.ChipKind >= 0 && tile.ChipKind < 9) {
      code = std::string(1, static_cast<char>('1' + tile.ChipKind));
    } else if (tile.ChipKind != NoCell) {
      code = "?";
    }
    if (tile.BonusKind >= 1 && tile.BonusKind <= 8) code += "jklmpqrs"[tile.BonusKind - 1];
    if (tile.TileLayers >= 1 && tile.TileLayers <= 3) code += "yxw"[tile.TileLayers - 1];
    if (tile.Obstacle) code += ObstacleLetter(tile.Obstacle->Type->Name) + std::to_string(tile.Obstacle->HitPoints);
    return code;
  }

  static std::string Picture(const Field& drawn) {
    std::string picture;
    for (int row = 0; row < FieldRows; ++row) {
      for (int column = 0; column < FieldColumns; ++column) {
        if (column) picture += ' ';
        picture += CellCode(drawn.At({row, column}));
      }
      picture += '\n';
    }
    return picture;
  }

  // The expected rows in the picture's spacing; "*" takes the drawn colour of its cell.
  static std::string Expected(const std::vector<std::string>& rows, const Field& drawn) {
    std::string picture;
    for (int row = 0; row < FieldRows; ++row) {
      std::istringstream codes(row < static_cast<int>(rows.size()) ? rows[row] : "");
      for (int column = 0; column < FieldColumns; ++column) {
        std::string code = NextCode(codes);
        std::string drawnCode = CellCode(drawn.At({row, column}));
        if (code[0] == '*' && !drawnCode.empty() && drawnCode[0] >= '1' && drawnCode[0] <= '9') code[0] = drawnCode[0];
        if (column) picture += ' ';
        picture += code;
      }
      picture += '\n';
    }
    return picture;
  }

  void ExpectField(const std::vector<std::string>& rows) {
    EXPECT_EQ(Expected(rows, field()), Picture(field())) << "expected the first picture, the field is the second";
  }

  RecordingFieldEffects effects;
  RecordingFieldAssets assets;
  RecordingFieldScene scene;
  RecordingPresentation presentation;
  RecordingStatistics statistics;

 private:
  // The next code of an expected row; the cells a short row leaves out are no cells.
  static std::string NextCode(std::istringstream& codes) {
    std::string code;
    if (codes >> code) return code;
    return std::string(1, '-');
  }

  static std::string ObstacleLetter(const std::string& typeName) {
    if (typeName == "static_a") return "f";
    if (typeName == "lock_a") return "g";
    if (typeName == "dynamic0_a") return "n";
    if (typeName == "dynamic1_a") return "h";
    if (typeName == "dynamic3_a") return "i";
    return "?";
  }
};
