/*
 * Runs one level of an automatic test and records how it went. Opening builds on the normal level
 * start, with a self-playing field supplied through NewField, and then strips the tutorials from
 * it. Each update advances play until the field is won or lost and then switches to the start
 * scene of the tests. Closing appends a report row and counts the run, for which CurrentLevel and
 * CurrentField must still hold the run's final state. The pause button and back only raise
 * AutoTestStop; the run itself plays on.
 */
#include "game/play/RunAutoTestScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/AutoPlayField.h"
#include "game/field/EarnedBonuses.h"
#include "game/play/StartAutoTestScene.h"
#include "game/state/AutoTest.h"
#include "game/state/AutoTestReport.h"

void AppendAutoTestRow(AutoTest& test) {
  AutoTestRun run;
  run.Boosters = CurrentLevel.Session.Boosters;
  run.MovesUsed = CurrentLevel.MovesUsed;
  run.Elapsed = CurrentLevel.Elapsed;
  run.Score = CurrentLevel.Score;
  // Shuffles, goal progress and chain histograms come from the field; without one they keep the
  // defaults of the row, which is added all the same.
  if (CurrentField) {
    run.ShuffleCount = CurrentField->ShuffleCount;
    run.GoalProgress = CurrentLevel.GoalProgress(CurrentField->Grid);
    CurrentField->GetChainHistograms(run.UniqueHist, run.TotalHist);
  }
  test.ReportLines.push_back(AutoTestReportRow(run));
}

// The base has to open first: it sets up the field that PlayWithoutTutorials dereferences
// unchecked. The test's end bonus setting is written last so that it overrides what the level
// start left.
void RunAutoTestScene::Open() {
  GameScene::Open();
  PlayWithoutTutorials();
  if (const AutoTest* test = CurrentAutoTest()) CurrentLevel.AddEndLevelBonus = test->AddEndLevelBonus;
}

std::unique_ptr<Field> RunAutoTestScene::NewField() {
  auto field = std::make_unique<AutoPlayField>();
  if (const AutoTest* test = CurrentAutoTest()) field->HintPoolPercent = test->GoodHintsPctg;
  return field;
}

// Undoes the tutorial state the normal start may have set, including free actions, and removes the
// pointers already on screen.
void RunAutoTestScene::PlayWithoutTutorials() {
  Field& field = *CurrentField;
  field.TutorialSteps.clear();
  field.TutorialAnimations.clear();
  field.TutorialStep = 0;
  field.FreeActions = false;
  field.ActionTutorialStep = Field::DefaultActionTutorialStep;
  GameFieldEffects->RemoveTutorialPointers();
}

void RunAutoTestScene::Close(bool returning) {
  // This calls the base scene directly and passes over GameScene's own closing, so that a test run
  // isn't booked like a player's level.
  BaseScene::Close(returning);
  AutoTest* test = CurrentAutoTest();
  if (!test) return;
  AppendAutoTestRow(*test);
  ++test->RunsDone;
}

void RunAutoTestScene::Update() {
  // GameScene's update is passed over as well; UpdatePlay is called here instead. The state is
  // checked after it, so a level that ends in this frame is left in the same frame.
  BaseScene::Update();
  if (!CurrentField) return;
  UpdatePlay();
  if (CurrentField->State == Won || CurrentField->State == Failed) StartAutoTestSceneInstance.SwitchTo();
}

void RunAutoTestScene::Draw() {
  GameScene::Draw();
  DrawCaption();
}

void RunAutoTestScene::DrawCaption() {
  const AutoTest* test = CurrentAutoTest();
  if (!test || !CurrentField) return;
  FontManager& fonts = *FontManagerPtr;
  fonts.SelectFont(CaptionFont);
  const Font* font = fonts.CurrentFont();
  if (!font || font->PixelSize() <= 0) return;
  // Indices count from zero and the caption from one: index 0 of 3 tests with 4 of 10 runs done
  // reads "Test 1/3 Run 5/10".
  std::string caption = "Test " + std::to_string(AutoTestIndex + 1) + "/" + std::to_string(AutoTests.size()) +
                        " Run " + std::to_string(test->RunsDone + 1) + "/" + std::to_string(test->Runs);
  std::u16string text = WidenString(caption);
  Rect field = FieldRect(*CurrentField);
  // With tiles of 80 the caption is 40 high, a font of 32 pixels is scaled by 1.25, and the shade
  // is 24 wider and 12 higher than the text.
  float height = CaptionHeightInTiles * TileSize;
  float scale = height / static_cast<float>(font->PixelSize());
  float width = 0;
  float lineHeight = 0;
  fonts.MeasureText(scale, text, width, lineHeight);
  Point shade{width + CaptionShadeRoomInEm * height, lineHeight + CaptionShadeRoomInEm * height / 2};
  // Where the field reaches the screen's bottom, the caption is lifted to stay whole on it.
  Point at{(field.left + field.right) / 2,
           std::min(field.bottom - TileBorderWidth / 2, Graphics.ScreenHeight - shade.y / 2)};
  // The ground around the field is light in places and dark in others: the caption has its own.
  Graphics.BindTexture(nullptr);
  Graphics.DrawQuadCentered(at, shade, WholeImage, CaptionShade);
  fonts.SetColor(CaptionColor);
  fonts.DrawText(scale, text, at, true, true);
}

void RunAutoTestScene::OnTouchUp(float x, float y) {
  GUIElement* element = GUIRegistryInstance.TouchUp(x, y);
  // The check for an element keeps a touch that hit nothing from matching a PauseButton that is
  // null.
  if (element && element == PauseButton) AutoTestStop = true;
  if (!CurrentField) return;
  Field& field = *CurrentField;
  // A drag is ended only while the field accepts play; the flag is cleared before Release runs.
  if ((field.State == Play || field.State == Tutorial) && field.Dragging) {
    field.Dragging = false;
    field.Release();
  }
}

bool RunAutoTestScene::OnBack() {
  // A pause would open the pause dialog, whose buttons leave the run without its report.
  AutoTestStop = true;
  return true;
}

void RunAutoTestScene::OnPause() {
  OnTouchCancel();
  OnBack();
}
