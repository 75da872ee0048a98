#pragma once

#include <string>

#include "game/state/GameTimer.h"
#include "social/services/AdHost.h"

class DescDocument;
class DescWriter;

// The game's ad host: interstitials paced by time and by level starts, and the rewards of watched
// videos. Its timers are saved in "settings.txt". One instance, GameAdHostInstance.
class GameAdHost : public AdHost {
 public:
  // What a completed video gives.
  enum Reward : int { NoReward = 0, ExtraMovesOrTimeReward = 2, EnergyReward = 3 };
  // An interstitial never follows the last one sooner than this.
  static constexpr int InterstitialPauseSeconds = 3;

  // Refused while the last one is less than InterstitialPauseSeconds old or a level start is
  // still to come; otherwise on the first ready provider (none: nothing shows, but the pacing
  // counts it as shown).
  void ShowInterstitial() override;
  // Gives PendingReward once and clears it, so a second report of the same video pays nothing.
  void OnRewardedVideoCompleted(int result) override;
  // On the first provider with a video ready; callers check the network and set PendingReward.
  void ShowRewardedVideo() override;
  // A provider could not show the video: the "no video" box.
  virtual void OnRewardedVideoFailed();

  // Every level start lowers the counter by one, below 0 too.
  void CountLevelStart();
  // Once per frame: both timers take the time of this frame.
  void UpdateTimers();
  // The "<ShowVideoTimer>" and "<ShowInterstitialTimer>" blocks, then "ShowInterstitialCooldownLevels".
  void SaveTimers(DescWriter& writer) const;
  // Each block by its exact tag, in either order, and the count when present; what is missing
  // keeps its value.
  void LoadTimers(const DescDocument& settings);

  // Time: when the last video and the last interstitial were shown (Unix seconds).
  GameTimer VideoTimer;
  GameTimer InterstitialTimer;
  // Level starts still to come before the next interstitial.
  int ShowInterstitialCooldownLevels = 1;
  // A Reward.
  int PendingReward = NoReward;

 private:
  // Null for a tag of neither timer.
  GameTimer* TimerOfTag(const std::string& tag);
  void GiveExtraMovesOrTime();
  void GiveEnergy();
};
