#include "social/services/NetworkCheck.h"

#include "social/services/WarningBox.h"

bool IsNetworkAvailable() {
  ShowLocalizedWarning("nonetwork_title", "nonetwork_message");
  return false;
}
