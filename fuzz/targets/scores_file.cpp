#include "fuzz/FuzzGame.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/SaveReadBack.h"
#include "game/GameServices.h"

namespace {

void Load() { LevelScoreTable.LoadScores(ScoreTable::FileName); }
void Save() { LevelScoreTable.SaveScores(ScoreTable::FileName); }

}  // namespace

// "scores.txt" (plain text; the game keeps it scrambled) read at start-up, and its save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzGame::Start();
  FuzzGame::PutUserFile(ScoreTable::FileName, FuzzGame::AsText(data, size), true);
  FuzzGame::Mount();
  Load();
  CheckSaveReadsBack(ScoreTable::FileName, Load, Save);
  return 0;
}
