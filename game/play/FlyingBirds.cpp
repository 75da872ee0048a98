#include "game/play/FlyingBirds.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "game/GameServices.h"

namespace {

const std::string BirdSprite = "flying_bird";
constexpr int SmallBirdLayer = 0;
constexpr int LargeBirdLayer = 1;
// Sizes in cells, flight times in ms, each with the random range added to it.
constexpr float SmallBirdSize = 0.75f;
constexpr float LargeBirdSize = 1.25f;
constexpr float BirdSizeRange = 0.05f;
constexpr float SmallBirdMs = 14000.0f;
constexpr float SmallBirdRangeMs = 1000.0f;
constexpr float LargeBirdMs = 7000.0f;
constexpr float LargeBirdRangeMs = 500.0f;
// A bird keeps this share of its size away from the band's edges.
constexpr float BandMargin = 0.6f;
// Birds start half their size off one side and end one and a half sizes off the other.
constexpr float StartOffset = 0.5f;
constexpr float EndOffset = 1.5f;
// With every bird flying, the next try comes sooner than a spawn would.
constexpr float FullListWait = 0.5f;

float RandomUpTo(float range) {
  return static_cast<float>(GameRandom.Next()) * range / static_cast<float>(RandomGenerator::RandomMax);
}

bool IsEven(int draw) { return draw % 2 == 0; }

}  // namespace

void FlyingBirds::Spawn(float screenWidth, float screenHeight) {
  bool large = !IsEven(GameRandom.Next());
  float size = ((large ? LargeBirdSize : SmallBirdSize) + RandomUpTo(BirdSizeRange)) * TileSize;
  // Wide screens get bigger birds.
  if (screenWidth >= screenHeight && screenHeight > 0) size *= screenWidth / screenHeight;
  float lowest = Top + BandMargin * size;
  float y = lowest + RandomUpTo((Bottom - BandMargin * size) - lowest);
  bool flyingLeft = !IsEven(GameRandom.Next());
  Point from{-StartOffset * size, y};
  Point to{screenWidth + EndOffset * size, y};
  if (flyingLeft) {
    from = {screenWidth + StartOffset * size, y};
    to = {-EndOffset * size, y};
  }
  float durationMs = large ? LargeBirdMs + RandomUpTo(LargeBirdRangeMs) : SmallBirdMs + RandomUpTo(SmallBirdRangeMs);

  auto bird = std::make_unique<LinearInterpolationFX>();
  bird->TimeLeft = bird->Duration = durationMs;
  bird->Layer = large ? LargeBirdLayer : SmallBirdLayer;
  bird->Points = {from, to};
  bird->Size = {size, size};
  bird->Sprite = SpriteRegistryInstance.FindSprite(BirdSprite);
  bird->FlipX = flyingLeft;
  bird->Loop = true;
  bird->RealTime = true;
  LinearInterpolationFX* started = bird.get();
  GameFXHostInstance.ActiveFX.push_back(std::move(bird));
  started->OnStarted();

  // The bird has left the screen once it has flown all but its own size of the way.
  float length = std::fabs(to.x - from.x);
  float onScreen = length > 0 ? (1.0f - size / length) * durationMs : 0.0f;
  List.push_back({started, onScreen});
}

void FlyingBirds::Update() {
  for (std::size_t i = List.size(); i-- > 0;) {
    List[i].TimeLeft -= FrameDeltaMs;
    if (List[i].TimeLeft > 0) continue;
    List[i].Effect->Finish();
    List.erase(List.begin() + static_cast<std::ptrdiff_t>(i));
  }
  Timer -= FrameDeltaMs;
  if (Timer > 0) return;
  if (static_cast<int>(List.size()) >= MostBirds) {
    Timer = Period * FullListWait;
    return;
  }
  if (Bottom - Top > 0) Spawn(Graphics.ScreenWidth, Graphics.ScreenHeight);
  Timer = Period;
}

void FlyingBirds::Scroll(float dy) {
  if (dy == 0) return;
  for (Bird& bird : List) {
    for (Point& point : bird.Effect->Points) point.y += dy;
  }
}

void FlyingBirds::Clear() {
  for (Bird& bird : List) bird.Effect->Finish();
  List.clear();
}
