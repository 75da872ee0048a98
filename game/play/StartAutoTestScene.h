#pragma once

#include "engine/gui/BaseScene.h"

struct AutoTest;

// Between the runs of the automatic player: writes the report of a test whose runs are all done
// and moves on to the next, loads the level of the test being played with its textures and
// boosters, and hands over to the run. With no test left, or once a stop was asked for, the
// program quits. The one instance is StartAutoTestSceneInstance (GameServices.h).
class StartAutoTestScene : public BaseScene {
 public:
  void Open() override;
  void Update() override;

 private:
  // The test ready to play, loading its level; null when none is left or a stop was asked for.
  AutoTest* PrepareNextRun();
  bool LoadTestLevel(AutoTest& test);

  bool QuitPosted = false;
};

// The test being played; null when none is left.
AutoTest* CurrentAutoTest();
