/*
 * Turns two text keys into localized texts for the installed box, which must exist.
 */
#include "social/services/WarningBox.h"

#include "engine/EngineServices.h"
#include "social/SocialServices.h"

void ShowLocalizedWarning(const char* captionKey, const char* textKey) {
  SocialWarningBox->ShowWarning(LocalizationInstance.GetText(captionKey), LocalizationInstance.GetText(textKey));
}
