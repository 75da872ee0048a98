/*
 * Forwards the startup's two requests to the global list loader and start scene.
 */
#include "game/play/AutoTestStartupHooks.h"

#include "game/GameServices.h"
#include "game/state/AutoTestList.h"

// Without the leading :: the method would call itself.
void AutoTestStartupHooks::LoadAutoTests(const std::string& fileName) { ::LoadAutoTests(fileName); }

BaseScene* AutoTestStartupHooks::StartAutoTestScene() { return &StartAutoTestSceneInstance; }
