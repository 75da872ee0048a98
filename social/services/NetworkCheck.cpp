/*
 * Answers whether the network is usable and shows the warning itself on a no, so callers only need
 * to stop.
 */
#include "social/services/NetworkCheck.h"

#include "social/SocialServices.h"
#include "social/services/WarningBox.h"

bool IsNetworkAvailable() {
  if (NetworkLayerInstance && NetworkLayerInstance->IsAvailable()) return true;
  ShowLocalizedWarning("nonetwork_title", "nonetwork_message");
  return false;
}
