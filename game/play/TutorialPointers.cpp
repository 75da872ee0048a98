/*
 * Builds looping effects, hands their ownership to the effect host's ActiveFX and keeps raw
 * pointers to them in the host's TutorialPointer and TutorialButtonPointers. Both spawners go
 * through Start, and RemoveTutorialPointers later finishes whatever those two fields still name.
 * The raw pointers own nothing and hold only as long as the host keeps the effects.
 */
#include "game/play/TutorialPointers.h"

#include <cmath>
#include <memory>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "engine/fx/SpriteFX.h"
#include "game/GameServices.h"
#include "game/state/TutorialCursorSprites.h"

namespace {

constexpr float PointerMsPerPoint = 500.0f;
constexpr float PointerSize = 1.2f;  // cells
constexpr int CellPointerLayer = 4;
constexpr int ButtonPointerLayer = 5;
constexpr float ArrowThickness = 0.5f;  // cells
constexpr float ArrowMs = 1.0f;
constexpr float DegreesPerRadian = 57.29578f;
constexpr float FullTurnDegrees = 360.0f;
const std::string ArrowSprite = "tutorial_arrow";

template <typename Effect>
Effect* Start(std::unique_ptr<Effect> effect) {
  // Taken before the move, which leaves the unique_ptr empty. OnStarted runs once the effect is
  // already in the host's list.
  Effect* started = effect.get();
  GameFXHostInstance.ActiveFX.push_back(std::move(effect));
  started->OnStarted();
  return started;
}

// Clockwise from pointing right, as the drawing layer turns quads.
float ArrowAngle(Point from, Point to) {
  float dx = to.x - from.x;
  float dy = to.y - from.y;
  float length = std::hypot(dx, dy);
  // Equal points would divide by zero below; the negated test also catches a NaN length.
  if (!(length > 0)) return 0.0f;
  // acos gives 0 to 180 degrees only, so an upward direction (dy below 0, as y grows downwards)
  // takes the rest of the turn: from (0, 0) to (0, -10) acos(0) is 90 and the result 270.
  float angle = std::acos(dx / length) * DegreesPerRadian;
  return dy < 0 ? FullTurnDegrees - angle : angle;
}

}  // namespace

LinearInterpolationFX* SpawnTutorialPointerFX(const std::vector<Point>& path, bool buttonPointer) {
  if (path.empty()) return nullptr;
  auto pointer = std::make_unique<LinearInterpolationFX>();
  // A path of three points lasts 1500 ms.
  pointer->TimeLeft = pointer->Duration = PointerMsPerPoint * static_cast<float>(path.size());
  pointer->Points = path;
  pointer->Size = {PointerSize * TileSize, PointerSize * TileSize};
  pointer->Loop = true;
  pointer->Layer = buttonPointer ? ButtonPointerLayer : CellPointerLayer;
  pointer->Sprite = buttonPointer ? TutorialButtonCursorSprite(CurrentLevel.InGameActionTutorialIdx)
                                  : TutorialCursorSprite();
  LinearInterpolationFX* started = Start(std::move(pointer));
  if (buttonPointer) {
    GameFXHostInstance.TutorialButtonPointers.push_back(started);
  } else {
    GameFXHostInstance.TutorialPointer = started;
  }
  return started;
}

SpriteFX* SpawnTutorialArrowFX(Point from, Point to) {
  auto arrow = std::make_unique<SpriteFX>();
  float length = std::hypot(to.x - from.x, to.y - from.y);
  Point middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  float halfThickness = ArrowThickness * TileSize / 2;
  arrow->Layer = ButtonPointerLayer;
  arrow->TimeLeft = arrow->Duration = ArrowMs;
  arrow->Loop = true;
  arrow->Sprite = SpriteRegistryInstance.FindSprite(ArrowSprite);
  // Laid out flat around the midpoint and as long as the distance between the points; Angle alone
  // supplies the direction.
  arrow->Rect = {middle.x - length / 2, middle.y - halfThickness, middle.x + length / 2, middle.y + halfThickness};
  arrow->Angle = ArrowAngle(from, to);
  SpriteFX* started = Start(std::move(arrow));
  GameFXHostInstance.TutorialButtonPointers.push_back(started);
  return started;
}

void RemoveTutorialPointers() {
  if (GameFXHostInstance.TutorialPointer) GameFXHostInstance.TutorialPointer->Finish();
  for (FXBase* pointer : GameFXHostInstance.TutorialButtonPointers) pointer->Finish();
  // Forgotten in the same call, since the host deletes finished effects and these pointers would
  // dangle. A second call then finds nothing to finish.
  GameFXHostInstance.TutorialPointer = nullptr;
  GameFXHostInstance.TutorialButtonPointers.clear();
}
