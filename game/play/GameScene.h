#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/graphics/Point.h"
#include "engine/gui/BaseScene.h"
#include "game/field/FieldScene.h"
#include "game/field/MeterAnimation.h"
#include "game/play/FlyingBirds.h"
#include "game/play/HudLayout.h"
#include "game/state/InGameAction.h"

class Button;
class Field;
class ScoreControl;

// The scene a level is played in. Opening it starts the level CurrentLevel holds: one energy is
// taken, a new field becomes CurrentField and the boosters of the level's session take effect.
// Each frame it runs the field and the level clock; a level that ran out before its goal offers to
// continue, and a level won or lost moves on to the achievements, the level's end comic or the
// level's end. It draws the HUD around the field and turns touches into chains and into its
// buttons: pause, what the boosters do, and the in-game actions bought with gold. Closing it books
// the level's result. It is also what the field reports its meters, its fireball toggle and its
// spending to while a level runs. The one instance is GameSceneInstance (GameServices.h).
class GameScene : public BaseScene, public FieldScene {
 public:
  static constexpr const char* SceneLayout = "gamescene";
  static constexpr const char* GoalLayout = "levelgoal";
  static constexpr int ScoreDigitPlaces = 6;
  // Birds: the first after this long, then one a period (ms).
  static constexpr float FirstBirdMs = 1800.0f;
  static constexpr float BirdPeriodMs = 9000.0f;

  GameScene();

  void Open() override;
  void Close(bool returning) override;
  void Resume() override;
  void Deactivate() override;
  void Update() override;
  void Draw() override;
  void DrawBackground() override;
  void OnTouchDown(float x, float y) override;
  void OnTouchMove(float x, float y) override;
  void OnTouchUp(float x, float y) override;
  void OnTouchCancel() override;
  // Pauses the level: the pause dialog opens over it.
  bool OnBack() override;
  void Reload() override;
  // The window lost the focus: a chain being dragged is let go, then OnWindowDeactivated.
  void OnPause() override;
  // Pauses the level. A scene that plays levels by itself (the autotests) takes this as its own
  // pause request instead, so that no pause dialog can replay or leave the level under it.
  virtual void OnWindowDeactivated();
  void LoadLayout(bool skipTextures) override;
  void UnloadTextures() override;
  void CreateControls() override;

  void SetWildcardMeter(const MeterAnimation& meter) override;
  void SetFireballMeter(const MeterAnimation& meter) override;
  // Switches the add-fireball toggle off unless keep is that action.
  void ResetFireballButton(int keep) override;
  // Analytics of a purchase: the level, the value and the price's points (codes below 60 only).
  void LogSpending(int eventCode, int value, int price) override;

  // At the quit message: a level whose end has begun, shown or beneath one of its dialogs, is
  // closed as the pause dialog's map closes it, which books it and writes the saves; a level in
  // play stays unbooked.
  void CloseAtQuit();

  // The continue offer's purchase: with enough gold, a moves level gets more moves and a timed
  // level exactly the extra seconds, and the field plays on; otherwise the not-enough-money dialog
  // opens over the given scene and nothing changes.
  bool BuyExtraMovesOrTime(BaseScene& returnScene);

  // The level start after the field is in place: boosters, the field laid out and parsed, its
  // intro, the level's statistics, music, analytics, tutorial and birds.
  void StartLevelOnField();
  // One frame of play: the level clock (stopped while the level shows its start or end, or waits
  // on a tutorial step over cells), the field, the action buttons, the meters and the birds.
  void UpdatePlay();
  // Where the field stands, from the panels; the field's cells follow.
  void PlaceField();
  void PlaceActionButtons(bool create);
  // Where the action tutorial's arrows point: the buttons of the tutorial's actions.
  void SetArrowPoints();

  Button* PauseButton = nullptr;
  Button* BoosterInfoButton = nullptr;
  ScoreControl* ScoreDisplay = nullptr;
  std::array<Button*, InGameActionCount> ActionButtons{};
  std::array<Point, 3> StarPositions{};
  bool TutorialArrowAllowed = false;
  bool TutorialPanelSliding = false;
  bool StartSoundPending = false;
  MeterAnimation WildcardMeter;
  MeterAnimation FireballMeter;
  FlyingBirds Birds;
  // The layout's controls as the HUD draws them.
  HudLayout Layout() { return HudLayout(*this, ReportedControls); }

 protected:
  // The field a level opens on, made once the level's looks are ready.
  virtual std::unique_ptr<Field> NewField();

 private:
  void StartBirds();
  void OfferToContinue(Field& field);
  void HandOverAtLevelEnd(const Field& field);
  void PressActionButton(Field& field, int action);
  void ToggleFireball(Field& field);
  void ShowBoosterInfoButton();
  void ForgetButtons();
  void RebuildTutorialPointers(Field& field);
  void CreateButtons();
  void PlaceButtons();
  std::vector<Rect> ScorePlaces();

  // Controls the layout lacks that were logged already.
  std::set<std::string> ReportedControls;
  // From Open to Close: the level is still to be booked.
  bool LevelOpen = false;
};
