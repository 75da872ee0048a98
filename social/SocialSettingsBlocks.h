#pragma once

#include "game/state/SettingsBlockHooks.h"

// The blocks of "settings.txt" that the social library owns. The offers have their piece of
// their own (social/shop/OffersBlock.h), which this calls.
class SocialSettingsBlocks : public SettingsBlockHooks {
 public:
  void WriteOffers(DescWriter& writer) override;
  void ReadOffers(const DescDocument& offers) override;
};
