/*
 * Fills a reward's two amounts from the integers of a description block.
 */
#include "meta/achievements/Reward.h"

#include "engine/files/DescDocument.h"

void Reward::Read(const DescDocument& block) {
  block.GetInt("Gold", Gold);
  block.GetInt("Coins", Coins);
}
