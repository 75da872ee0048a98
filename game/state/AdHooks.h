#pragma once

// What the game tells the ad host that paces interstitials. The ad host installs an
// implementation; this base shows and counts nothing, which is all there is without it.
class AdHooks {
 public:
  virtual ~AdHooks() = default;
  // A level starts: one level start less is to come before the next interstitial.
  virtual void CountLevelStart() {}
  // An interstitial, when the pacing allows one now.
  virtual void ShowInterstitial() {}
};
