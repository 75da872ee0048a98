#pragma once

#include "game/state/SettingsBlockHooks.h"

// The blocks of "settings.txt" this library owns: the remote-push timers and the ad timers.
class SocialSettingsBlocks : public SettingsBlockHooks {
 public:
  void WriteRemotePushTimers(DescWriter& writer) override;
  void WriteAdTimers(DescWriter& writer) override;
  void AddRemotePushTimer(const GameTimerAndId& timer) override;
  void ReadAdTimers(const DescDocument& settings) override;
  // The "<Offers>" block belongs to the shop, which is not in yet: nothing is written or taken.
  void WriteOffers(DescWriter& writer) override;
  void ReadOffers(const DescDocument& offers) override;
};
