/*
 * Looks up layout controls and logs a missing one once per scene and name: inserting the pair into
 * a set tells whether it is new.
 */
#include "game/shared/MissingControlLog.h"

#include "engine/gui/BaseScene.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"

bool MissingControlLog::FirstReport(const BaseScene& scene, const std::string& name) {
  return Reported.emplace(&scene, name).second;
}

GUIControl* FindLayoutControl(BaseScene& scene, const std::string& name) {
  GUIControl* control = scene.FindControl(name);
  if (!control && MissingControls.FirstReport(scene, name)) {
    DebugLog("Scene: the layout lacks the control %s\n", name.c_str());
  }
  return control;
}
