/*
 * Reads obstacle types from a data file into a vector sorted by name and finds them there by
 * binary search. The vector holds pointers to separately allocated types, so a type pointer handed
 * out stays valid through later insertions, until DeleteObstacleTypes clears them.
 */
#include "game/level/ObstacleTypes.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/DebugLog.h"

namespace {
const std::string ObstacleTag = "<DescObstacle>";
// Register and Find must share this comparison, because a binary search works only under the order
// the vector was sorted with.
auto ByName = [](const std::unique_ptr<DescObstacle>& type, const std::string& name) { return type->Name < name; };
}

void ObstacleTypeRegistry::LoadObstacleDescriptors(const std::string& fileName) {
  std::string text;
  if (!FileSystemInstance.ReadTextFile(fileName, text, true)) {
    DebugLog("ObstacleTypes: no %s; no obstacle types are known\n", fileName.c_str());
    return;
  }
  ReadObstacleDescriptors(text);
}

void ObstacleTypeRegistry::ReadObstacleDescriptors(const std::string& text) {
  DescDocument document(text);
  DescDocument block;
  while (const TextPair* entry = document.NextBlock()) {
    if (entry->First != ObstacleTag) continue;
    block.SetText(entry->Second);
    RegisterObstacleType(block);
  }
}

const DescObstacle* ObstacleTypeRegistry::RegisterObstacleType(const DescDocument& block) {
  auto type = std::make_unique<DescObstacle>();
  type->Read(block);
  return Register(std::move(type));
}

const DescObstacle* ObstacleTypeRegistry::Register(std::unique_ptr<DescObstacle> type) {
  auto place = std::lower_bound(Types.begin(), Types.end(), type->Name, ByName);
  // The search stops at the first name not below the new one. With "a" and "c" stored, "b" stops
  // at "c" and is inserted before it; a second "c" is discarded and the caller gets the stored
  // type.
  if (place != Types.end() && (*place)->Name == type->Name) return place->get();
  return Types.insert(place, std::move(type))->get();
}

const DescObstacle* ObstacleTypeRegistry::Find(const std::string& name) const {
  auto place = std::lower_bound(Types.begin(), Types.end(), name, ByName);
  if (place == Types.end() || (*place)->Name != name) return nullptr;
  return place->get();
}
