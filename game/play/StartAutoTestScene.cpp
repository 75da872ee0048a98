#include "game/play/StartAutoTestScene.h"

#include "engine/platform/DebugLog.h"
#include "engine/platform/RunGame.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/state/AutoTest.h"
#include "game/state/AutoTestReport.h"
#include "game/state/GameTextures.h"

AutoTest* CurrentAutoTest() {
  if (AutoTestIndex < 0 || AutoTestIndex >= static_cast<int>(AutoTests.size())) return nullptr;
  return &AutoTests[AutoTestIndex];
}

void StartAutoTestScene::Open() {
  BaseScene::Open();
  QuitPosted = false;
  PrepareNextRun();
}

AutoTest* StartAutoTestScene::PrepareNextRun() {
  // Every finished test is passed in one go, tests of no runs included.
  while (AutoTest* test = CurrentAutoTest()) {
    if (AutoTestStop || test->RunsDone >= test->Runs) {
      WriteAutoTestReport(*test);
      ++AutoTestIndex;
      if (AutoTestStop) return nullptr;
    } else if (LoadTestLevel(*test)) {
      return test;
    } else {
      ++AutoTestIndex;
    }
  }
  return nullptr;
}

bool StartAutoTestScene::LoadTestLevel(AutoTest& test) {
  std::string fileName = LevelFileName(test.Level);
  // A level that cannot be read would leave the previous one in place, played under this number.
  if (!CurrentLevel.LoadLevel(fileName)) {
    DebugLog("AutoTests: %s cannot be played; the test of level %d is skipped\n", fileName.c_str(), test.Level);
    return false;
  }
  CurrentLevelId = {test.Level, 0};
  // The runs of one test play one level: its textures stay from one run to the next.
  if (!HasLevelTextures(test.Level)) {
    UnloadLevelTextures();
    LoadLevelTextures(test.Level);
  }
  CurrentLevel.Session.Boosters = test.Boosters;
  return true;
}

void StartAutoTestScene::Update() {
  BaseScene::Update();
  if (CurrentAutoTest() && !AutoTestStop) {
    RunAutoTestSceneInstance.SwitchTo();
  } else if (!QuitPosted) {
    QuitPosted = true;
    QuitGame();
  }
}
