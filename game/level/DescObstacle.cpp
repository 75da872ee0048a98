/*
 * Fills an obstacle type from its description block and then picks the sprite that fits the hits
 * an obstacle has left. Reading resolves sprite names to registry pointers and adds the hit-point
 * steps in ascending order. The lookups walk or index those steps and rely on that order, falling
 * back to the plain sprite when there are none. Reading adds to the steps already held, so it
 * expects a fresh object.
 */
#include "game/level/DescObstacle.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/Sprite.h"
#include "engine/platform/DebugLog.h"

namespace {

// Problems are only logged: a sprite without a period is still returned, and an empty name gives
// null without a log line.
const Sprite* FindNamedSprite(const std::string& name, const std::string& obstacle) {
  if (name.empty()) return nullptr;
  const Sprite* sprite = SpriteRegistryInstance.FindSprite(name);
  if (!sprite) {
    DebugLog("DescObstacle: \"%s\" names the unknown sprite \"%s\"; nothing is drawn for it\n", obstacle.c_str(),
             name.c_str());
  } else if (sprite->Time <= 0) {
    DebugLog("DescObstacle: the sprite \"%s\" of \"%s\" has no period; it shows its first frame\n", name.c_str(),
             obstacle.c_str());
  }
  return sprite;
}

}  // namespace

void DescObstacle::Read(const DescDocument& block) {
  block.GetString("Name", Name);
  block.GetString("Child", Child);
  block.GetString("DieFX", DieFX);
  block.GetInt("Type", Type);
  block.GetInt("MoveTime", MoveTime);
  std::string spriteName;
  block.GetString("Sprite", spriteName);
  Sprite = FindNamedSprite(spriteName, Name);
  block.GetString("HitSound", HitSound);
  block.GetString("DieSound", DieSound);
  block.GetString("MoveSound", MoveSound);
  std::vector<std::string> sprites;
  std::vector<int> hitPoints;
  block.GetStringList("Sprites", sprites);
  block.GetIntList("SpritesHP", hitPoints);
  // The two lists pair up by index, so with unequal lengths no step is added and SpriteFor falls
  // back to the plain Sprite.
  if (sprites.size() != hitPoints.size()) {
    DebugLog("DescObstacle: \"%s\" has %zu Sprites for %zu SpritesHP; it shows its plain Sprite\n", Name.c_str(),
             sprites.size(), hitPoints.size());
    return;
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) AddSpriteStep(FindNamedSprite(sprites[i], Name), hitPoints[i]);
}

void DescObstacle::AddSpriteStep(const ::Sprite* sprite, int hitPoints) {
  // Finds the first step whose hit points are not below the new ones: with steps at 1 and 3, a
  // step at 2 goes between them.
  auto place = std::lower_bound(SpriteSteps.begin(), SpriteSteps.end(), hitPoints,
                                [](const SpriteStep& step, int points) { return step.HitPoints < points; });
  SpriteSteps.insert(place, {sprite, hitPoints});
}

// With steps at 1 and 3, 2 hits left show the step at 3, while 4 hits left give null.
const Sprite* DescObstacle::SpriteFor(int hitPoints) const {
  if (SpriteSteps.empty()) return Sprite;
  for (const SpriteStep& step : SpriteSteps) {
    if (step.HitPoints >= hitPoints) return step.StepSprite;
  }
  return nullptr;
}

// The last step has the highest hit points because the list is sorted.
bool DescObstacle::CoversHitPoints(int hitPoints) const {
  return SpriteSteps.empty() || SpriteSteps.back().HitPoints >= hitPoints;
}

const Sprite* DescObstacle::FirstSprite() const {
  return SpriteSteps.empty() ? Sprite : SpriteSteps.front().StepSprite;
}

// Counts the steps, not their values: steps at 2 and 5 give 2 hit points.
int DescObstacle::DefaultHitPoints() const {
  return SpriteSteps.empty() ? 1 : static_cast<int>(SpriteSteps.size());
}

Texture* DescObstacle::FrameUV(int hitPoints, int timeMs, Rect& out) const {
  const ::Sprite* sprite = SpriteFor(hitPoints);
  if (!sprite || !sprite->SpriteTexture) return nullptr;
  sprite->FrameUV(timeMs, out);
  return sprite->SpriteTexture;
}
