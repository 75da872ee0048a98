#include "game/level/DescObstacle.h"

#include <algorithm>

namespace {
const std::string NoSprite;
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
