#include "game/level/DescObstacle.h"

#include <algorithm>

#include "engine/files/DescDocument.h"
#include "engine/platform/DebugLog.h"

namespace {
const std::string NoSprite;
}

void DescObstacle::Read(const DescDocument& block) {
  block.GetString("Name", Name);
  block.GetString("Child", Child);
  block.GetString("DieFX", DieFX);
  block.GetInt("Type", Type);
  block.GetInt("MoveTime", MoveTime);
  block.GetString("Sprite", Sprite);
  block.GetString("HitSound", HitSound);
  block.GetString("DieSound", DieSound);
  block.GetString("MoveSound", MoveSound);
  std::vector<std::string> sprites;
  std::vector<int> hitPoints;
  block.GetStringList("Sprites", sprites);
  block.GetIntList("SpritesHP", hitPoints);
  if (sprites.size() != hitPoints.size()) {
    DebugLog("DescObstacle: \"%s\" has %zu Sprites for %zu SpritesHP; it shows its plain Sprite\n", Name.c_str(),
             sprites.size(), hitPoints.size());
    return;
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) AddSpriteStep(sprites[i], hitPoints[i]);
}

void DescObstacle::AddSpriteStep(const std::string& spriteName, int hitPoints) {
  auto place = std::lower_bound(SpriteSteps.begin(), SpriteSteps.end(), hitPoints,
                                [](const SpriteStep& step, int points) { return step.HitPoints < points; });
  SpriteSteps.insert(place, {spriteName, hitPoints});
}

const std::string& DescObstacle::SpriteNameFor(int hitPoints) const {
  if (SpriteSteps.empty()) return Sprite;
  for (const SpriteStep& step : SpriteSteps) {
    if (step.HitPoints >= hitPoints) return step.SpriteName;
  }
  return NoSprite;
}

const std::string& DescObstacle::FirstSpriteName() const {
  return SpriteSteps.empty() ? Sprite : SpriteSteps.front().SpriteName;
}

int DescObstacle::DefaultHitPoints() const {
  return SpriteSteps.empty() ? 1 : static_cast<int>(SpriteSteps.size());
}
