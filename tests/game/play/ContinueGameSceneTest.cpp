/*
 * Plays through the offer to continue a level that ran out of moves or time. OfferToContinue uses
 * up the level's limit and sets the field's state, which opens the dialog over the level. From
 * there clicks either pay 100 gold and return to Play, or give up and pass through FailPause to
 * Failed. With too little gold a third scene opens on top, so several tests check how the three
 * stacked scenes share drawing, buttons and cleanup. The field's state changes with the click,
 * while the scene switch needs the frames run after it.
 */
#include "game/play/ContinueGameScene.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/graphics/Texture.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/ScreenMode.h"
#include "engine/text/TextDrawnHook.h"
#include "game/state/ResourceKind.h"
#include "social/SocialServices.h"
#include "tests/game/play/GameSceneFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

// Playing on costs 100 gold by default, for 5 more moves or 20 more seconds.

class ContinueGameSceneTest : public GameSceneFixture {
 protected:
  // The level ran out of moves (or time) with this score, and the offer is open over it.
  void OfferToContinue(int level, int score) {
    // The score is set after the start, and the limit is used up by the measure the level counts
    // in: elapsed time for a timed level, moves for the others.
    StartLevel(level);
    CurrentLevel.Score = score;
    if (CurrentLevel.IsTimed()) {
      CurrentLevel.Elapsed = CurrentLevel.FullTime;
    } else {
      CurrentLevel.MovesUsed = CurrentLevel.FullMoves;
    }
    field().SetState(ContinueOffer);
    Frames(200);
    ASSERT_EQ(&ContinueGameSceneInstance, CurrentScene);
  }

  // Goes through the window at the button's centre rather than calling its handler, so the button
  // must really be in place and taking touches.
  static void Click(const Button& button) { ClickThroughWindow(button.CenterX, button.CenterY); }

  // A dialog's veil, not the locked cells' picture the field draws with the same texture.
  static bool CoversTheScreen(const RecordingRenderer::Draw& draw) {
    // The bounds start reversed, so a draw without corners does not count as covering. Only the
    // width is compared, which is enough to tell a veil from a single cell.
    float left = Graphics.ScreenWidth;
    float right = 0;
    for (const Vertex& corner : draw.Vertices) {
      left = std::min(left, corner.x);
      right = std::max(right, corner.x);
    }
    return left <= 0 && right >= Graphics.ScreenWidth;
  }
};

TEST_F(ContinueGameSceneTest, OpensOverTheLevelWithItsSoundAndButtons) {
  OfferToContinue(MovesLevel, 1000);
  EXPECT_TRUE(GameSceneInstance.Covered);
  EXPECT_EQ(&GameSceneInstance, ContinueGameSceneInstance.UnderlyingScene);
  ASSERT_FALSE(Sound->SamplePlays.empty());
  std::vector<std::uint8_t> file = FileSystemInstance.TakeFileBytes("scene_out_of_moves.ogg");
  ASSERT_FALSE(file.empty());
  // Compares the bytes of the last sample played with the sound file itself. The comparison sits
  // inside EXPECT_TRUE, so a mismatch does not print the whole file.
  EXPECT_TRUE(std::string(file.begin(), file.end()) == Sound->PlayedSampleBytes().back()) << "the out-of-moves sound";
  ASSERT_NE(nullptr, ContinueGameSceneInstance.CloseButton);
  ASSERT_NE(nullptr, ContinueGameSceneInstance.PlayButton);
  EXPECT_EQ("button_play_moves.png", ContinueGameSceneInstance.PlayButton->NormalTexture->Name);
}

TEST_F(ContinueGameSceneTest, TheOfferShowsTheGoldThePlayerHasOnTheResourceBar) {
  // Loaded before the offer opens, so that its texts can be drawn and reach the hook.
  FontManagerPtr->LoadFonts(ListIn("fonts.desc", "Fonts"));
  OfferToContinue(MovesLevel, 1000);
  // Set while the dialog is already open, so the bar must show the present amount and not the one
  // at opening.
  Settings.Money[GoldResource] = 345;
  std::vector<std::u16string> texts;
  TextDrawnHook = [&](const std::u16string& text, int, const Color&) { texts.push_back(text); };
  Renderer->Draws.clear();
  Draw();
  // The hook holds a reference to the local list, so it must be removed before this test ends.
  TextDrawnHook = nullptr;
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(u"345", texts.back()) << "the gold, over everything the dialog draws";
  const GUIControl* bar = ContinueGameSceneInstance.FindControl("res_mount");
  ASSERT_NE(nullptr, bar);
  Rect place = bar->GetRect();
  // Recognises the bar's plate by its first corner, which must lie exactly at the control's top
  // left.
  auto overTheBar = [&](const RecordingRenderer::Draw& draw) {
    return !draw.Vertices.empty() && draw.Vertices[0].x == place.left && draw.Vertices[0].y == place.top;
  };
  bool barDrawn = std::any_of(Renderer->Draws.begin(), Renderer->Draws.end(), overTheBar);
  EXPECT_TRUE(barDrawn) << "its plate";
}

TEST_F(ContinueGameSceneTest, ATimedLevelOffersTimeAtTheMovesButtonsPlace) {
  OfferToContinue(TimedLevel, 1000);
  const Button* play = ContinueGameSceneInstance.PlayButton;
  ASSERT_NE(nullptr, play);
  EXPECT_EQ("button_play_time.png", play->NormalTexture->Name);
  // The layout has one place for both kinds of button; the timed one differs in its picture.
  Point place = ContinueGameSceneInstance.FindControl("button_play_moves")->GetCenter();
  EXPECT_FLOAT_EQ(place.x, play->CenterX);
  EXPECT_FLOAT_EQ(place.y, play->CenterY);
}

// The second reported value is the score as a percentage of the goal: 6320 of 8000 is 79 and 6400
// is 80. Further events add up as the level came nearer: none at 79, the first at 80, a second by
// 87 and four by 95. They are expected in this order, after the values.
TEST_F(ContinueGameSceneTest, GivingUpReportsHowNearTheGoalTheLevelCame) {
  struct Case {
    int Level;
    int Score;
    std::vector<std::string> Events;
  };
  const Case cases[] = {
      {MovesLevel, 6320, {"values 16 {1, 79, 100}"}},
      {MovesLevel, 6400, {"values 16 {1, 80, 100}", "event 13 1 0"}},
      {MovesLevel, 6960, {"values 16 {1, 87, 100}", "event 13 1 0", "event 12 1 0"}},
      {MovesLevel, 7600,
       {"values 16 {1, 95, 100}", "event 13 1 0", "event 12 1 0", "event 11 1 0", "event 10 1 0"}},
      {TimedLevel, 0, {"values 17 {5, 0, 100}"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Score);
    OfferToContinue(c.Level, c.Score);
    // Starts recording after the offer is open, so the list holds what giving up reports and
    // nothing from the level's start.
    RecordingAnalytics analytics;
    Click(*ContinueGameSceneInstance.CloseButton);
    EXPECT_EQ(c.Events, analytics.Events);
    EXPECT_EQ(FailPause, field().State);
    EXPECT_FLOAT_EQ(1300, field().StateTimer);
    Frames(200);
    EXPECT_EQ(&GameSceneInstance, CurrentScene) << "back to the level, which plays out the failure";
    // The failure pause lasts 1300 ms, so a limit of 2000 leaves room for it to end.
    EXPECT_TRUE(RunUntil(Failed, 2000));
    Restart();
  }
}

TEST_F(ContinueGameSceneTest, GoldBuysMoreMovesAndTheLevelPlaysOn) {
  OfferToContinue(MovesLevel, 1000);
  Settings.Money[GoldResource] = 150;
  Click(*ContinueGameSceneInstance.PlayButton);
  // 150 less the price of 100. The level's 12 moves become 12 + 5 = 17, and the field is back in
  // Play before the scene has closed.
  EXPECT_EQ(50, Settings.Money[GoldResource]);
  EXPECT_EQ(17, CurrentLevel.FullMoves);
  EXPECT_EQ(Play, field().State);
  Frames(200);
  EXPECT_EQ(&GameSceneInstance, CurrentScene);
  EXPECT_FALSE(GameSceneInstance.Covered);
}

// No frame runs between the two clicks, so the dialog is still there when the second arrives. The
// first answer must stand: one payment leaves 1000 - 100 = 900 gold and 17 moves, and giving up
// first leaves all the gold and the 12 moves.
TEST_F(ContinueGameSceneTest, TwoClicksInOneFrameAnswerTheOfferOnce) {
  enum Answer { PlayOn, GiveUp };
  struct Case {
    const char* Label;
    Answer First;
    Answer Second;
    int Gold;
    int Moves;
    FieldState State;
  } cases[] = {
      {"a double click on playing on", PlayOn, PlayOn, 900, 17, Play},
      {"giving up after paying", PlayOn, GiveUp, 900, 17, Play},
      {"paying after giving up", GiveUp, PlayOn, 1000, 12, FailPause},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    OfferToContinue(MovesLevel, 1000);
    Settings.Money[GoldResource] = 1000;
    // Both buttons are looked up before the first click and used after it, so they must outlive
    // the answer until a frame has run.
    const Button& first = c.First == PlayOn ? *ContinueGameSceneInstance.PlayButton : *ContinueGameSceneInstance.CloseButton;
    const Button& second = c.Second == PlayOn ? *ContinueGameSceneInstance.PlayButton : *ContinueGameSceneInstance.CloseButton;
    Click(first);
    // Taken between the clicks: the first may save, but the second must leave the files as they
    // are.
    std::map<std::string, std::string> saves = User.Files();
    Click(second);
    EXPECT_EQ(saves, User.Files());
    EXPECT_EQ(c.Gold, Settings.Money[GoldResource]);
    EXPECT_EQ(c.Moves, CurrentLevel.FullMoves);
    EXPECT_EQ(c.State, field().State);
  }
}

TEST_F(ContinueGameSceneTest, TooLittleGoldKeepsTheOfferOpen) {
  OfferToContinue(MovesLevel, 1000);
  // One short of the price, the closest amount that must still be refused.
  Settings.Money[GoldResource] = 99;
  Click(*ContinueGameSceneInstance.PlayButton);
  Frames(200);
  EXPECT_EQ(99, Settings.Money[GoldResource]);
  EXPECT_EQ(12, CurrentLevel.FullMoves);
  EXPECT_EQ(ContinueOffer, field().State);
  EXPECT_EQ(&NotEnoughMoneySceneInstance, CurrentScene) << "the shortfall is explained over the offer";
  EXPECT_EQ(&ContinueGameSceneInstance, NotEnoughMoneySceneInstance.UnderlyingScene);
}

TEST_F(ContinueGameSceneTest, UnderNotEnoughGoldTheLevelAndTheOfferAreEachDrawnWholeAndDimmedOnceMore) {
  OfferToContinue(MovesLevel, 1000);
  // The number of elements while the offer is open, compared again after the dialog closes to
  // catch buttons made a second time.
  std::size_t open = GUIRegistryInstance.Elements.size();
  Settings.Money[GoldResource] = 0;
  Click(*ContinueGameSceneInstance.PlayButton);
  Frames(200);
  ASSERT_EQ(&NotEnoughMoneySceneInstance, CurrentScene);
  ASSERT_NE(nullptr, GameSceneInstance.PauseButton);
  // Clearing just before one Draw makes an index in Draws a depth: a later draw lies over an
  // earlier one.
  Renderer->ClearLog();
  Draw();
  std::vector<std::size_t> veils;
  std::vector<std::size_t> pause;
  std::vector<std::size_t> playOn;
  std::string pauseImage = GameSceneInstance.PauseButton->NormalTexture->Name;
  for (std::size_t at = 0; at < Renderer->Draws.size(); ++at) {
    const std::string& texture = Renderer->Draws[at].TextureName;
    // The texture name alone is not enough, since locked cells on the field use the same picture.
    if (texture == "tilelocked.png" && CoversTheScreen(Renderer->Draws[at])) veils.push_back(at);
    if (texture == pauseImage) pause.push_back(at);
    if (texture == "button_play_moves.png") playOn.push_back(at);
  }
  ASSERT_EQ(2u, veils.size()) << "the offer's veil, then the dialog's";
  ASSERT_EQ(1u, pause.size()) << "the level's pause button, once";
  EXPECT_LT(pause[0], veils[0]) << "beneath both veils, as the rest of the level";
  ASSERT_EQ(1u, playOn.size()) << "the offer's play-on button, once: it keeps its buttons beneath the dialog";
  EXPECT_GT(playOn[0], veils[0]) << "over the offer's veil";
  EXPECT_LT(playOn[0], veils[1]) << "beneath the dialog's";
  // Going back must return to the same offer, not a new one: its buttons stay as they were and are
  // thawed.
  NotEnoughMoneySceneInstance.OnBack();
  Frames(200);
  ASSERT_EQ(&ContinueGameSceneInstance, CurrentScene);
  EXPECT_EQ(open, GUIRegistryInstance.Elements.size()) << "the same buttons, none made twice";
  EXPECT_EQ(0, ContinueGameSceneInstance.PlayButton->Frozen) << "back over the offer its buttons take touches again";
  // Exactly the price, to show that the offer still works after the refusal and that the last coin
  // may be spent.
  Settings.Money[GoldResource] = 100;
  Click(*ContinueGameSceneInstance.PlayButton);
  EXPECT_EQ(0, Settings.Money[GoldResource]);
  EXPECT_EQ(Play, field().State);
}

// The dialog over the offer switches elsewhere, as its shop button would: the offer and the level
// beneath it are left with it, and none of their buttons stays behind over the next scene.
TEST_F(ContinueGameSceneTest, NotEnoughGoldLeftForTheMapLeavesNothingOfTheOfferOrTheLevelOnScreen) {
  OfferToContinue(MovesLevel, 1000);
  // The name is kept now because the pause button is gone by the time the map is drawn.
  std::string pauseImage = GameSceneInstance.PauseButton->NormalTexture->Name;
  Settings.Money[GoldResource] = 0;
  Click(*ContinueGameSceneInstance.PlayButton);
  Frames(200);
  ASSERT_EQ(&NotEnoughMoneySceneInstance, CurrentScene);
  // Leaves from the topmost scene, so both scenes beneath have to be closed without ever becoming
  // current again.
  ASSERT_TRUE(GameHandOvers->OpenMapScene());
  Frames(200);
  ASSERT_EQ(&MapSceneInstance, CurrentScene);
  Renderer->ClearLog();
  Draw();
  for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
    EXPECT_NE("button_play_moves.png", draw.TextureName) << "the offer's play-on button";
    EXPECT_NE(pauseImage, draw.TextureName) << "the level's pause button";
  }
  // The pointers must be cleared along with the buttons, or the closed scenes would keep pointing
  // at deleted ones.
  EXPECT_EQ(nullptr, ContinueGameSceneInstance.PlayButton);
  EXPECT_EQ(nullptr, GameSceneInstance.PauseButton) << "the level closed, as any way out of it closes it";
  EXPECT_FALSE(GameSceneInstance.Covered);
}

TEST_F(ContinueGameSceneTest, AWindowResizedUnderNotEnoughGoldMovesTheButtonsBeneathWithTheirPanels) {
  OfferToContinue(MovesLevel, 1000);
  Settings.Money[GoldResource] = 0;
  Click(*ContinueGameSceneInstance.PlayButton);
  Frames(200);
  ASSERT_EQ(&NotEnoughMoneySceneInstance, CurrentScene);
  Renderer->Width = 1280;
  Renderer->Height = 720;
  // Runs while the two scenes holding the buttons are covered, so the reload must reach scenes
  // below the current one as well.
  ReloadForDisplayChange();
  struct Case {
    const char* Label;
    BaseScene& Scene;
    const Button* Shown;
    const char* Control;
  };
  // Built after the reload, so the pointers are the buttons in use now even if the reload made new
  // ones. Each is compared with the control in its own scene's layout at the new size.
  const Case cases[] = {
      {"the offer's play-on button", ContinueGameSceneInstance, ContinueGameSceneInstance.PlayButton, "button_play_moves"},
      {"the level's pause button", GameSceneInstance, GameSceneInstance.PauseButton, "pause"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    ASSERT_NE(nullptr, c.Shown);
    const GUIControl* place = c.Scene.FindControl(c.Control);
    ASSERT_NE(nullptr, place);
    EXPECT_FLOAT_EQ(place->GetCenter().x, c.Shown->CenterX);
    EXPECT_FLOAT_EQ(place->GetCenter().y, c.Shown->CenterY);
  }
}

TEST_F(ContinueGameSceneTest, EachOfferLeavesNoButtonsBehind) {
  OfferToContinue(MovesLevel, 1000);
  // The baseline with one offer open. Any button left over from an earlier offer would raise the
  // count in the next round.
  std::size_t open = GUIRegistryInstance.Elements.size();
  // Enough for all three rounds, which cost 300 together, so no round ends in the dialog about
  // missing gold.
  Settings.Money[GoldResource] = 1000;
  for (int offer = 0; offer < 3; ++offer) {
    Click(*ContinueGameSceneInstance.PlayButton);
    Frames(200);
    ASSERT_EQ(&GameSceneInstance, CurrentScene);
    // Reopens the offer through the field's state, on the same level and without a restart, which
    // would hide leftovers.
    field().SetState(ContinueOffer);
    Frames(200);
    ASSERT_EQ(&ContinueGameSceneInstance, CurrentScene);
    EXPECT_EQ(open, GUIRegistryInstance.Elements.size()) << "offer " << offer;
  }
}

}  // namespace
