/*
 * Keeps a dialog tied to the level beneath it, through drawing, closing and replaying. The level
 * is held in UnderlyingScene, or in LeftLevel while a replay is under way, and LevelBeneath hides
 * the difference. ReplayLevel moves it from one to the other, and CloseGameDialog later takes a
 * set LeftLevel as the sign to load the level's file again.
 */
#include "game/play/GameDialogScene.h"

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/state/GameTextures.h"

void GameDialogScene::Close(bool returning) { CloseGameDialog(returning); }

void GameDialogScene::CloseGameDialog(bool returning) {
  // Looked up before LeftLevel is cleared: in a replay UnderlyingScene is null, so afterwards the
  // level could no longer be found and closed.
  BaseScene* level = LevelBeneath();
  bool replay = LeftLevel != nullptr;
  LeftLevel = nullptr;
  if (!returning && level) level->Close(false);
  BaseScene::Close(returning);
  // Only once the level has booked the attempt it was left in may the record be read anew.
  if (replay) CurrentLevel.LoadLevel(LevelFileName(CurrentLevelId));
}

void GameDialogScene::Resume() { ResumeDialog(); }

void GameDialogScene::DrawBackground() {
  if (BaseScene* level = LevelBeneath()) DrawSceneBeneath(*level);
}

void GameDialogScene::LoadLayout(bool skipTextures) {
  BaseScene::LoadLayout(skipTextures);
  if (const GUIControl* mount = Layout().Find(MediumMount)) CenterOnMount(mount->GetCenter(), false);
}

void GameDialogScene::DrawDimmedPanel() {
  // Without this texture the level stays undimmed, but the panel is still drawn.
  if (GameTextures.TileLocked) {
    Graphics.BindTexture(GameTextures.TileLocked);
    Graphics.DrawFullScreen();
  }
  Layout().Draw(MediumMount);
}

void GameDialogScene::ReplayLevel() {
  // Without its underlying scene the switch to the level opens it instead of resuming it.
  LeftLevel = UnderlyingScene;
  UnderlyingScene = nullptr;
  if (!GameHandOvers->OpenLevelScene()) {
    // The switch was refused, so both pointers go back; a LeftLevel left set would make the next
    // close reload the level.
    UnderlyingScene = LeftLevel;
    LeftLevel = nullptr;
  }
}

BaseScene* GameDialogScene::LevelBeneath() const { return UnderlyingScene ? UnderlyingScene : LeftLevel; }

void GameDialogScene::PlaceButton(Button* button, const std::string& control) {
  const GUIControl* place = Layout().Find(control);
  if (!button || !place) return;
  button->CenterX = place->GetCenter().x;
  button->CenterY = place->GetCenter().y;
  button->Width = place->GetSize().x;
  button->Height = place->GetSize().y;
}
