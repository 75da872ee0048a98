#pragma once

// An outside ad network adapter. The ad host owns its providers and reads the two flags directly.
// A watched video is reported back through the host's OnRewardedVideoCompleted.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  // Once per frame, with the frame delta in milliseconds.
  virtual void Update(float frameDeltaMs) = 0;
  // Reached only through AdHost::PassToVideoProvider.
  virtual void PassValue(int value) = 0;
  virtual void ShowVideo() = 0;
  virtual void ShowInterstitial() = 0;

  bool VideoReady = false;
  bool InterstitialReady = false;
};
