#pragma once

#include "meta/menus/MenuScene.h"

class Button;

// The settings dialog over the map: sound, music, full screen and the custom cursor, each
// applied and saved at the press, and the button to the credits. One instance,
// SettingsSceneInstance.
class SettingsScene : public MenuScene {
 public:
  SettingsScene();

  void Resume() override;
  void Deactivate() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // Each toggle shows its setting's on or off images.
  void UpdateSoundButton();
  void UpdateMusicButton();
  void UpdateFullScreenButton();
  void UpdateCursorButton();

  Button* CloseButton = nullptr;
  Button* SoundButton = nullptr;
  Button* MusicButton = nullptr;
  Button* InfoButton = nullptr;
  Button* FullScreenButton = nullptr;
  Button* CursorButton = nullptr;

 private:
  void ShowSetting(Button* button, bool on, const char* onName, const char* offName);
  void ToggleSound();
  void ToggleMusic();
  void ToggleFullScreen();
  void ToggleCursor();
  void PlaceButtons();
  void AddButtons();
};
