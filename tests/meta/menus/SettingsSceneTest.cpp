/*
 * Drives the settings dialog through button clicks and checks what a switch reaches: the flag in
 * Settings, the saved value, the texture on the button, and the sound host or the window. The
 * dialog is opened over the map through GameHandOvers. A click takes effect at once, while a
 * change of scene is looked at only after Settle. Tests that need a sound back end or a window
 * install a recording or headless one in a global and take it out again at the end.
 */
#include "meta/menus/SettingsScene.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/platform/Window.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "tests/meta/MenuSceneFixture.h"
#include "tests/support/ScopedWorkingFolder.h"

namespace {

class SettingsSceneTest : public MenuSceneFixture {
 protected:
  void OpenOverMap() {
    // The test does not set UnderlyingScene itself; this call has to put the map beneath the
    // dialog.
    ASSERT_TRUE(GameHandOvers->OpenSettings(Map));
    Settle();
    ASSERT_EQ(CurrentScene, &SettingsSceneInstance);
  }

  SettingsScene& Dialog = SettingsSceneInstance;
};

TEST_F(SettingsSceneTest, ItOpensOverTheMapWithEveryButtonShowingItsSetting) {
  Settings.Sound = true;
  Settings.Music = false;
  Settings.FullScreen = true;
  Settings.CustomCursor = false;
  OpenOverMap();
  EXPECT_EQ(Dialog.UnderlyingScene, &Map);
  EXPECT_EQ(TextureName(Dialog.SoundButton->NormalTexture), "button_sound_on.png");
  EXPECT_EQ(TextureName(Dialog.MusicButton->NormalTexture), "button_music_off.png");
  EXPECT_EQ(TextureName(Dialog.MusicButton->HighlightedTexture), "button_music_off_hl.png");
  EXPECT_EQ(TextureName(Dialog.FullScreenButton->NormalTexture), "button_fullscreen_on.png");
  EXPECT_EQ(TextureName(Dialog.CursorButton->HighlightedTexture), "button_cursor_off_hl.png");
  EXPECT_EQ(TextureName(Dialog.InfoButton->NormalTexture), "button_info.png");
  EXPECT_EQ(TextureName(Dialog.CloseButton->NormalTexture), "common_button_close.png");
}

TEST_F(SettingsSceneTest, EachToggleFlipsItsSettingSavesItAtOnceAndShowsIt) {
  struct Case {
    const char* Key;
    bool SettingsRecord::*Setting;
    Button* SettingsScene::*Toggle;
    const char* OffTexture;
  };
  const Case cases[] = {
      {"Sound", &SettingsRecord::Sound, &SettingsScene::SoundButton, "button_sound_off.png"},
      {"Music", &SettingsRecord::Music, &SettingsScene::MusicButton, "button_music_off.png"},
      {"FullScreen", &SettingsRecord::FullScreen, &SettingsScene::FullScreenButton, "button_fullscreen_off.png"},
      {"CustomCursor", &SettingsRecord::CustomCursor, &SettingsScene::CursorButton, "button_cursor_off.png"},
  };
  for (const Case& c : cases) {
    // Each switch starts on, so the first click must give off, saved as 0, and the second on
    // again, saved as 1.
    Settings.*c.Setting = true;
    OpenOverMap();
    Click(Dialog.*c.Toggle);
    EXPECT_FALSE(Settings.*c.Setting) << c.Key;
    EXPECT_EQ(SavedSetting(c.Key), "0") << c.Key;
    // The button is read through the dialog again after the click, because the full screen switch
    // makes the buttons anew and an earlier pointer could be stale.
    EXPECT_EQ(TextureName((Dialog.*c.Toggle)->NormalTexture), c.OffTexture) << c.Key;
    Click(Dialog.*c.Toggle);
    EXPECT_TRUE(Settings.*c.Setting) << c.Key;
    EXPECT_EQ(SavedSetting(c.Key), "1") << c.Key;
    // Back on the map, the next case can open the dialog over it again.
    Click(Dialog.CloseButton);
    Settle();
    EXPECT_EQ(CurrentScene, &Map) << c.Key;
  }
}

TEST_F(SettingsSceneTest, SoundOffStopsWhatPlaysAndMusicOffStopsTheMusicUntilItIsOnAgain) {
  auto backEnd = std::make_unique<SoundHostImpl_Recording>();
  // Taken before the move: moving a unique_ptr hands over the pointer and leaves the object where
  // it is, so the recording can still be read through this reference while the host owns it.
  SoundHostImpl_Recording& sound = *backEnd;
  SoundHostInstance.Init(std::move(backEnd));
  SoundHostInstance.LoadSound("click.ogg");
  SoundHostInstance.LoadMusic("music_menu.ogg");
  SoundHostInstance.PlayMusic(SoundHostInstance.MusicHandle("music_menu.ogg"), false, 0);
  int playing = SoundHostInstance.PlaySound("click.ogg");
  // The channel number is kept, as the same number must turn up among the stopped channels once
  // sound is off.
  ASSERT_GE(playing, 0);
  OpenOverMap();

  Click(Dialog.SoundButton);
  EXPECT_FALSE(SoundHostInstance.SoundOn);
  EXPECT_EQ(sound.StoppedChannels, (std::vector<int>{playing}));
  Click(Dialog.MusicButton);
  EXPECT_FALSE(SoundHostInstance.MusicOn);
  EXPECT_EQ(sound.PlayingMusic, SoundHostImpl::NoHandle);
  // The test does not call PlayMusic again: turning the switch on must bring back the same track
  // by itself.
  Click(Dialog.MusicButton);
  EXPECT_TRUE(SoundHostInstance.MusicOn);
  EXPECT_EQ(sound.PlayingMusic, SoundHostInstance.MusicHandle("music_menu.ogg"));
  SoundHostInstance.Reset();
}

TEST_F(SettingsSceneTest, FullScreenWithoutAWindowStillLeavesWorkingButtons) {
  OpenOverMap();
  // Set after opening, so the click turns the setting from on to off whatever it was when the
  // buttons were made.
  Settings.FullScreen = true;
  Click(Dialog.FullScreenButton);
  ASSERT_NE(Dialog.FullScreenButton, nullptr) << "the buttons are made again";
  EXPECT_TRUE(Dialog.ControlsCreated);
  EXPECT_EQ(TextureName(Dialog.FullScreenButton->NormalTexture), "button_fullscreen_off.png");
  // Six matches the dialog's buttons: sound, music, full screen, cursor, info and close. More
  // would mean that elements of the earlier set stayed registered.
  EXPECT_EQ(GUIRegistryInstance.Elements.size(), 6u);
  // A further rebuild must again leave a button that works: this click turns the setting from off
  // back to on.
  Dialog.Reload();
  Click(Dialog.FullScreenButton);
  EXPECT_TRUE(Settings.FullScreen);
  EXPECT_EQ(SavedSetting("FullScreen"), "1");
}

TEST_F(SettingsSceneTest, FullScreenAndCursorReachTheWindow) {
  // The window loads its cursor from the data folder under the working folder, as the game does.
  ScopedWorkingFolder inGameFolder(std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR).parent_path().string());
  HeadlessPlatform platform;
  platform.Modes = {{1024, 768, 32}};
  // Declared after the platform it is built on, so it is destroyed before it.
  Window window(platform);
  MainWindow = &window;
  Settings.FullScreen = false;
  Settings.CustomCursor = false;
  OpenOverMap();
  Click(Dialog.FullScreenButton);
  EXPECT_TRUE(platform.InFullscreen);
  ASSERT_NE(Dialog.FullScreenButton, nullptr);
  EXPECT_EQ(GUIRegistryInstance.Elements.size(), 6u) << "laid out again once, not twice";
  // The reference for both clicks: the first must show some other, non-zero cursor, the second
  // this one again.
  CursorHandle arrow = platform.ArrowCursor();
  Click(Dialog.CursorButton);
  EXPECT_NE(platform.ShownCursor, arrow) << "the custom cursor";
  EXPECT_NE(platform.ShownCursor, 0);
  Click(Dialog.CursorButton);
  EXPECT_EQ(platform.ShownCursor, arrow);
  // The window is a local, so the global must let go of it before the test returns.
  MainWindow = nullptr;
}

TEST_F(SettingsSceneTest, InfoClosesTheDialogAndShowsTheCredits) {
  OpenOverMap();
  Click(Dialog.InfoButton);
  Settle();
  EXPECT_EQ(CurrentScene, &CreditsSceneInstance);
  EXPECT_EQ(CreditsSceneInstance.UnderlyingScene, nullptr);
  EXPECT_EQ(Dialog.CloseButton, nullptr) << "closed, its buttons gone";
}

// Two clicks in one frame: the first answer alone stands. After a close or the credits asked for,
// no switch is turned and nothing is saved, and the scene asked for first is the one shown.
TEST_F(SettingsSceneTest, TwoClicksInOneFrameAnswerOnce) {
  using Pick = Button* SettingsScene::*;
  struct Case {
    const char* Label;
    Pick First;
    Pick Second;
    BaseScene* Shown;
  };
  const Case cases[] = {
      {"close, then info", &SettingsScene::CloseButton, &SettingsScene::InfoButton, &Map},
      {"close, then sound", &SettingsScene::CloseButton, &SettingsScene::SoundButton, &Map},
      {"close, then music", &SettingsScene::CloseButton, &SettingsScene::MusicButton, &Map},
      {"close, then full screen", &SettingsScene::CloseButton, &SettingsScene::FullScreenButton, &Map},
      {"close, then the cursor", &SettingsScene::CloseButton, &SettingsScene::CursorButton, &Map},
      {"info, then close", &SettingsScene::InfoButton, &SettingsScene::CloseButton, &CreditsSceneInstance},
      {"info, then sound", &SettingsScene::InfoButton, &SettingsScene::SoundButton, &CreditsSceneInstance},
  };
  // Copies all four flags, so one comparison catches a change to any of them and not only to the
  // one behind the clicked button.
  auto switches = [] {
    return std::vector<bool>{Settings.Sound, Settings.Music, Settings.FullScreen, Settings.CustomCursor};
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    // A case that ends on the credits leaves them current, so the map is brought back before the
    // dialog opens over it.
    if (CurrentScene != &Map) {
      Map.SwitchTo();
      Settle();
    }
    OpenOverMap();
    Click(Dialog.*c.First);
    std::vector<bool> set = switches();
    std::map<std::string, std::string> saves = User.Files();
    // There is no Settle between the clicks, so the scene change asked for by the first is still
    // waiting when the second arrives.
    Click(Dialog.*c.Second);
    EXPECT_EQ(set, switches());
    EXPECT_EQ(saves, User.Files());
    Settle();
    EXPECT_EQ(c.Shown, CurrentScene);
  }
}

TEST_F(SettingsSceneTest, TheDialogDrawsTheMapDimmedAndItsPanelCentred) {
  OpenOverMap();
  Draw();
  long drawn = static_cast<long>(Renderer->Draws.size());
  ASSERT_LT(FirstDraw("tilelocked.png"), drawn);
  // Draws are recorded in order, so a lower index lies further back: the map, then the panel, then
  // the buttons.
  EXPECT_LT(FirstDraw("tilelocked.png"), FirstDraw("common_mount_medium.png"));
  EXPECT_LT(FirstDraw("common_mount_medium.png"), FirstDraw("button_sound_on.png")) << "the buttons over the panel";
  const GUIControl* mount = Dialog.FindControl("common_mount_medium");
  ASSERT_NE(mount, nullptr);
  // 512 and 384 are the middle of a 1024 x 768 screen.
  EXPECT_FLOAT_EQ(mount->GetCenter().x, 512);
  EXPECT_FLOAT_EQ(mount->GetCenter().y, 384);
  for (const RecordingRenderer::Draw& draw : Renderer->Draws) {
    EXPECT_NE(draw.TextureId, -1) << "a bare shape without a picture, as a stray mark in the corner would be";
  }
}

}  // namespace
