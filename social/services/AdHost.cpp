/*
 * Serves each ad call by scanning the providers in list order for a ready flag, so the earliest
 * ready one wins. Nothing is remembered between calls, and the flags are only read here.
 */
#include "social/services/AdHost.h"

#include "social/services/WarningBox.h"

void AdHost::ShowInterstitial() {
  if (AdProvider* provider = FirstInterstitialReady()) provider->ShowInterstitial();
}

void AdHost::OnRewardedVideoCompleted(int /*result*/) {}

void AdHost::ShowNoVideoMessage(int /*reason*/) { ShowLocalizedWarning("no_video_title", "no_video_message"); }

void AdHost::PassToVideoProvider(int value) {
  // This call and a later ShowRewardedVideo search separately; they reach the same provider only
  // while the first ready one stays the same.
  if (AdProvider* provider = FirstVideoReady()) provider->PassValue(value);
}

void AdHost::ShowRewardedVideo() {
  if (AdProvider* provider = FirstVideoReady()) provider->ShowVideo();
}

void AdHost::UpdateProviders(float frameDeltaMs) {
  for (const auto& provider : Providers) provider->Update(frameDeltaMs);
}

AdProvider* AdHost::FirstVideoReady() const {
  for (const auto& provider : Providers) {
    if (provider->VideoReady) return provider.get();
  }
  return nullptr;
}

AdProvider* AdHost::FirstInterstitialReady() const {
  for (const auto& provider : Providers) {
    if (provider->InterstitialReady) return provider.get();
  }
  return nullptr;
}
