/*
 * Compares the level scene's covered flag with the scene now current.
 */
#include "game/play/TopEffects.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"

bool LevelDrawnBeneathDialog() { return GameSceneInstance.Covered && CurrentScene != &GameSceneInstance; }
