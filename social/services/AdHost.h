#pragma once

#include <memory>
#include <vector>

#include "social/services/AdProvider.h"

// The ad host over its providers, tried in list order. No provider is attached in this game, so
// showing an ad does nothing.
class AdHost {
 public:
  // On the first provider with an interstitial ready.
  virtual void ShowInterstitial();
  virtual void OnRewardedVideoCompleted(int result);
  // The "no video" warning box.
  virtual void ShowNoVideoMessage(int reason);
  // Hands the value to the first provider with a video ready.
  virtual void PassToVideoProvider(int value);
  // On the first provider with a video ready.
  virtual void ShowRewardedVideo();

  // Every provider in list order, once per frame.
  void UpdateProviders(float frameDeltaMs);
  // Null when no provider has one ready.
  AdProvider* FirstVideoReady() const;
  AdProvider* FirstInterstitialReady() const;

  // Owned; the host deletes them when it goes.
  std::vector<std::unique_ptr<AdProvider>> Providers;
};
