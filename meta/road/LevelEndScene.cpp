/*
 * Runs the scene after a level, won or failed as the state of CurrentField says. Open starts the
 * sounds for the outcome, looks up the next level and shows the scene through Resume. After a win,
 * Update counts StarTimer down, which lights the earned stars in turn and then sets off fireworks.
 * A released button leads to the map, to the next level or to the booster selection. The outcome,
 * the stars and the texts are read from the field and the current level at each use, so these must
 * stay as play left them while the scene is open.
 */
#include "meta/road/LevelEndScene.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/play/GameParticles.h"
#include "game/shared/MissingControlLog.h"
#include "game/shared/ResourceBar.h"
#include "game/shared/SceneText.h"
#include "game/state/SoundCues.h"
#include "meta/road/ReturnReminders.h"
#include "meta/shared/TextureQuads.h"

namespace {

constexpr const char* LayoutNamesAfterBase[] = {"common", "resources", "levelend", "levelgoal"};
constexpr int TextFont = 0;
constexpr int FireworksSounds = 4;
// The gold coin stands this share of its width left of the reward's centre line.
constexpr float GoldCoinShift = 0.24f;

Texture* ControlTexture(BaseScene& scene, const std::string& name) {
  const GUIControl* control = FindLayoutControl(scene, name);
  return control ? control->Texture : nullptr;
}

std::string StarMount(int star) { return "rect_star_mount_" + std::to_string(star); }

// The music of the level stops at once; the menu's follows later.
void StopCurrentMusic() {
  if (SoundHostInstance.Impl && SoundHostInstance.CurrentMusic != SoundHostImpl::NoHandle) {
    SoundHostInstance.Impl->StopMusic(SoundHostInstance.CurrentMusic);
  }
  // Cleared even when there is no sound host, so no old handle is left to be stopped a second
  // time.
  SoundHostInstance.CurrentMusic = SoundHostImpl::NoHandle;
}

}  // namespace

LevelEndScene::LevelEndScene() {
  // The base constructor has already added its own layout, so these names come after it.
  for (const char* name : LayoutNamesAfterBase) LayoutNames.push_back(name);
}

// No field counts as a failed level, which also gives no stars and no next button.
bool LevelEndScene::IsWon() const { return CurrentField && CurrentField->State == Won; }

int LevelEndScene::StarsEarned() const { return IsWon() ? CurrentLevel.StarLevel(CurrentLevel.Score) : 0; }

void LevelEndScene::Open() {
  if (IsWon()) {
    OpenWon();
  } else {
    OpenFailed();
  }
  // Looked up while CurrentLevelId is still the level just played; PressNext overwrites it later.
  NextLevel = FindNextLevel();
  Resume();
}

void LevelEndScene::OpenWon() {
  PlayMusicCue(MusicLevelCompleteCue);
  StarTimer = FirstStepMs;
  StarsShown = 0;
  StarLit = {};
}

void LevelEndScene::OpenFailed() {
  PlaySoundCue(SceneLevelFailedCue);
  StopCurrentMusic();
  SoundHostInstance.PlayMusicDelayed(std::string(SoundCues[MusicMenuCue]), MenuMusicDelayMs);
  // Only players who never paid see an ad, and the ad host decides whether one shows now.
  if (Settings.LifetimeRevenue <= 0) GameAds->ShowInterstitial();
}

LevelId LevelEndScene::FindNextLevel() const {
  const LevelPack* pack = LevelPacks.FindLevelPack(CurrentLevelId.Id);
  if (!pack || !pack->ContainsLevel(CurrentLevelId)) return {};
  // The next level has the following number and 0 as its second part: both {12, 0} and {12, 3}
  // lead to {13, 0}.
  LevelId next{CurrentLevelId.Id + 1, 0};
  const LevelPack* nextPack = LevelPacks.FindLevelPack(next.Id);
  // The marker is accepted without asking whether a pack holds it; any other level must be in one.
  // The empty result otherwise makes PressNext open the plain map.
  if (next == LevelPacks.LastLevelMarker || (nextPack && nextPack->ContainsLevel(next))) return next;
  return {};
}

void LevelEndScene::Resume() {
  Reload();
  BaseScene::Resume();
  // Set only after the calls above, because CreateOrPlaceButton makes buttons while this is false
  // and merely moves them once it is true.
  ControlsCreated = true;
  QueryScheduledNotifications();
}

void LevelEndScene::LoadLayout(bool skipTextures) { LoadLayoutOnMount(skipTextures); }

void LevelEndScene::CreateControls() {
  FriendsOnLevelScene::CreateControls();
  // The friends are refreshed even while the scene is covered, but its own buttons are then
  // neither made nor moved.
  if (IsCoveredByCurrent()) return;
  CreateOrPlaceButton(CloseButton, "common_button_close", true);
  CreateOrPlaceButton(ReplayButton, "button_replay", true);
  if (IsWon()) {
    CreateOrPlaceButton(NextButton, "button_next", true);
    return;
  }
  // Alone, replay stands in the middle of the two places.
  const GUIControl* replay = FindLayoutControl(*this, "button_replay");
  const GUIControl* next = FindLayoutControl(*this, "button_next");
  if (!ReplayButton || !replay || !next) return;
  // Taken from the layout's places and not from the button, so repeated calls do not let it drift:
  // with replay at x 200 and next at x 400 it stands at 300 each time.
  ReplayButton->CenterX = (replay->GetCenter().x + next->GetCenter().x) / 2;
  ReplayButton->CenterY = (replay->GetCenter().y + next->GetCenter().y) / 2;
}

void LevelEndScene::Deactivate() {
  DeleteFriendButtons();
  GUIRegistryInstance.ClearRemovalQueue();
  // This deletes the registry's buttons, so the pointers to them must be cleared with it. The
  // friend buttons are not in the registry and are deleted separately above.
  GUIRegistryInstance.DeleteAll();
  CloseButton = ReplayButton = NextButton = nullptr;
  FacebookButton = VKontakteButton = nullptr;
  AddGoldButton = AddCoinsButton = AddEnergyButton = nullptr;
  ControlsCreated = false;
}

void LevelEndScene::Update() {
  if (IsWon()) UpdateStarSequence();
  BaseScene::Update();
  RefreshFriends();
  HideSocialButtons();
  UpdateEnergyButton(*this);
}

void LevelEndScene::UpdateStarSequence() {
  float before = StarTimer;
  StarTimer -= FrameDeltaMs;
  // Comparing the time before and after the frame makes each threshold act once, in the frame that
  // crosses it. The first crossing lights a star ahead of the step; the second, at 0, takes the
  // step itself.
  if (before >= LightBeforeStepMs && StarTimer < LightBeforeStepMs && StarsShown < StarCount) {
    StarLit[StarsShown] = true;
    ++StarsShown;
  } else if (before >= 0 && StarTimer < 0) {
    StarStep();
  }
}

void LevelEndScene::StarStep() {
  int earned = StarsEarned();
  // With one star shown and three earned, this starts the effect of star 2 and plays the cue one
  // past the first. StarsShown is not raised here: UpdateStarSequence does that when it lights the
  // star.
  if (earned > StarsShown) {
    int star = StarsShown + 1;
    SpawnInterfaceStarFX(star, ControlRect(StarMount(star)));
    StarTimer = StepMs;
    PlaySoundCue(StarAchievedInterface1Cue + StarsShown);
    return;
  }
  // One step passes without an effect after the last earned star. Raising the count beyond the
  // earned stars sends the next step to the fireworks.
  if (earned == StarsShown) {
    StarTimer = StepMs;
    ++StarsShown;
    return;
  }
  Rect first = ControlRect(StarMount(1));
  Rect last = ControlRect(StarMount(StarCount));
  SpawnFireworksFX({first.left, ControlRect("rect_header").Center().y, last.right, ControlRect("rect_score").bottom});
  StarTimer = FireworksMs;
  // The count goes on rising with each firework, so the four sounds take turns: at 4 the remainder
  // is 0 and the first plays, at 5 the second.
  PlaySoundCue(Fireworks1Cue + StarsShown % FireworksSounds);
  ++StarsShown;
}

bool LevelEndScene::OnBack() { return BackToMap(); }

void LevelEndScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  if (HandleResourceButton(*this, clicked)) return;
  // After a failed level NextButton is null, as is the result of a release over no element;
  // without the first test such a release would count as a press of next.
  if (clicked && clicked == NextButton) {
    PressNext();
  } else if (clicked && clicked == CloseButton) {
    OnBack();
  } else if (clicked && clicked == ReplayButton) {
    GameHandOvers->OpenBoosterSelection();
  }
  // Reached even when a button above has already handed over to another scene. If that deleted the
  // friend buttons, the loop there finds none to offer the release to.
  FriendsOnLevelScene::OnTouchUp(x, y);
}

void LevelEndScene::PressNext() {
  if (NextLevel.Id == -1) {
    GameHandOvers->OpenMapScene();
    return;
  }
  // The played level is kept as the start of the avatar's move, since CurrentLevelId changes
  // before the call. Clearing NextLevel means a second press would only open the map and not
  // advance again.
  LevelId played = CurrentLevelId;
  CurrentLevelId = NextLevel;
  NextLevel = {};
  GameHandOvers->OpenMapWithAvatarMove(played, CurrentLevelId);
}

void LevelEndScene::Draw() {
  if (!GameTextures.Backgrounds.empty() && GameTextures.Backgrounds[0]) {
    Graphics.BindTexture(GameTextures.Backgrounds[0]);
    Graphics.DrawFullScreen();
  }
  if (const GUIControl* mount = FindLayoutControl(*this, "common_mount")) mount->Draw();
  FontManagerPtr->SelectFont(TextFont);
  DrawHeader();
  DrawPicture();
  DrawStars();
  DrawScoreAndReward();
  DrawResourcesPanel(*this);
}

void LevelEndScene::DrawHeader() {
  std::u16string text = TextAndNumber("level", CurrentLevelId.Id) + u"\n" +
                        LocalizationInstance.GetText(IsWon() ? "levelcomplete" : "levelfailed");
  Rect box = ControlRect("rect_header");
  float byWidth = FontManagerPtr->ScaleToWidth(box.Width(), text);
  // The text has at least two lines, so a box 80 pixels high gives each at most 40. The smaller of
  // the two scales wins, which keeps a long translation within the width.
  float byHeight = FontManagerPtr->ScaleToPixelHeight(box.Height() / static_cast<float>(CountLines(text)));
  DrawTextCentred(text, box.Center(), std::min(byWidth, byHeight));
}

void LevelEndScene::DrawPicture() {
  const GUIControl* picture = FindLayoutControl(*this, IsWon() ? "ls_avatar_win" : "ls_avatar_lose");
  Rect frame = ControlRect("rect_game_mode_mount");
  // A picture without width would make the scale below divide by 0.
  if (!picture || picture->GetSize().x <= 0) return;
  // Fitted by width alone: a picture of 200 by 300 in a frame 100 wide is drawn 100 by 150,
  // whatever the frame's height.
  float scale = frame.Width() / picture->GetSize().x;
  DrawTextureCentred(picture->Texture, frame.Center(), {frame.Width(), picture->GetSize().y * scale});
}

void LevelEndScene::DrawStars() {
  Texture* mount = ControlTexture(*this, "star_mount");
  int earned = StarsEarned();
  for (int star = 1; star <= StarCount; ++star) {
    DrawTextureOver(mount, ControlRect(StarMount(star)));
    // The earned test is needed besides StarLit: the sequence can set flags beyond the earned
    // stars during its pause, and only OpenWon clears them, so they may also remain from an
    // earlier win when a level has failed.
    if (!StarLit[star - 1] || star > earned) continue;
    if (const GUIControl* lit = FindLayoutControl(*this, "star" + std::to_string(star))) lit->Draw();
  }
}

void LevelEndScene::DrawScoreAndReward() {
  // One scale, from the height of the score's heading, serves all the texts here, so headings and
  // numbers match in size.
  float scale = FontManagerPtr->ScaleToPixelHeight(ControlRect("rect_score_header").Height());
  DrawTextCentred(LocalizationInstance.GetText("score"), ControlRect("rect_score_header").Center(), scale);
  DrawLeftAlignedText(NumberText(CurrentLevel.Score), ControlRect("rect_score").LeftCenter(), scale);
  DrawTextCentred(LocalizationInstance.GetText("rewards"), ControlRect("rect_reward_header").Center(), scale);
  // What leaving the level paid: a failed level that ran its course is paid by the stars its score
  // reached too, though none lights here.
  std::u16string reward = NumberText(CurrentLevel.EndLevelMoneyPaid);
  float width = 0;
  float height = 0;
  FontManagerPtr->MeasureText(scale, reward, width, height);
  Point centre = ControlRect("rect_reward").Center();
  const GUIControl* gold = FindLayoutControl(*this, "gold");
  // Without the coin control the reward's number is not drawn either, as its place is reckoned
  // from the coin.
  if (!gold) return;
  float goldWidth = gold->GetSize().x;
  // With the centre at x 300, a coin 50 wide and a number 60 wide, the coin's centre is at 300 -
  // (12 + 30) = 258, and the number starts at its right edge, 283.
  float coinX = centre.x - (GoldCoinShift * goldWidth + width / 2);
  DrawTextureCentred(gold->Texture, {coinX, gold->GetCenter().y}, gold->GetSize());
  DrawLeftAlignedText(reward, {coinX + goldWidth / 2, centre.y}, scale);
}
