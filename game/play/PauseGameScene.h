#pragma once

#include <string>
#include <vector>

#include "game/play/GameDialogScene.h"

class Button;

// The pause dialog over the level: play on, replay the level, go to the map, and the sound and
// music switches, which apply at once and are saved. Opened by the level's pause button and when
// the window loses the focus; the one instance is PauseGameSceneInstance (GameServices.h).
class PauseGameScene : public GameDialogScene {
 public:
  static constexpr const char* LayoutName = "pause";

  PauseGameScene();

  void Deactivate() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  // Back to the level.
  bool OnBack() override;
  void CreateControls() override;

  // The switches show on or off as the settings are.
  void UpdateSoundButton();
  void UpdateMusicButton();

  Button* PlayButton = nullptr;
  Button* ReplayButton = nullptr;
  Button* MapButton = nullptr;
  Button* SoundButton = nullptr;
  Button* MusicButton = nullptr;

 private:
  void CreateButtons();
  void PlaceButtons();
  // Replay and map leave the level, which is closed as left.
  void Replay(const std::vector<int>& standing);
  void GoToMap(const std::vector<int>& standing);
  void ToggleSound();
  void ToggleMusic();
  // A switch's pictures: those of the on control or the off control, with their lit forms.
  void ShowSwitch(Button* button, bool on, const std::string& onControl, const std::string& offControl);
};
