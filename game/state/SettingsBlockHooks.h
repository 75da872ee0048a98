#pragma once

class DescDocument;
class DescWriter;
class GameTimerAndId;

// The blocks of "settings.txt" that other parts of the game own: the remote-push timers, the ad
// timers and the offers. Their owners install an implementation; this base writes and takes
// nothing, which is all there is until they are in.
class SettingsBlockHooks {
 public:
  virtual ~SettingsBlockHooks() = default;
  // One "<RemotePushTimer>" block per timer.
  virtual void WriteRemotePushTimers(DescWriter& /*writer*/) {}
  // The "<ShowVideoTimer>" and "<ShowInterstitialTimer>" blocks, then "ShowInterstitialCooldownLevels".
  virtual void WriteAdTimers(DescWriter& /*writer*/) {}
  // The "<Offers>" block.
  virtual void WriteOffers(DescWriter& /*writer*/) {}
  // A "<RemotePushTimer>" block read back.
  virtual void AddRemotePushTimer(const GameTimerAndId& /*timer*/) {}
  // The ad timers' blocks and key, from the whole settings document.
  virtual void ReadAdTimers(const DescDocument& /*settings*/) {}
  // The body of an "<Offers>" block.
  virtual void ReadOffers(const DescDocument& /*offers*/) {}
};
