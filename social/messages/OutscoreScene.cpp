/*
 * Shows after a level how the new score moves the player up among the friends. Resume ranks
 * everyone with the player at the old best, compares that with the new score, reports and counts
 * the friends overtaken, then lays out the screen and starts the countdown. Update runs
 * AnimationTimeLeft down through zero, and Draw follows it: the climb along splines first, the
 * final places afterwards. The order in Resume matters, since the ranking needs PreviousBest,
 * which Deactivate clears, and the paths are sized by OutscoredCount.
 */
#include "social/messages/OutscoreScene.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/gui/Button.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "game/play/GameParticles.h"
#include "game/shared/SceneText.h"
#include "game/state/SoundCues.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementSocial.h"
#include "meta/shared/MenuDrawing.h"
#include "meta/shared/ScrollPosition.h"
#include "meta/statistics/StatisticsFile.h"
#include "social/SocialServices.h"
#include "social/listeners/OutscoreStory.h"
#include "social/players/Player.h"

namespace {

constexpr const char* CloseControl = "button_close";
constexpr const char* ClipRect = "rect_clip";
constexpr const char* AvatarMount = "avatar_mount";
constexpr int TextFont = 0;
constexpr int OutscoreCue = 50;
constexpr int ShineCue = 51;
constexpr int FirstFireworksCue = 37;
constexpr int FireworksCueCount = 4;
constexpr float MusicDelayMs = 2500;
constexpr const char* MenuMusic = "music_menu.ogg";
constexpr float FirstFireworksMs = 1000;
constexpr float FireworksPeriodMs = 2000;
// Places below the lower slot, for the friends sliding down, are this many slots apart.
constexpr float PassedSpacing = 1.2f;
constexpr float MountTurnPerMs = -0.01f;
constexpr float HeaderShare = 0.45f;

Point Plus(const Point& a, const Point& b) { return {a.x + b.x, a.y + b.y}; }
Point Times(const Point& a, float k) { return {a.x * k, a.y * k}; }

// True just in the frame where a countdown crosses zero, so a timer that goes on falling fires
// once. One that starts below zero, such as the -1 Resume gives FireworksTimeLeft, stays silent
// until it is set again.
bool PassedFromAboveZero(float before, float after) { return before >= 0 && after < 0; }

}  // namespace

OutscoreScene::OutscoreScene() : MenuScene("OutscoreScene") { LayoutNames = {"common", "outscore"}; }

void OutscoreScene::Open() {
  PlaySoundCue(OutscoreCue);
  SoundHost& sound = SoundHostInstance;
  if (sound.Impl && sound.CurrentMusic != SoundHostImpl::NoHandle) sound.Impl->StopMusic(sound.CurrentMusic);
  sound.CurrentMusic = SoundHostImpl::NoHandle;
  sound.PlayMusicDelayed(MenuMusic, MusicDelayMs);
  Resume();
}

void OutscoreScene::RankPlayers() {
  std::vector<FriendScore> scores;
  LevelScoreTable.GetFriendScores(LevelFileName(CurrentLevelId), scores);
  std::string userId = PlayerRegistryInstance.UserId();
  Ranking.clear();
  for (const FriendScore& score : scores) {
    // The player's own entry is put in below, whatever the table holds.
    if (score.PlayerId == userId) continue;
    Ranking.push_back({PlayerRegistryInstance.FindFriend(score.PlayerId), score.Score, false});
  }
  // With an old best the player is added behind the friends before the stable sort, so a friend
  // with the same score stays ahead: 500 against friends at 800, 500 and 300 comes third. Without
  // one the player is added after the sort, and so is last even behind a friend at 0.
  Entry user{PlayerRegistryInstance.FindFriend(userId), PreviousBest, true};
  if (PreviousBest > 0) Ranking.push_back(user);
  std::stable_sort(Ranking.begin(), Ranking.end(), [](const Entry& a, const Entry& b) { return a.Score > b.Score; });
  if (PreviousBest <= 0) Ranking.push_back(user);
}

// Scores fall on the way down to the player, so the friends NewScore reaches stand right above the
// player, which DrawClimb relies on. With friends at 900, 600 and 500, an old best of 400 and a
// new score of 600, UserIndex is 3 and OutscoredCount 2, as an equal score counts. A friend
// without a record is counted but gives no id.
void OutscoreScene::CollectOutscored(std::vector<std::string>& friendIds) {
  OutscoredCount = 0;
  UserIndex = 0;
  while (UserIndex < static_cast<int>(Ranking.size()) && !Ranking[UserIndex].IsUser) {
    const Entry& entry = Ranking[UserIndex];
    if (entry.Score <= NewScore) {
      ++OutscoredCount;
      if (entry.Who) friendIds.push_back(entry.Who->Id);
    }
    ++UserIndex;
  }
}

void OutscoreScene::Resume() {
  RankPlayers();
  NewScore = CurrentLevel.Score;
  std::vector<std::string> friendIds;
  CollectOutscored(friendIds);
  TellOutscored(friendIds);
  CountOutscored();
  Reload();
  AnimationTimeLeft = ClimbMs;
  FireworksTimeLeft = -1;
  BaseScene::Resume();
  ControlsCreated = true;
}

void OutscoreScene::TellOutscored(std::vector<std::string>& friendIds) {
  PostOutscoreStory(CurrentLevelId.Id, OutscoredCount);
  SelectFriendsToPush(friendIds);
  // The push text has no channel to go out on in this game.
  if (!friendIds.empty()) ComposeOutscorePush(friendIds.front(), NewScore);
}

void OutscoreScene::CountOutscored() {
  AddToCounter(StatisticsInstance.OutscoredFriends, OutscoredCount);
  AchievementManagerInstance.OnFriendsOutscored();
  AchievementManagerInstance.CheckAchievement(AchievementManagerInstance.Social);
  WriteStatistics(StatisticsFileName);
}

void OutscoreScene::Deactivate() {
  DeleteAllElements();
  // CreateControls takes a set pointer for a live button and moves it; cleared, it makes a new one
  // on the next showing.
  CloseButton = nullptr;
  PreviousBest = 0;
}

void OutscoreScene::LoadLayout(bool skipTextures) { LoadCenteredLayout(skipTextures); }

void OutscoreScene::Reload() {
  LoadLayout(false);
  // The slots come from the layout just loaded, and CreateControls builds the paths from the
  // slots, so these calls keep this order.
  ReadSlots();
  CreateControls();
  if (UnderlyingScene) UnderlyingScene->Reload();
}

void OutscoreScene::ReadSlots() {
  Rect upper;
  Rect lower;
  Rect clip;
  if (ControlRect("rect_player1", upper)) UpperSlot = upper.Center();
  if (ControlRect("rect_player2", lower)) LowerSlot = lower.Center();
  if (!ControlRect(ClipRect, clip)) return;
  float middle = clip.Center().y;
  ClipLeftMid = {std::min(clip.left, clip.right), middle};
  ClipRightMid = {std::max(clip.left, clip.right), middle};
}

void OutscoreScene::CreateControls() {
  if (CloseButton) {
    MoveButton(CloseButton, CloseControl);
  } else {
    CloseButton = AddButton(CloseControl, "button_close_hl");
  }
  BuildPaths();
}

void OutscoreScene::BuildPaths() {
  Point slot = Plus(UpperSlot, Times(LowerSlot, -1));
  UserPath = BezierSpline();
  UserPath.Points = {LowerSlot, ClipRightMid, UpperSlot};
  UserPath.BuildControlPoints();
  PassedPaths.assign(OutscoredCount, BezierSpline());
  // Path c is for the friend c + 1 places above the player. It starts c slots beyond the upper
  // slot, swings by the left edge of the clip and goes on to the lower slot or past it. With three
  // outscored, path 0 runs upper, left, lower, then 1.2 and 2.4 slots further; path 2 starts two
  // slots up and ends at the lower slot.
  for (int c = 0; c < OutscoredCount; ++c) {
    BezierSpline& path = PassedPaths[c];
    for (int j = c; j >= 0; --j) path.Points.push_back(Plus(UpperSlot, Times(slot, static_cast<float>(j))));
    path.Points.push_back(ClipLeftMid);
    for (int k = 0; k < OutscoredCount - c; ++k) {
      path.Points.push_back(Plus(LowerSlot, Times(slot, -PassedSpacing * static_cast<float>(k))));
    }
    path.BuildControlPoints();
  }
}

void OutscoreScene::Update() {
  BaseScene::Update();
  float before = AnimationTimeLeft;
  AnimationTimeLeft -= FrameDeltaMs;
  if (PassedFromAboveZero(before, AnimationTimeLeft)) {
    PlaySoundCue(ShineCue);
    FireworksTimeLeft = FirstFireworksMs;
  }
  before = FireworksTimeLeft;
  FireworksTimeLeft -= FrameDeltaMs;
  if (!PassedFromAboveZero(before, FireworksTimeLeft)) return;
  Rect clip;
  if (ControlRect(ClipRect, clip)) SpawnFireworksFX(clip);
  // Set again after each burst, so the first comes about 1000 ms after the climb ends and the
  // later ones about 2000 ms apart.
  FireworksTimeLeft = FireworksPeriodMs;
  // The remainder is taken before the count rises, so the cues run 37, 38, 39, 40, then 37 again.
  PlaySoundCue(FirstFireworksCue + FireworkBursts++ % FireworksCueCount);
}

void OutscoreScene::OnTouchUp(float x, float y) {
  GUIElement* clicked = GUIRegistryInstance.TouchUp(x, y);
  // Without the null check, a touch on nothing would match a CloseButton that is null and leave
  // the scene.
  if (clicked && clicked == CloseButton) OnBack();
}

bool OutscoreScene::OnBack() {
  GameHandOvers->OpenSceneAfterLevel();
  return true;
}

void OutscoreScene::Draw() {
  DrawMapBackground();
  DrawControl("common_mount");
  if (AnimationTimeLeft >= 0) {
    DrawClimb();
  } else {
    DrawResult();
  }
  Rect header;
  if (ControlRect("rect_header", header)) {
    FontManagerPtr->SelectFont(TextFont);
    DrawTextCentred(LocalizationInstance.GetText("outscore"), header.Center(), HeaderShare * FontManagerPtr->ScaleToPixelHeight(header.Height()));
  }
}

void OutscoreScene::DrawClimb() {
  if (UserIndex >= static_cast<int>(Ranking.size())) return;
  Rect clip;
  ControlRect(ClipRect, clip);
  // Goes from 0 to 1 over the climb: 600 of the 2400 ms left gives 0.75. The ranks drawn on the
  // way are still the old ones.
  float progress = 1 - AnimationTimeLeft / ClimbMs;
  DrawInsideClip(clip, [&] {
    DrawPlayer(Ranking[UserIndex], UserIndex + 1, UserPath.PointAt(progress));
    for (int i = 0; i < OutscoredCount && i < static_cast<int>(PassedPaths.size()); ++i) {
      int index = UserIndex - i - 1;
      if (index < 0) break;
      DrawPlayer(Ranking[index], UserIndex - i, PassedPaths[i].PointAt(progress));
    }
  });
}

void OutscoreScene::DrawResult() {
  Rect mount;
  Texture* picture = TextureManagerInstance.FindTexture("outscore_mount.png");
  if (picture && ControlRect("rect_outscore_mount", mount)) {
    Graphics.BindTexture(picture);
    // AnimationTimeLeft is negative here and keeps falling, so the angle grows: 1000 ms after the
    // climb it is 10.
    Graphics.DrawQuadRotated(mount, MountTurnPerMs * AnimationTimeLeft, WholeImage, Color::White);
  }
  // The player's own entry, still at the old score, is not counted.
  std::vector<const Entry*> others;
  const Entry* user = nullptr;
  for (const Entry& entry : Ranking) {
    if (entry.IsUser) {
      user = &entry;
    } else {
      others.push_back(&entry);
    }
  }
  // The friends are still sorted best first, so the first one under NewScore marks the player's
  // new place. With friends at 900, 500 and 300 and a new score of 600, place is 1: the player is
  // drawn as 2 and the friend at 500 as 3. With no friend lower, the lower slot stays empty.
  auto below = std::find_if(others.begin(), others.end(), [this](const Entry* e) { return e->Score < NewScore; });
  int place = static_cast<int>(below - others.begin());
  if (user) DrawPlayer(*user, place + 1, UpperSlot);
  if (below != others.end()) DrawPlayer(**below, place + 2, LowerSlot);
}

int OutscoreScene::ShownScore(const Entry& entry) const {
  if (!entry.IsUser) return entry.Score;
  // An old score of 1000 and a new one of 3000 show 2000 with 1200 ms left. The cap holds the new
  // score once the time left is negative.
  float share = std::min(1.0f, 1 - AnimationTimeLeft / ClimbMs);
  return entry.Score + static_cast<int>(static_cast<float>(NewScore - entry.Score) * share);
}

void OutscoreScene::DrawPlayer(const Entry& entry, int rank, const Point& at) {
  const GUIControl* mount = Control(AvatarMount);
  if (!mount) return;
  if (mount->Texture) {
    Graphics.BindTexture(mount->Texture);
    Graphics.DrawQuadCentered(at, mount->GetSize(), WholeImage, Color::White);
  }
  // The other parts keep their layout distance from the mount: with its centre at (100, 200) and
  // the player at (160, 180), each is moved by (60, -20).
  Point centre = mount->GetCenter();
  DrawPlayerParts(entry, rank, {at.x - centre.x, at.y - centre.y});
}

void OutscoreScene::DrawPlayerParts(const Entry& entry, int rank, const Point& offset) {
  Rect place;
  if (ControlRect("rect_avatar", place)) {
    DrawPictureOver(entry.Who ? Pictures.PictureOf(*entry.Who) : GameTextures.Avatar, MovedBy(place, offset), WholeImage);
  }
  FontManagerPtr->SelectFont(TextFont);
  if (ControlRect("rect_position", place)) {
    DrawTextCentred(WidenString(std::to_string(rank)), MovedBy(place, offset).Center(), FontManagerPtr->ScaleToPixelHeight(place.Height()));
  }
  if (entry.Who && ControlRect("rect_name", place)) {
    DrawTextCentred(entry.Who->FirstName, MovedBy(place, offset).Center(), FontManagerPtr->ScaleToPixelHeight(place.Height()));
  }
  if (ControlRect("rect_score", place)) {
    std::u16string score = WidenString(std::to_string(ShownScore(entry)));
    DrawTextCentred(score, MovedBy(place, offset).Center(), FontManagerPtr->ScaleToPixelHeight(place.Height()));
  }
  Rect arrow;
  const GUIControl* arrowPicture = Control(entry.IsUser ? "arrow_up" : "arrow_down");
  if (arrowPicture && ControlRect("rect_arrow", arrow)) DrawPictureOver(arrowPicture->Texture, MovedBy(arrow, offset), WholeImage);
}
