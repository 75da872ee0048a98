#pragma once

#include <array>

#include "game/level/LevelId.h"
#include "meta/road/FriendsOnLevelScene.h"

class Button;

// The results of the level just ended (the finished CurrentField tells won from failed): the level
// number with its complete or failed line, a win or lose picture, the stars lighting up one after
// another with their effects and sounds and then fireworks, the score, the gold leaving the level
// paid and the gold panel. Close leads to the map, replay to the booster selection of the same
// level, and next (after a win) to the map with the avatar walking on to the next level. The one
// instance is LevelEndSceneInstance (MetaServices.h). Times are milliseconds.
class LevelEndScene : public FriendsOnLevelScene {
 public:
  // The star sequence after a win: the first step after FirstStepMs, then a step every StepMs;
  // a star lights LightBeforeStepMs before the step after its effect; fireworks every
  // FireworksMs once every star was shown.
  static constexpr float FirstStepMs = 240;
  static constexpr float StepMs = 1300;
  static constexpr float LightBeforeStepMs = 300;
  static constexpr float FireworksMs = 2000;
  static constexpr float MenuMusicDelayMs = 2500;
  static constexpr int StarCount = 3;

  LevelEndScene();

  void Open() override;
  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // Whether the finished field was won, and the stars its score earned (0 after a failure).
  bool IsWon() const;
  int StarsEarned() const;

  Button* CloseButton = nullptr;
  Button* ReplayButton = nullptr;
  // Only after a won level.
  Button* NextButton = nullptr;
  float StarTimer = StepMs;
  std::array<bool, StarCount> StarLit{};
  int StarsShown = 0;
  // The level after the one played; Id -1 when there is none.
  LevelId NextLevel;

 private:
  void OpenWon();
  void OpenFailed();
  LevelId FindNextLevel() const;
  void UpdateStarSequence();
  void StarStep();
  void DrawHeader();
  void DrawPicture();
  void DrawStars();
  void DrawScoreAndReward();
  void PressNext();
};
