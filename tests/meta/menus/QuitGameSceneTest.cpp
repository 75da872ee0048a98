/*
 * Opens the quit dialog over the map and checks what its two answers set off: the sound's pause,
 * the posted quit and the way back to the map. A headless platform holds the quit event and a
 * recording sound back end holds the pause, so both can be read without a real window or sound
 * device. An answer's effects show right after the click, while the change of scene needs Settle.
 * The last tests look at the buttons' fit, the drawing order and the guide's place.
 */
#include "meta/menus/QuitGameScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/gui/ButtonWithText.h"
#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "tests/meta/MenuSceneFixture.h"

namespace {

class QuitGameSceneTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    MainWindow = &GameWindow;
    auto backEnd = std::make_unique<SoundHostImpl_Recording>();
    // Kept before the move hands the back end over to the sound host; the tests read through it
    // until TearDown resets the host.
    Sound = backEnd.get();
    SoundHostInstance.Init(std::move(backEnd));
    ASSERT_TRUE(GameHandOvers->OpenQuitDialog(Map));
    Settle();
    ASSERT_EQ(CurrentScene, &Dialog);
  }

  void TearDown() override {
    // The window is a member of this fixture, so the global must not point to it once the fixture
    // is gone.
    MainWindow = nullptr;
    SoundHostInstance.Reset();
  }

  // Takes events off the queue up to the first quit, or until it is empty. A quit once seen is
  // therefore not reported again by the next call.
  bool QuitPosted() {
    WindowEvent event;
    while (Platform.PollEvent(event)) {
      if (event.Type == WindowEvent::Kind::Quit) return true;
    }
    return false;
  }

  // The window is built from the platform, so the platform has to be declared first; it is also
  // destroyed last.
  HeadlessPlatform Platform;
  Window GameWindow{Platform};
  SoundHostImpl_Recording* Sound = nullptr;
  QuitGameScene& Dialog = QuitGameSceneInstance;
};

TEST_F(QuitGameSceneTest, YesPausesTheSoundPostsTheQuitAndGoesBackToTheMap) {
  Click(Dialog.YesButton);
  EXPECT_TRUE(Sound->OutputPaused);
  EXPECT_TRUE(QuitPosted());
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
}

TEST_F(QuitGameSceneTest, NoOnlyGoesBackToTheMap) {
  Click(Dialog.NoButton);
  EXPECT_FALSE(Sound->OutputPaused);
  EXPECT_FALSE(QuitPosted());
  Settle();
  EXPECT_EQ(CurrentScene, &Map);
}

// Two clicks in one frame: the first answer alone stands. A stay is no quit for a later yes, and a
// quit stays one.
TEST_F(QuitGameSceneTest, TwoClicksInOneFrameAnswerOnce) {
  using Pick = ButtonWithText* QuitGameScene::*;
  struct Case {
    const char* Label;
    Pick First;
    Pick Second;
    bool Quits;
  };
  const Case cases[] = {
      {"no, then yes", &QuitGameScene::NoButton, &QuitGameScene::YesButton, false},
      {"yes, then no", &QuitGameScene::YesButton, &QuitGameScene::NoButton, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // The window and the sound host live through both cases, so the marks of an earlier answer are
    // cleared.
    GameWindow.QuitPosted = false;
    Sound->OutputPaused = false;
    // The first case uses the dialog SetUp opened; the second finds the map current and opens it
    // again.
    if (CurrentScene != &Dialog) {
      ASSERT_TRUE(GameHandOvers->OpenQuitDialog(Map));
      Settle();
    }
    std::map<std::string, std::string> saves = User.Files();
    // There is no Settle between the clicks, so the second reaches the dialog while the first
    // answer's change of scene is still pending. The buttons are looked up through the dialog at
    // each click, not kept from an earlier opening.
    Click(Dialog.*c.First);
    Click(Dialog.*c.Second);
    EXPECT_EQ(c.Quits, QuitPosted());
    EXPECT_EQ(c.Quits, Sound->OutputPaused);
    // Neither answer may write to the player's files.
    EXPECT_EQ(saves, User.Files());
    Settle();
    EXPECT_EQ(&Map, CurrentScene);
  }
}

// Stay borrows the pictures of Quit, so only the words tell them apart. Each word is measured at
// the shared scale and must fit its own button; the lower limit of 0.1 rules out a fit won by
// shrinking the words to nothing.
TEST_F(QuitGameSceneTest, BothAnswersLookAlikeAndCarryTheirWordsAtOneScale) {
  ButtonWithText& yes = *Dialog.YesButton;
  ButtonWithText& no = *Dialog.NoButton;
  EXPECT_EQ(yes.Text, u"Quit");
  EXPECT_EQ(no.Text, u"Stay");
  EXPECT_EQ(TextureName(no.NormalTexture), "button_ls_yes.png");
  EXPECT_EQ(TextureName(no.HighlightedTexture), "button_ls_yes_hl.png");
  EXPECT_FLOAT_EQ(yes.TextScale, no.TextScale);
  EXPECT_GT(yes.TextScale, 0.1f);
  EXPECT_GT(no.CenterX, yes.CenterX) << "side by side";
  FontManagerPtr->SelectFont(yes.FontIndex);
  for (const ButtonWithText* button : {&yes, &no}) {
    float width = 0;
    float height = 0;
    FontManagerPtr->MeasureText(button->TextScale, button->Text, width, height);
    EXPECT_LE(width, button->Width);
    EXPECT_LE(height, button->Height);
  }
}

// A smaller index was drawn earlier and so lies underneath: the map's tile, then the panel, the
// guide and the answers.
TEST_F(QuitGameSceneTest, ItShowsAtOnceOverTheDimmedMap) {
  EXPECT_TRUE(Dialog.ControlsCreated);
  Draw();
  ASSERT_LT(FirstDraw("tilelocked.png"), static_cast<long>(Renderer->Draws.size()));
  EXPECT_LT(FirstDraw("tilelocked.png"), FirstDraw("ls_mount.png"));
  EXPECT_LT(FirstDraw("ls_mount.png"), FirstDraw("ls_avatar.png"));
  EXPECT_LT(FirstDraw("ls_avatar.png"), FirstDraw("button_ls_yes.png"));
}

TEST_F(QuitGameSceneTest, TheGuideStandsOnThePanelLeftOfTheAnswers) {
  Draw();
  Rect panel = DrawnBounds("ls_mount.png");
  Rect guide = DrawnBounds("ls_avatar.png");
  Rect yes = DrawnBounds("button_ls_yes.png");
  // An empty rectangle could pass the comparisons below without a guide on the screen.
  ASSERT_GT(guide.Width(), 0);
  EXPECT_GE(guide.left, panel.left) << "not over the panel's left rim";
  EXPECT_GE(guide.top, panel.top);
  EXPECT_LE(guide.bottom, panel.bottom);
  // The guide's picture keeps a clear margin round him: his lantern ends before its last tenth.
  EXPECT_LE(guide.right - guide.Width() * 0.1f, yes.left);
}

}  // namespace
