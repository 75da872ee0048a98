#include "meta/road/BoosterInfoTexts.h"

#include "engine/EngineServices.h"
#include "game/state/BoosterTextKeys.h"

bool IsBoosterInfoId(int id, bool isBooster) { return id >= 0 && id < (isBooster ? BoosterCount : InGameActionCount); }

BoosterInfoText BoosterInfoTexts(int id, bool isBooster) {
  // Ids come from data (booster sets, saved sessions) and may lie outside the tables.
  if (!IsBoosterInfoId(id, isBooster)) return {};
  const char* name = isBooster ? BoosterNameKeys[id] : InGameActionNameKeys[id];
  const char* description = isBooster ? BoosterDescKeys[id] : InGameActionDescKeys[id];
  return {LocalizationInstance.GetText(name), LocalizationInstance.GetText(description)};
}
