/*
 * Shows the settings dialog and applies each change as its button is released. Every toggle flips
 * its value in Settings, saves the file, passes the value to the sound host or the window, and
 * gives the button the images of the new state. CloseButton being null or not tells CreateControls
 * whether to add the buttons or only move them, so Deactivate has to clear the pointers when it
 * deletes the buttons. Full screen is the special case, as it discards the buttons and lays the
 * dialog out again.
 */
#include "meta/menus/SettingsScene.h"

#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/gui/ScreenMode.h"
#include "engine/platform/Window.h"
#include "game/GameServices.h"
#include "game/shared/SceneText.h"
#include "game/state/GameTextures.h"
#include "game/state/SettingsFile.h"

namespace {

constexpr const char* Mount = "common_mount_medium";
constexpr const char* Header = "rect_header";
constexpr float HeaderWidthShare = 0.8f;
constexpr int TextFont = 0;

// The button's place and its normal and lit images, by the controls' names.
struct ButtonControls {
  const char* Normal;
  const char* Highlighted;
};
// The toggles are listed by their "on" controls, which also fix the button's place when the
// setting is off.
constexpr ButtonControls CloseControls{"common_button_close", "common_button_close_hl"};
constexpr ButtonControls SoundControls{"button_sound_on", "button_sound_on_hl"};
constexpr ButtonControls MusicControls{"button_music_on", "button_music_on_hl"};
constexpr ButtonControls InfoControls{"button_info", "button_info_hl"};
constexpr ButtonControls FullScreenControls{"button_fullscreen_on", "button_fullscreen_on_hl"};
constexpr ButtonControls CursorControls{"button_cursor_on", "button_cursor_on_hl"};

}  // namespace

SettingsScene::SettingsScene() : MenuScene("SettingsScene") { LayoutNames = {"common", "settings"}; }

void SettingsScene::Resume() { ResumeDialog(); }

void SettingsScene::Deactivate() {
  DeleteAllElements();
  // All six are cleared together, since the registry has just deleted what they pointed to.
  CloseButton = SoundButton = MusicButton = InfoButton = FullScreenButton = CursorButton = nullptr;
}

bool SettingsScene::OnBack() { return BackToUnderlying(); }

void SettingsScene::LoadLayout(bool skipTextures) { LoadLayoutCentredOn(Mount, skipTextures); }

void SettingsScene::CreateControls() {
  // The pointers rather than the flag tell, so that buttons deleted by a screen-mode change that
  // laid nothing out again are made anew instead of moved.
  if (CloseButton) {
    PlaceButtons();
  } else {
    AddButtons();
  }
}

void SettingsScene::PlaceButtons() {
  MoveButton(CloseButton, CloseControls.Normal);
  MoveButton(SoundButton, SoundControls.Normal);
  MoveButton(MusicButton, MusicControls.Normal);
  MoveButton(InfoButton, InfoControls.Normal);
  MoveButton(FullScreenButton, FullScreenControls.Normal);
  MoveButton(CursorButton, CursorControls.Normal);
}

void SettingsScene::AddButtons() {
  CloseButton = AddButton(CloseControls.Normal, CloseControls.Highlighted);
  SoundButton = AddButton(SoundControls.Normal, SoundControls.Highlighted);
  // AddButton gave it the "on" images whatever the setting, so the real state is put on at once;
  // the other toggles need the same.
  UpdateSoundButton();
  MusicButton = AddButton(MusicControls.Normal, MusicControls.Highlighted);
  UpdateMusicButton();
  InfoButton = AddButton(InfoControls.Normal, InfoControls.Highlighted);
  FullScreenButton = AddButton(FullScreenControls.Normal, FullScreenControls.Highlighted);
  UpdateFullScreenButton();
  CursorButton = AddButton(CursorControls.Normal, CursorControls.Highlighted);
  UpdateCursorButton();
}

// Swaps images only, so the button keeps its place. With Sound off, the names become
// button_sound_off and button_sound_off_hl.
void SettingsScene::ShowSetting(Button* button, bool on, const char* onName, const char* offName) {
  // AddButton returns null when the layout lacks a control, and such a toggle is simply not shown.
  if (!button) return;
  std::string name = on ? onName : offName;
  button->NormalTexture = ControlTexture(name);
  button->HighlightedTexture = ControlTexture(name + "_hl");
}

void SettingsScene::UpdateSoundButton() { ShowSetting(SoundButton, Settings.Sound, "button_sound_on", "button_sound_off"); }

void SettingsScene::UpdateMusicButton() { ShowSetting(MusicButton, Settings.Music, "button_music_on", "button_music_off"); }

void SettingsScene::UpdateFullScreenButton() {
  ShowSetting(FullScreenButton, Settings.FullScreen, "button_fullscreen_on", "button_fullscreen_off");
}

void SettingsScene::UpdateCursorButton() {
  ShowSetting(CursorButton, Settings.CustomCursor, "button_cursor_on", "button_cursor_off");
}

void SettingsScene::Draw() {
  DrawUnderlyingScene();
  DrawDimmer();
  DrawControl(Mount);
  Rect header;
  if (ControlRect(Header, header)) {
    FontManagerPtr->SelectFont(TextFont);
    std::u16string title = LocalizationInstance.GetText("settings");
    // The title takes four fifths of the scale that would fill the header's width: a fit of 1.0 is
    // drawn at 0.8.
    DrawTextCentred(title, header.Center(), HeaderWidthShare * WidthFitScale(title, header.Width()));
  }
}

void SettingsScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // Buttons missing from the layout are null, so a null click must leave here or it would match
  // one of them.
  if (!clicked) return;
  if (clicked == CloseButton) {
    OnBack();
  } else if (clicked == SoundButton) {
    ToggleSound();
  } else if (clicked == MusicButton) {
    ToggleMusic();
  } else if (clicked == InfoButton) {
    GameHandOvers->OpenCredits();
  } else if (clicked == FullScreenButton) {
    ToggleFullScreen();
  } else if (clicked == CursorButton) {
    ToggleCursor();
  }
}

void SettingsScene::ToggleSound() {
  Settings.Sound = !Settings.Sound;
  SaveSettings();
  SoundHostInstance.SoundOn = Settings.Sound;
  // Clearing SoundOn is followed by an explicit stop for the sounds that are already playing.
  if (!Settings.Sound) SoundHostInstance.StopAllSounds();
  UpdateSoundButton();
}

void SettingsScene::ToggleMusic() {
  Settings.Music = !Settings.Music;
  SaveSettings();
  // Music has its own switch in the sound host, so turning sounds off leaves this setting alone.
  SoundHostInstance.SetMusicEnabled(Settings.Music);
  UpdateMusicButton();
}

void SettingsScene::ToggleFullScreen() {
  Settings.FullScreen = !Settings.FullScreen;
  SaveSettings();
  UpdateFullScreenButton();
  // The old buttons go before the mode changes, so that the new layout finds null pointers and
  // makes fresh ones. This also deletes the button just clicked, so OnTouchUp must not use clicked
  // after this method returns.
  Deactivate();
  ApplyScreenMode(Settings.FullScreen);
  ChooseScreenPictures();
  // MainWindow can be null, and then the cursor choice is only kept in Settings.
  if (MainWindow) MainWindow->SetCustomCursor(Settings.CustomCursor);
  // The screen-mode change lays the dialog out again and so makes its buttons; without a window
  // it changes nothing, and the buttons come back here.
  CreateControls();
  // Deactivate lowered this flag through DeleteAllElements, so it is raised again now that the
  // buttons are back.
  ControlsCreated = true;
}

void SettingsScene::ToggleCursor() {
  Settings.CustomCursor = !Settings.CustomCursor;
  SaveSettings();
  UpdateCursorButton();
  // Applied directly, without a new layout, so the buttons stay valid here, unlike in
  // ToggleFullScreen.
  if (MainWindow) MainWindow->SetCustomCursor(Settings.CustomCursor);
}
