/*
 * Decides when an interstitial may show and what a finished video pays, while AdHost does the
 * showing. UpdateTimers refreshes each timer's Now, and the show methods copy it into Time, so the
 * pacing is only as current as the last update. A reward travels through PendingReward: it is set
 * before the video starts and consumed when the completion is reported. SaveTimers and LoadTimers
 * carry both timers and the level counter across runs.
 */
#include "social/listeners/GameAdHost.h"

#include <cstdint>
#include <string>

#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/AnalyticsValues.h"
#include "game/state/ResourceKind.h"
#include "game/state/SaturatedInt.h"
#include "game/state/Resources.h"
#include "game/state/SettingsFile.h"

namespace {

const std::string VideoTimerTag = "<ShowVideoTimer>";
const std::string InterstitialTimerTag = "<ShowInterstitialTimer>";
constexpr const char* CooldownLevelsKey = "ShowInterstitialCooldownLevels";

enum AdEvent : int { VideoShownEvent = 52, NoVideoEvent = 53, VideoWatchedEvent = 54, InterstitialShownEvent = 55 };

void LogAdEvent(int code) { SendAnalyticsEvent(code, AnalyticsLevelOrLast(), 0); }

}  // namespace

void GameAdHost::ShowInterstitial() {
  std::int64_t now = InterstitialTimer.Now.Seconds;
  // Shown at second 100, a call at 102 is refused (103 > 102). A call at 103 passes, provided a
  // level start has lowered the counter from 1 to 0.
  if (SaturatedAdd(InterstitialTimer.Time, InterstitialPauseSeconds) > now || ShowInterstitialCooldownLevels > 0) return;
  AdHost::ShowInterstitial();
  InterstitialTimer.Time = now;
  ShowInterstitialCooldownLevels = 1;
  LogAdEvent(InterstitialShownEvent);
}

void GameAdHost::OnRewardedVideoCompleted(int /*result*/) {
  int reward = PendingReward;
  // Cleared before the payout, so a report arriving while the reward is being given finds nothing
  // pending.
  PendingReward = NoReward;
  if (reward == ExtraMovesOrTimeReward) GiveExtraMovesOrTime();
  if (reward == EnergyReward) GiveEnergy();
  LogAdEvent(VideoWatchedEvent);
}

void GameAdHost::GiveExtraMovesOrTime() {
  // Without a level being played there is nothing to extend.
  if (!CurrentField) {
    DebugLog("GameAdHost: a video of extra moves or time ended with no level\n");
    return;
  }
  // A move limit above 0 marks a level played by moves; otherwise it is played against the clock.
  if (CurrentLevel.FullMoves > 0) {
    CurrentLevel.FullMoves += GameplaySettings.ExtraMovesForVideoValue;
  } else {
    // Elapsed is pulled back to the old limit before the limit grows. With a limit of 60, 60.4
    // elapsed and 15 extra, it becomes 60 of 75, so the player gets the full 15.
    CurrentLevel.Elapsed = CurrentLevel.FullTime;
    CurrentLevel.FullTime += static_cast<float>(GameplaySettings.ExtraTimeForVideoValue);
  }
  CurrentLevel.Session.BuyExtraTime[0] += 1;
  CurrentField->NoMoveCount = false;
  CurrentField->SetState(Play);
  GameHandOvers->ReturnToLevelScene();
}

void GameAdHost::GiveEnergy() {
  AddResource(EnergyResource, 1);
  SaveSettings();
}

void GameAdHost::ShowRewardedVideo() {
  AdHost::ShowRewardedVideo();
  VideoTimer.Time = VideoTimer.Now.Seconds;
  LogAdEvent(VideoShownEvent);
}

void GameAdHost::OnRewardedVideoFailed() {
  ShowNoVideoMessage(0);
  LogAdEvent(NoVideoEvent);
}

void GameAdHost::CountLevelStart() {
  // Widened before the subtraction, so that even the lowest int cannot overflow.
  ShowInterstitialCooldownLevels = SaturatedInt(static_cast<std::int64_t>(ShowInterstitialCooldownLevels) - 1);
}

void GameAdHost::UpdateTimers() {
  VideoTimer.Update();
  InterstitialTimer.Update();
}

void GameAdHost::SaveTimers(DescWriter& writer) const {
  WriteTimerBlock(writer, VideoTimerTag, VideoTimer);
  WriteTimerBlock(writer, InterstitialTimerTag, InterstitialTimer);
  writer.WriteInt(CooldownLevelsKey, ShowInterstitialCooldownLevels);
}

void GameAdHost::LoadTimers(const DescDocument& settings) {
  DescDocument block;
  for (const TextPair& entry : settings.Blocks) {
    GameTimer* timer = TimerOfTag(entry.First);
    // Blocks that belong to other parts of the settings are passed over.
    if (!timer) continue;
    block.SetText(entry.Second);
    timer->Load(block);
  }
  settings.GetInt(CooldownLevelsKey, ShowInterstitialCooldownLevels);
}

GameTimer* GameAdHost::TimerOfTag(const std::string& tag) {
  if (tag == VideoTimerTag) return &VideoTimer;
  if (tag == InterstitialTimerTag) return &InterstitialTimer;
  return nullptr;
}
