#include "engine/EngineServices.h"

#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"

namespace {
SystemClock TheSystemClock;
}

Clock* GameClock = &TheSystemClock;
RandomGenerator GameRandom;
MainThreadTaskQueue MainThreadQueue;

std::string DataFolderPath;
std::string UserFolderPath;

FileSystem FileSystemInstance;

SoundHost SoundHostInstance;

Window* MainWindow = nullptr;
Point LastTouchPosition;
bool MouseButtonDown = false;
int CursorKeyCount = 0;

namespace {
constexpr float InitialTileSize = 78;
constexpr float InitialTileBorderWidth = 8;
}  // namespace

GraphicsLayer Graphics;
TextureManager TextureManagerInstance;
SpriteRegistry SpriteRegistryInstance;
float TileSize = InitialTileSize;
float TileBorderWidth = InitialTileBorderWidth;

Localization LocalizationInstance;
FontManager TheFontManager;
FontManager* FontManagerPtr = &TheFontManager;

void ResetEngineServices() {
  FontManagerPtr = &TheFontManager;
  TheFontManager.ReleaseAll();
  LocalizationInstance.Clear();
  TileBorderWidth = InitialTileBorderWidth;
  TileSize = InitialTileSize;
  SpriteRegistryInstance.ClearSprites();
  TextureManagerInstance.Reset();
  Graphics.Reset();
  CursorKeyCount = 0;
  MouseButtonDown = false;
  LastTouchPosition = {};
  MainWindow = nullptr;
  SoundHostInstance.Reset();
  FileSystemInstance.Reset();
  UserFolderPath.clear();
  DataFolderPath.clear();
  MainThreadQueue.Clear();
  GameRandom = RandomGenerator();
  GameClock = &TheSystemClock;
}
