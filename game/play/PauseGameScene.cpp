/*
 * Shows the pause dialog and carries out what its five buttons ask for. The buttons live in the
 * GUI registry while the scene keeps pointers to them, and a touch is resolved by comparing the
 * element the registry returns with those pointers. Play returns to the scene beneath; replay and
 * map hand over to another scene, or start the level again when that hand-over is refused. The two
 * switches change the settings, save them, pass them to the sound host and swap their button's
 * pictures.
 */
#include "game/play/PauseGameScene.h"

#include <vector>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIControl.h"
#include "engine/gui/GUIRegistry.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/play/LevelStanding.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/SettingsFile.h"

namespace {

constexpr const char* PlayControl = "button_play";
constexpr const char* ReplayControl = "button_replay";
constexpr const char* MapControl = "button_map";
constexpr const char* SoundOn = "button_sound_on";
constexpr const char* SoundOff = "button_sound_off";
constexpr const char* MusicOn = "button_music_on";
constexpr const char* MusicOff = "button_music_off";
constexpr const char* HighlightSuffix = "_hl";
constexpr const char* HeaderPlace = "rect_header";
// The heading takes this share of its rectangle's width, which leaves a margin at both sides.
constexpr float HeaderShare = 0.8f;
constexpr int HeaderFont = 0;
constexpr int MapEvent = 18;
constexpr int ReplayEvent = 19;

// The level the analytics of this dialog name: the one chosen, else the last one opened.
int ReportedLevel() { return CurrentLevelId.Id != -1 ? CurrentLevelId.Id : LevelPacks.LastOpenedLevel().Id; }

// A player who has paid for nothing sees an interstitial when leaving a level this way.
void OfferInterstitial() {
  if (Settings.LifetimeRevenue <= 0) GameAds->ShowInterstitial();
}

}  // namespace

PauseGameScene::PauseGameScene() { LayoutNames = {"common", LayoutName}; }

// The pointers are cleared together with the registry's removal. A PlayButton left over would make
// the next CreateControls place old buttons instead of creating new ones.
void PauseGameScene::Deactivate() {
  GUIRegistryInstance.RemoveUnfrozen();
  PlayButton = nullptr;
  ReplayButton = nullptr;
  MapButton = nullptr;
  SoundButton = nullptr;
  MusicButton = nullptr;
  ControlsCreated = false;
}

void PauseGameScene::CreateControls() {
  // PlayButton stands for all five, since they are created and cleared together. Existing buttons
  // are only placed again, so their pointers stay valid.
  if (PlayButton) {
    PlaceButtons();
  } else {
    CreateButtons();
  }
}

void PauseGameScene::CreateButtons() {
  auto create = [this](const std::string& name) {
    return GUIRegistryInstance.Add(CreateButton(name, name + HighlightSuffix));
  };
  PlayButton = create(PlayControl);
  ReplayButton = create(ReplayControl);
  MapButton = create(MapControl);
  // Both switches are created from their on control, whatever the setting; the update that follows
  // puts in the off pictures if needed.
  SoundButton = create(SoundOn);
  UpdateSoundButton();
  MusicButton = create(MusicOn);
  UpdateMusicButton();
}

void PauseGameScene::PlaceButtons() {
  PlaceButton(PlayButton, PlayControl);
  PlaceButton(ReplayButton, ReplayControl);
  PlaceButton(MapButton, MapControl);
  // The switches take their place from the on control even while they show off, so the off
  // control's own position has no effect here.
  PlaceButton(SoundButton, SoundOn);
  PlaceButton(MusicButton, MusicOn);
}

void PauseGameScene::UpdateSoundButton() { ShowSwitch(SoundButton, Settings.Sound, SoundOn, SoundOff); }

void PauseGameScene::UpdateMusicButton() { ShowSwitch(MusicButton, Settings.Music, MusicOn, MusicOff); }

// Only the textures change; the button and its place remain. A button not created yet is skipped,
// and a control the layout lacks gives a null texture.
void PauseGameScene::ShowSwitch(Button* button, bool on, const std::string& onControl, const std::string& offControl) {
  if (!button) return;
  HudLayout layout = Layout();
  const std::string& name = on ? onControl : offControl;
  const GUIControl* normal = layout.Find(name);
  const GUIControl* highlighted = layout.Find(name + HighlightSuffix);
  button->NormalTexture = normal ? normal->Texture : nullptr;
  button->HighlightedTexture = highlighted ? highlighted->Texture : nullptr;
}

void PauseGameScene::Draw() {
  DrawDimmedPanel();
  FontManagerPtr->SelectFont(HeaderFont);
  FontManagerPtr->SetColor(Color::Black);
  std::u16string header = LocalizationInstance.GetText("paused");
  Rect place = Layout().RectOf(HeaderPlace);
  // The scale that would fill the width is reduced by the share: in a place 200 wide the heading
  // comes out 160 wide.
  DrawTextCentred(header, place, HeaderShare * FontManagerPtr->ScaleToWidth(place.Width(), header));
}

void PauseGameScene::OnTouchUp(float x, float y) {
  // The standing is read before the touch is acted on, because Replay and GoToMap send it only
  // after the hand-over, when the field may already belong to another start of the level. Without
  // a field it is the level followed by two zeros.
  std::vector<int> standing{ReportedLevel(), 0, 0};
  if (CurrentField) standing = LevelStandingValues(*CurrentField, ReportedLevel());
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (!clicked) return;
  if (clicked == PlayButton) {
    OnBack();
  } else if (clicked == ReplayButton) {
    Replay(standing);
  } else if (clicked == MapButton) {
    GoToMap(standing);
  } else if (clicked == SoundButton) {
    ToggleSound();
  } else if (clicked == MusicButton) {
    ToggleMusic();
  }
}

bool PauseGameScene::OnBack() { return BackToUnderlying(); }

// The order matters: first the hand-over, or the level again if that answers false, then the
// analytics with the standing taken beforehand, and last the interstitial.
void PauseGameScene::Replay(const std::vector<int>& standing) {
  if (!GameHandOvers->OpenBoosterSelection()) ReplayLevel();
  SendAnalyticsValues(ReplayEvent, standing);
  OfferInterstitial();
}

void PauseGameScene::GoToMap(const std::vector<int>& standing) {
  // Until the map is in the game, where the title would go after a level: the level again.
  if (!GameHandOvers->OpenMapScene()) ReplayLevel();
  SendAnalyticsValues(MapEvent, standing);
  OfferInterstitial();
}

void PauseGameScene::ToggleSound() {
  Settings.Sound = !Settings.Sound;
  SaveSettings();
  SoundHostInstance.SoundOn = Settings.Sound;
  // The flag alone is not relied on for sounds already playing; they are stopped explicitly when
  // the switch goes off.
  if (!Settings.Sound) SoundHostInstance.StopAllSounds();
  UpdateSoundButton();
}

void PauseGameScene::ToggleMusic() {
  Settings.Music = !Settings.Music;
  SaveSettings();
  SoundHostInstance.SetMusicEnabled(Settings.Music);
  UpdateMusicButton();
}
