/*
 * Runs a level as a scene: Open installs a field and starts it, Update advances it through
 * UpdatePlay and then acts on the state it reached, and Close books the result. Touches go to the
 * GUI registry first and then to the field, where they become chains or button presses. Covered
 * marks the level as lying beneath a dialog, and decides whether controls are created or merely
 * moved and on which layer tutorial pointers are drawn. The button pointers belong to the registry
 * and are dropped whenever it is emptied. Reload repeats the placing of controls, field and
 * pointers for a new screen size.
 */
#include "game/play/GameScene.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/EngineServices.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/GUIRegistry.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/field/FieldDrawing.h"
#include "game/play/ComposedBoard.h"
#include "game/field/FieldMarks.h"
#include "game/field/InGameActions.h"
#include "game/field/LevelEnd.h"
#include "game/field/TutorialSteps.h"
#include "game/play/ActionSlots.h"
#include "game/play/GameFXHost.h"
#include "game/play/GameHud.h"
#include "game/play/IntroPanels.h"
#include "game/play/LevelBookkeeping.h"
#include "game/play/LevelStanding.h"
#include "game/play/LevelStart.h"
#include "game/play/ScoreControl.h"
#include "game/play/TopEffects.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/AnalyticsValues.h"
#include "game/state/BonusTextures.h"
#include "game/state/GameTextures.h"
#include "game/state/ResourceKind.h"
#include "game/state/Resources.h"
#include "game/state/SoundCues.h"
#include "game/state/TutorialCursorSprites.h"

namespace {

constexpr const char* PauseControl = "pause";
constexpr const char* PauseHighlight = "pause_hl";
constexpr const char* BoosterInfoButtonControl = "booster_info_button";
constexpr const char* BoosterInfoButtonHighlight = "booster_info_button_hl";
constexpr const char* ScorePlacePrefix = "rect_score";
constexpr float MsPerSecond = 1000.0f;
// The end of a level for want of chains, and the spending events of the continue offer.
constexpr int NoMovesFailedEvent = 20;
constexpr int SpendingEvent = 23;
constexpr int ExtraMovesOrTimeEvent = 28;
// Analytics codes from here on are not the hub's.
constexpr int FirstDroppedCode = 60;
// The not-enough-money dialog's reason for in-game action i is this plus i.
constexpr int ActionReasonBase = 17;
// Tutorial pointers sit under a dialog that covers the level, over the HUD otherwise.
constexpr int CoveredPointerLayer = 4;
constexpr int PointerLayer = TopEffectLayer;

bool TakesChains(const Field& field) { return field.State == Play || field.State == Tutorial; }

// From the continue offer on, OnTouchUp ignores the scene's buttons, so no pause or paid action
// can start while the level is ending.
bool ShowsLevelEnd(const Field& field) {
  switch (field.State) {
    case ContinueOffer:
    case WinPause:
    case Won:
    case FailPause:
    case Failed:
      return true;
    default:
      return false;
  }
}

// States not listed run the clock, among them ContinueOffer, WinPause and FailPause, so Elapsed
// can pass FullTime before extra time is bought.
bool LevelClockRuns(const Field& field) {
  switch (field.State) {
    case Intro:
    case ShowGoal:
    case Countdown:
    case Won:
    case Failed:
      return false;
    case Tutorial:
      return !IsCellStep(field);
    default:
      return true;
  }
}

// Stops at zero: 10 ms left and a frame of 16 ms give 0, not -6.
void CountDown(MeterAnimation& meter) { meter.TimeLeft = std::max(0.0f, meter.TimeLeft - FrameDeltaMs); }

}  // namespace

GameScene::GameScene() { LayoutNames = {SceneLayout, GoalLayout}; }

// Level start.

void GameScene::Open() {
  LevelOpen = true;
  GameFieldScene = this;
  GameHudAnchors = &InLevelHudAnchors;
  // The controls are created here, before the new field is installed. StartLevelOnField therefore
  // places the field and sets the arrow points once more for the new one.
  Resume();
  SpendLevelEnergy();
  PrepareLevelLooks();
  InstallField(NewField());
  StartLevelOnField();
}

std::unique_ptr<Field> GameScene::NewField() { return std::make_unique<Field>(); }

void GameScene::StartLevelOnField() {
  // CurrentField is dereferenced without a test, so a field has to be installed before this is
  // called.
  Field& field = *CurrentField;
  ApplySessionBoosters();
  PlaceField();
  field.ParseLevel();
  field.StartLevel();
  ResetLevelStatistics();
  // A rise the last level was left in stood still under its dialog; it is no part of this one.
  WildcardMeter = {};
  FireballMeter = {};
  TutorialPanelSliding = false;
  StartSoundPending = true;
  TutorialArrowAllowed = true;
  SetArrowPoints();
  StartGameplayMusic();
  LogLevelStart();
  SetActionTutorial(field);
  StartBirds();
  GameOffers->OnLevelAttempt(CurrentLevelId.Id);
}

void GameScene::StartBirds() {
  Birds.Timer = FirstBirdMs;
  Birds.Period = BirdPeriodMs;
  // On a screen taller than wide the birds keep to the band between the two mounts; otherwise,
  // also on a square one, they have the full height.
  if (Graphics.ScreenHeight > Graphics.ScreenWidth) {
    Birds.Top = Layout().RectOf("mount_up").bottom;
    Birds.Bottom = Layout().RectOf("mount_down").top;
  } else {
    Birds.Top = 0;
    Birds.Bottom = Graphics.ScreenHeight;
  }
}

// Leaving.

void GameScene::Close(bool returning) {
  // The level is left for good, also when a dialog it asked for was replaced by the hand-over
  // after its end: its HUD goes with it rather than staying frozen over the next scene.
  Covered = false;
  // CloseAtQuit tests this flag, so a level closed here is not booked a second time at the quit
  // message, even if CurrentField still points to its field.
  LevelOpen = false;
  BaseScene::Close(returning);
  LevelBoard.Release();
  if (CurrentField) BookLevelEnd(*CurrentField);
  TutorialArrowAllowed = false;
  TutorialPanelSliding = false;
}

void GameScene::CloseAtQuit() {
  if (LevelOpen && CurrentField && HasLevelEndBegun(*CurrentField)) Close(false);
}

void GameScene::Resume() {
  // Covered has to be cleared before Reload: while it is set, CreateControls would move buttons
  // instead of creating them, and the tutorial pointers would go to the layer under a dialog.
  Covered = false;
  Reload();
  ShowBoosterInfoButton();
  // Set after Reload, because CreateControls creates nothing once this flag is true.
  ControlsCreated = true;
  BaseScene::Resume();
}

void GameScene::Deactivate() {
  ControlsCreated = false;
  // Under a dialog the HUD stays on screen, dimmed beneath it, and comes back as it was.
  if (FreezeUnderDialog()) return;
  GUIRegistryInstance.DeleteAll();
  // DeleteAll destroyed the elements these pointers refer to. Clearing them prevents dangling
  // access, and a null PauseButton is also what lets CreateControls build a new set on return.
  ForgetButtons();
  Birds.Clear();
}

bool GameScene::OnBack() {
  // Raised before the dialog is asked for, so that whatever runs while it opens finds the level
  // covered already, and lowered again if nothing opened. The other dialogs of this scene are
  // opened by the same pattern.
  Covered = true;
  if (!GameHandOvers->OpenPauseDialog(*this)) Covered = false;
  return true;
}

void GameScene::OnPause() {
  OnTouchCancel();
  OnWindowDeactivated();
}

void GameScene::OnWindowDeactivated() { OnBack(); }

// Per frame.

void GameScene::Update() {
  BaseScene::Update();
  if (!CurrentField) return;
  Field& field = *CurrentField;
  UpdatePlay();
  // Both tests read the state after UpdatePlay, so an end reached in this frame is acted on in
  // this frame.
  if (field.State == ContinueOffer) OfferToContinue(field);
  if (field.State == Won || field.State == Failed) HandOverAtLevelEnd(field);
}

void GameScene::UpdatePlay() {
  Field& field = *CurrentField;
  // Elapsed is in seconds while frames are in milliseconds: a frame of 16 ms adds 0.016. It is
  // advanced before the field's update, which thus sees this frame's time included.
  if (LevelClockRuns(field)) CurrentLevel.Elapsed += FrameDeltaMs / MsPerSecond;
  field.Update(FrameDeltaMs);
  // Entries of ActionButtons are null for buttons that do not exist, for instance after
  // ForgetButtons, hence the test before each use.
  if (Button* detonate = ActionButtons[ActionDetonate]) detonate->Visible = HasAnyBonus(field);
  if (Button* fireball = ActionButtons[ActionAddFireball]) {
    fireball->Visible = field.ActionTutorialStep != ActionTutorialDetonateStep;
  }
  CountDown(WildcardMeter);
  CountDown(FireballMeter);
  Birds.Update();
}

void GameScene::OfferToContinue(Field& field) {
  Covered = true;
  if (GameHandOvers->OpenContinueDialog(*this)) return;
  // Without the dialog in the game the offer is declined at once, as when the player gives up.
  Covered = false;
  field.SetState(FailPause);
}

void GameScene::HandOverAtLevelEnd(const Field& field) {
  // Sent before the hand-over, while the field and CurrentLevelId still describe the level that
  // was lost.
  if (field.NoMovesFailed) SendAnalyticsValues(NoMovesFailedEvent, LevelStandingValues(field, CurrentLevelId.Id));
  GameHandOvers->OpenSceneAfterLevel();
}

// Drawing.

void GameScene::DrawBackground() {
  if (!CurrentField) return;
  LevelBoard.Draw(*CurrentField, Birds);
  DrawFieldPieces(*CurrentField);
}

void GameScene::Draw() {
  if (!CurrentField) return;
  const Field& field = *CurrentField;
  // Drawn over the field and before the HUD, so the HUD and the panels that follow lie on top of
  // it.
  if (field.State == ShowGoal && GameTextures.TileLocked) {
    Graphics.BindTexture(GameTextures.TileLocked);
    Graphics.DrawFullScreen();
  }
  HudLayout hud = Layout();
  DrawHud(hud, field, WildcardMeter, FireballMeter, StarPositions);
  // The level's start sounds only when its first frame shows the intro.
  if (StartSoundPending && field.State == Intro) {
    PlaySoundCue(LevelStartCue);
  } else {
    DrawLevelPanels(*this, hud, field);
  }
  // Cleared whatever the first frame showed: a level whose first drawn frame is not the intro
  // starts without the sound.
  StartSoundPending = false;
  // Under a dialog the level's top effects are dimmed with the rest of it.
  if (LevelDrawnBeneathDialog()) DrawFXLayer(TopEffectLayer);
}

// Touches.

void GameScene::OnTouchDown(float x, float y) {
  GUIRegistryInstance.TouchDown(x, y);
  if (!CurrentField) return;
  Field& field = *CurrentField;
  field.OnTouchDown({x, y});
  // The state is read after the field has handled the touch. Clearing TutorialArrowAllowed also
  // keeps a later Reload from setting the tutorial panel sliding again.
  if (field.State == Tutorial && !IsCellStep(field)) {
    TutorialArrowAllowed = false;
    GameFieldEffects->RemoveTutorialPointers();
  }
}

void GameScene::OnTouchMove(float x, float y) {
  GUIRegistryInstance.TouchMove(x, y);
  if (CurrentField && TakesChains(*CurrentField) && CurrentField->Dragging) CurrentField->OnTouchMove({x, y});
}

void GameScene::OnTouchUp(float x, float y) {
  // The registry is told of the release even without a field or at the level's end; only the
  // reaction to the element is held back below.
  GUIElement* element = GUIRegistryInstance.TouchUp(x, y);
  if (!CurrentField) return;
  Field& field = *CurrentField;
  if (element && !ShowsLevelEnd(field)) {
    if (element == PauseButton) {
      OnBack();
    } else if (element == BoosterInfoButton) {
      Covered = true;
      if (!GameHandOvers->OpenBoosterInformation(*this, {})) Covered = false;
    } else {
      for (int action = 0; action < InGameActionCount; ++action) {
        // The element is not null here, so an empty entry of ActionButtons cannot match it.
        if (element == ActionButtons[action]) PressActionButton(field, action);
      }
    }
  }
  if (TakesChains(field) && field.Dragging) {
    // Cleared before Release, so that what the finished chain sets off no longer finds a drag in
    // progress.
    field.Dragging = false;
    field.Release();
  }
}

void GameScene::OnTouchCancel() {
  if (!CurrentField || !TakesChains(*CurrentField) || !CurrentField->Dragging) return;
  Field& field = *CurrentField;
  // The chain is dropped rather than played: its marks and selection quads go, and Release is not
  // called.
  field.Dragging = false;
  ClearMarks(field);
  field.SelectionQuads.clear();
}

void GameScene::PressActionButton(Field& field, int action) {
  // An action without a price counts as costing 0, so it passes the gold test and the branches
  // below decide what becomes of it. Gold equal to the price is enough.
  int price = ActionPrice(field, action).value_or(0);
  if (GetResource(GoldResource) < price) {
    // The purchase changes nothing, and a fireball waiting for its target is withdrawn. The level
    // stays beneath the dialog with its HUD dimmed, as under the pause dialog.
    Covered = true;
    if (!GameHandOvers->OpenNotEnoughMoney(*this, true, ActionReasonBase + action)) Covered = false;
    ResetFireballButton(ActionNone);
    field.PendingAction = ActionNone;
    return;
  }
  if (action == ActionAddFireball) {
    ToggleFireball(field);
  } else if (CanApplyAction(field, action, Cell::None())) {
    field.PendingAction = ActionNone;
    if (ApplyAction(field, action, Cell::None())) AnswerWithoutSwitch();
    ResetFireballButton(ActionNone);
  }
}

void GameScene::ToggleFireball(Field& field) {
  Button* toggle = ActionButtons[ActionAddFireball];
  // Highlighted is taken as the state after the press: on means the fireball now waits for a
  // target, off means it was withdrawn. The button exists, since the caller matched it with the
  // touched element.
  if (toggle->Highlighted) {
    field.PendingAction = ActionAddFireball;
    CheckPendingAction(field);
    ResetFireballButton(ActionAddFireball);
  } else if (field.ActionTutorialStep == ActionTutorialFireballStep ||
             field.ActionTutorialStep == ActionTutorialTargetStep) {
    // The tutorial's fireball cannot be taken back.
    toggle->Highlighted = true;
  } else {
    field.PendingAction = ActionNone;
  }
}

bool GameScene::BuyExtraMovesOrTime(BaseScene& returnScene) {
  const GameplaySettingsTable& settings = GameplaySettings;
  bool timed = CurrentLevel.IsTimed();
  int price = timed ? settings.ExtraTimeLevelFailedPrice : settings.ExtraMovesLevelFailedPrice;
  // Tested before anything is changed, so a refused purchase leaves the level, the session and the
  // gold as they were.
  if (GetResource(GoldResource) < price) {
    GameHandOvers->OpenNotEnoughMoney(returnScene, true, NoMoneyReason);
    return false;
  }
  if (timed) {
    // Time counted beyond the limit is cut off first. With a limit of 60 s, 60.4 s elapsed and 15
    // s bought, this gives 60 of 75, so exactly 15 s remain.
    CurrentLevel.Elapsed = CurrentLevel.FullTime;
    CurrentLevel.FullTime += static_cast<float>(settings.ExtraTimeValue);
  } else {
    CurrentLevel.FullMoves += settings.ExtraMovesValue;
  }
  ++CurrentLevel.Session.BuyExtraTime[0];
  if (CurrentField) {
    CurrentField->NoMoveCount = false;
    CurrentField->SetState(Play);
  }
  SpendResource(GoldResource, price);
  // The value tells the purchases apart, 1 for time and 0 for moves. Codes 23 and 28 are both
  // below 60, so both events get past the filter in LogSpending.
  LogSpending(SpendingEvent, timed ? 1 : 0, price);
  LogSpending(ExtraMovesOrTimeEvent, timed ? 1 : 0, price);
  return true;
}

// What the field reports.

void GameScene::SetWildcardMeter(const MeterAnimation& meter) { WildcardMeter = meter; }

void GameScene::SetFireballMeter(const MeterAnimation& meter) { FireballMeter = meter; }

void GameScene::ResetFireballButton(int keep) {
  if (keep != ActionAddFireball && ActionButtons[ActionAddFireball]) ActionButtons[ActionAddFireball]->Highlighted = false;
}

void GameScene::LogSpending(int eventCode, int value, int price) {
  if (eventCode >= FirstDroppedCode) return;
  // A price of zero or less is reported as 0 points without asking GoldPoints.
  SendAnalyticsValues(eventCode, {CurrentLevelId.Id, value, price > 0 ? GoldPoints(price) : 0});
}

// Layout and controls.

void GameScene::Reload() {
  LoadLayout(false);
  LoadLayout(false);
  CreateControls();
  if (UnderlyingScene) UnderlyingScene->Reload();
  if (!CurrentField) return;
  // A new screen size may have brought the atlases of another tile size: the cells' places are
  // then those in the new chip picture, so the old one, drawn with them, would show cut stones.
  LoadChipAndObstacleAtlases();
  Field& field = *CurrentField;
  // The origin comes first because the cells are positioned from it, and the tutorial pointers
  // come last because they refer to places that have just moved.
  PlaceField();
  field.SetTilePositions();
  RebuildTutorialPointers(field);
}

void GameScene::RebuildTutorialPointers(Field& field) {
  if (field.State == Tutorial || IsActionTutorialRunning(field)) {
    // The old pointers are removed before the step is shown again, or each Reload would add
    // another set.
    GameFieldEffects->RemoveTutorialPointers();
    ShowTutorialStep(field);
  }
  if (TutorialArrowAllowed && (field.State == Tutorial || IsActionTutorialWaiting(field))) TutorialPanelSliding = true;
  // Chosen after the step has been shown again, so that newly made pointers get the layer as well
  // as any kept from before.
  int layer = Covered ? CoveredPointerLayer : PointerLayer;
  if (GameFXHostInstance.TutorialPointer) GameFXHostInstance.TutorialPointer->Layer = layer;
  for (FXBase* pointer : GameFXHostInstance.TutorialButtonPointers) pointer->Layer = layer;
}

void GameScene::LoadLayout(bool skipTextures) {
  BaseScene::LoadLayout(skipTextures);
  // Repeated at every load, since the layout is read afresh each time.
  MoveBottomPanelDown(*this);
}

void GameScene::UnloadTextures() {
  BaseScene::UnloadTextures();
  if (Texture* background = LevelBackground(CurrentLevelId.Id)) TextureManagerInstance.DeleteTextureIfUploaded(background);
  UnloadBonusTextures();
  UnloadBoosterAndActionTextures();
  UnloadTutorialCursorTextures();
  // The tutorial's animations and pointers go together with the cursor textures unloaded above.
  if (CurrentField) CurrentField->TutorialAnimations.clear();
  GameFieldEffects->RemoveTutorialPointers();
}

void GameScene::CreateControls() {
  // Any one of these is enough to move the buttons instead of creating them. PauseButton covers a
  // return from a dialog that left the HUD frozen: ControlsCreated is false then, but the old
  // buttons still exist and a second set must not be added.
  if (ControlsCreated || Covered || PauseButton) {
    // Also beneath a dialog, where the frozen buttons are drawn: they follow a new screen size.
    PlaceButtons();
  } else if (!IsCoveredByCurrent()) {
    CreateButtons();
  }
  // Needed after both branches, because the points are copied from the buttons' centres.
  SetArrowPoints();
}

void GameScene::CreateButtons() {
  // The registry takes ownership; the scene keeps plain pointers that are valid until DeleteAll.
  PauseButton = GUIRegistryInstance.Add(CreateButton(PauseControl, PauseHighlight));
  BoosterInfoButton = GUIRegistryInstance.Add(CreateButton(BoosterInfoButtonControl, BoosterInfoButtonHighlight));
  ScoreDisplay = GUIRegistryInstance.Add(std::make_unique<ScoreControl>(ScorePlaces()));
  PlaceActionButtons(true);
}

void GameScene::PlaceButtons() {
  auto place = [this](Button* button, const char* name) {
    const GUIControl* control = Layout().Find(name);
    // A button that was not created, or that the layout has no control for, is left where it is.
    if (!button || !control) return;
    button->CenterX = control->GetCenter().x;
    button->CenterY = control->GetCenter().y;
    button->Width = control->GetSize().x;
    button->Height = control->GetSize().y;
  };
  place(PauseButton, PauseControl);
  place(BoosterInfoButton, BoosterInfoButtonControl);
  if (ScoreDisplay) ScoreDisplay->SetPlaces(ScorePlaces());
  PlaceActionButtons(false);
}

std::vector<Rect> GameScene::ScorePlaces() {
  std::vector<Rect> places;
  for (int place = 0; place < ScoreDigitPlaces; ++place) {
    std::string name = ScorePlacePrefix + std::to_string(place);
    // Missing places are skipped, so the list can be shorter than six and its indices can shift:
    // without rect_score2, rect_score3 becomes the third entry.
    if (Layout().Has(name)) places.push_back(Layout().RectOf(name));
  }
  return places;
}

void GameScene::PlaceField() {
  HudLayout hud = Layout();
  if (CurrentField) CurrentField->Origin = FieldOrigin(hud, TileSize);
}

void GameScene::PlaceActionButtons(bool create) {
  // Buttons can be made before there is a field, as Resume does during Open; downward gravity is
  // assumed then.
  int gravity = CurrentField ? CurrentField->Gravity : GravityDown;
  HudLayout hud = Layout();
  ::PlaceActionButtons(hud, gravity, ActionButtons, create);
}

void GameScene::SetArrowPoints() {
  if (!CurrentField || CurrentLevel.InGameActionTutorial.empty()) return;
  std::vector<Point>& points = CurrentField->ArrowPoints;
  points.clear();
  for (int action : CurrentLevel.InGameActionTutorial) {
    // The range is tested before the array is indexed. Changing gravity is left without a button
    // here and takes the fallback below.
    Button* button = action >= 0 && action < InGameActionCount && action != ActionChangeGravity ? ActionButtons[action] : nullptr;
    if (button) {
      points.push_back({button->CenterX, button->CenterY});
    } else {
      // Every tutorial action gets a point, so points and actions keep the same indices. One
      // without a button repeats the point before it, or gets (0, 0) when it is the first.
      points.push_back(points.empty() ? Point{} : points.back());
    }
  }
}

void GameScene::ShowBoosterInfoButton() {
  if (!BoosterInfoButton) return;
  bool lasting = std::any_of(CurrentLevel.Session.Boosters.begin(), CurrentLevel.Session.Boosters.end(), IsLastingBooster);
  // Shown when there is something to explain: an action on offer, or a booster of this session
  // that lasts.
  BoosterInfoButton->Visible = !OfferedActions().empty() || lasting;
}

void GameScene::ForgetButtons() {
  PauseButton = nullptr;
  BoosterInfoButton = nullptr;
  ScoreDisplay = nullptr;
  ActionButtons.fill(nullptr);
}
