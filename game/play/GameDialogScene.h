#pragma once

#include <set>
#include <string>

#include "engine/gui/BaseScene.h"
#include "game/play/HudLayout.h"

// A dialog over the level being played: the offer to continue and the pause dialog. The level
// stays beneath, covered and drawn first, dimmed by the dialog. Going back to it resumes it;
// leaving for any other scene closes the level too, which books it as left.
class GameDialogScene : public BaseScene {
 public:
  static constexpr const char* MediumMount = "common_mount_medium";

  // CloseGameDialog.
  void Close(bool returning) override;
  void Resume() override;
  void DrawBackground() override;
  // The layout with the dialog's panel in the middle of the screen.
  void LoadLayout(bool skipTextures) override;

  // When not returning to the level, the level is closed first (its controls, the dialog's among
  // them, are deleted with it); then the scene's own close.
  void CloseGameDialog(bool returning);

  HudLayout Layout() { return HudLayout(*this, ReportedControls); }

 protected:
  // The level dimmed, then the dialog's panel.
  void DrawDimmedPanel();
  // Leaves the level for the same level started afresh, when no scene before it is in the game.
  void ReplayLevel();
  // The level the dialog lies over, also while it is being left for itself.
  BaseScene* LevelBeneath() const;
  // A layout control's centre and size given to a button, which keeps its pictures.
  void PlaceButton(Button* button, const std::string& control);

 private:
  // The level is being left for itself: closed and started again from its file.
  BaseScene* LeftLevel = nullptr;
  std::set<std::string> ReportedControls;
};
