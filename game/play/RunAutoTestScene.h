#pragma once

#include "engine/graphics/Color.h"
#include "game/play/GameScene.h"

struct AutoTest;

// One run of an automatic test: the in-level scene on a field that plays itself, without
// tutorials, the goal panel or the offer to continue. When the level is won or lost it hands back
// to StartAutoTestScene; closing it adds the run's row to the test's report and books nothing
// else (no progress, scores, gold or statistics). The pause button and the loss of the window's
// focus ask the sequence to stop after this run instead of pausing. The one instance is
// RunAutoTestSceneInstance (GameServices.h).
class RunAutoTestScene : public GameScene {
 public:
  static constexpr int CaptionFont = 3;
  static constexpr float CaptionHeightInTiles = 0.5f;
  static constexpr Color CaptionColor{0.96f, 0.93f, 0.86f, 1.0f};
  static constexpr Color CaptionShade{0.08f, 0.08f, 0.16f, 0.8f};
  // The shade behind the caption reaches this far past its ends in all, in ems (half of it above
  // and below its line).
  static constexpr float CaptionShadeRoomInEm = 0.6f;

  void Open() override;
  void Close(bool returning) override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void OnPause() override;

 protected:
  // A field that plays itself, choosing its hints from the share of the test's best chains.
  std::unique_ptr<Field> NewField() override;

 private:
  void PlayWithoutTutorials();
  void DrawCaption();
};

// The row of the run that just ended (the current level and CurrentField) added to the test.
void AppendAutoTestRow(AutoTest& test);
