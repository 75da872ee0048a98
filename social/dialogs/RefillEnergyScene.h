#pragma once

#include <string>

#include "meta/menus/MenuScene.h"

// The energy dialog: the energy held, the time to the next free point, a button that fills the
// energy for gold and one that offers a video worth one point. It closes by itself once the energy
// is full, whatever filled it. Opened over the scene the player was in, which it does not draw.
// One instance, RefillEnergySceneInstance.
class RefillEnergyScene : public MenuScene {
 public:
  RefillEnergyScene();

  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // The string key of the header: out of energy at 0.
  static const char* HeaderKey();
  // Seconds until the running refill period adds a point; 0 while the timer is idle.
  static int SecondsToNextPoint();

  Button* CloseButton = nullptr;
  Button* BuyButton = nullptr;
  Button* VideoButton = nullptr;
  // Asks for energy from friends: never shown, as no friend service is attached.
  Button* AskFriendButton = nullptr;
  Button* AskFacebookButton = nullptr;
  Button* AskVKontakteButton = nullptr;

 private:
  void BuyRefill();
  void WatchVideo();
  void DrawEnergy();
  void DrawTimerLine();
  void DrawButtonTexts();
  Button** ButtonOf(const std::string& control);
};
