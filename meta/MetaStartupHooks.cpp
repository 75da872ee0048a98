/*
 * Forwards start-up's requests to the free functions and the scene that carry them out, keeping no
 * state of its own.
 */
#include "meta/MetaStartupHooks.h"

#include "game/GameServices.h"
#include "game/state/AutoTestList.h"
#include "meta/comics/ComicsCatalog.h"
#include "meta/comics/ComicsScene.h"

// Without the leading :: the call would find this method again and recurse without end; the same
// holds for the forwards below.
void MetaStartupHooks::AddComicPageLayouts() { ::AddComicPageLayouts(); }

void MetaStartupHooks::LoadAutoTests(const std::string& fileName) { ::LoadAutoTests(fileName); }

BaseScene* MetaStartupHooks::StartAutoTestScene() { return &StartAutoTestSceneInstance; }

void MetaStartupHooks::LoadComics(const std::string& fileName) { ::LoadComics(fileName); }

bool MetaStartupHooks::FindComicTrigger(const std::string& levelFileName, int condition) {
  return ::FindComicTrigger(levelFileName, condition) != nullptr;
}
