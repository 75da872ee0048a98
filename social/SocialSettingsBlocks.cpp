#include "social/SocialSettingsBlocks.h"

#include "social/shop/OffersBlock.h"

void SocialSettingsBlocks::WriteOffers(DescWriter& writer) { WriteOffersBlock(writer); }

void SocialSettingsBlocks::ReadOffers(const DescDocument& offers) { ReadOffersBlock(offers); }
