/*
 * Passes each settings block on to the global service or the offers functions that hold its data.
 * The class keeps no state of its own, so what is written is whatever those globals hold at that
 * moment.
 */
#include "social/SocialSettingsBlocks.h"

#include "social/SocialServices.h"
#include "social/shop/OffersBlock.h"

void SocialSettingsBlocks::WriteRemotePushTimers(DescWriter& writer) { RemotePushTimersInstance.Write(writer); }

void SocialSettingsBlocks::WriteAdTimers(DescWriter& writer) { GameAdHostInstance.SaveTimers(writer); }

// Appends without clearing the list or looking for duplicates.
void SocialSettingsBlocks::AddRemotePushTimer(const GameTimerAndId& timer) {
  RemotePushTimersInstance.Timers.push_back(timer);
}

void SocialSettingsBlocks::ReadAdTimers(const DescDocument& settings) { GameAdHostInstance.LoadTimers(settings); }

void SocialSettingsBlocks::WriteOffers(DescWriter& writer) { WriteOffersBlock(writer); }

void SocialSettingsBlocks::ReadOffers(const DescDocument& offers) { ReadOffersBlock(offers); }
