#pragma once

#include <set>
#include <string>
#include <utility>

class BaseScene;
struct GUIControl;

// Remembers which layout controls were found missing, so that a scene drawing every frame logs
// each missing control once instead of sixty times a second.
class MissingControlLog {
 public:
  // True the first time the scene reports the name.
  bool FirstReport(const BaseScene& scene, const std::string& name);

 private:
  std::set<std::pair<const BaseScene*, std::string>> Reported;
};

// The scene's control of that name; null, logged once, when its layout lacks it.
GUIControl* FindLayoutControl(BaseScene& scene, const std::string& name);
