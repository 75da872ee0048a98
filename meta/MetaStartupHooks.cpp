#include "meta/MetaStartupHooks.h"

#include "meta/ComicsCatalog.h"
#include "meta/ComicsScene.h"

void MetaStartupHooks::AddComicPageLayouts() { ::AddComicPageLayouts(); }

void MetaStartupHooks::LoadComics(const std::string& fileName) { ::LoadComics(fileName); }

bool MetaStartupHooks::FindComicTrigger(const std::string& levelFileName, int condition) {
  return ::FindComicTrigger(levelFileName, condition) != nullptr;
}
