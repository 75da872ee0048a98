#pragma once

#include "game/state/SettingsBlockHooks.h"

// The blocks of "settings.txt" this library owns: the remote-push timers, the ad timers and the
// offers (whose block has a piece of its own, social/shop/OffersBlock.h, which this calls).
class SocialSettingsBlocks : public SettingsBlockHooks {
 public:
  void WriteRemotePushTimers(DescWriter& writer) override;
  void WriteAdTimers(DescWriter& writer) override;
  void AddRemotePushTimer(const GameTimerAndId& timer) override;
  void ReadAdTimers(const DescDocument& settings) override;
  void WriteOffers(DescWriter& writer) override;
  void ReadOffers(const DescDocument& offers) override;
};
