#pragma once

#include "meta/menus/MenuScene.h"

// The dialog that says the gold or coins for a purchase are missing: what was to be bought (a
// booster or an in-game action with its description, else the guide's picture) and a message; its
// only button closes it. Opened over the scene that tried to buy, which stays beneath. One
// instance, NotEnoughMoneySceneInstance.
class NotEnoughMoneyScene : public MenuScene {
 public:
  // Reason codes: a booster id, or an in-game action plus FirstActionReason; anything else names
  // nothing specific.
  static constexpr int FirstBoosterReason = 1;
  static constexpr int LastBoosterReason = 16;
  static constexpr int FirstActionReason = 17;
  static constexpr int LastActionReason = 22;
  // The in-game action that has no description: its reason shows the picture too.
  static constexpr int UndescribedActionReason = 18;

  NotEnoughMoneyScene();

  void Resume() override;
  void Deactivate() override;
  void Draw() override;
  void DrawBackground() override;
  void OnTouchUp(float x, float y) override;
  bool OnBack() override;
  void LoadLayout(bool skipTextures) override;
  void CreateControls() override;

  // The string key of the header the dialog shows.
  const char* HeaderKey() const { return IsGold ? "notenough_gold" : "notenough_coins"; }

  // The missing currency is gold, else coins. Set by the opener.
  bool IsGold = true;
  // Set by the opener; back to 0 whenever the dialog goes, so an opener that sets none gets the
  // picture.
  int Reason = 0;
  Button* CloseButton = nullptr;

 private:
  void DrawHeader();
  void DrawItem();
  void DrawPicture();
  void DrawMessage();
};
