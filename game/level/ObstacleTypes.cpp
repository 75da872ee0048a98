#include "game/level/ObstacleTypes.h"

#include <algorithm>

namespace {
auto ByName = [](const std::unique_ptr<DescObstacle>& type, const std::string& name) { return type->Name < name; };
}

const DescObstacle* ObstacleTypeRegistry::Register(std::unique_ptr<DescObstacle> type) {
  auto place = std::lower_bound(Types.begin(), Types.end(), type->Name, ByName);
  if (place != Types.end() && (*place)->Name == type->Name) return place->get();
  return Types.insert(place, std::move(type))->get();
}

const DescObstacle* ObstacleTypeRegistry::Find(const std::string& name) const {
  auto place = std::lower_bound(Types.begin(), Types.end(), name, ByName);
  if (place == Types.end() || (*place)->Name != name) return nullptr;
  return place->get();
}
