/*
 * Passes each level event on with its number unchanged; no state is kept here, so OffersInstance
 * does all the counting.
 */
#include "social/shop/OffersHooks.h"

#include "social/SocialServices.h"

void OffersHooks::OnLevelAttempt(int level) { OffersInstance.OnLevelAttempt(level); }

void OffersHooks::OnLevelWon(int level) { OffersInstance.OnLevelWon(level); }

void OffersHooks::OnLevelNotWon(int level) { OffersInstance.OnLevelNotWon(level); }
