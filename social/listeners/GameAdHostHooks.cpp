/*
 * Hands both calls straight on to GameAdHostInstance and keeps no state itself.
 */
#include "social/listeners/GameAdHostHooks.h"

#include "social/SocialServices.h"

void GameAdHostHooks::CountLevelStart() { GameAdHostInstance.CountLevelStart(); }

void GameAdHostHooks::ShowInterstitial() { GameAdHostInstance.ShowInterstitial(); }
