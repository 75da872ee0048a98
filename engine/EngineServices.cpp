/*
 * Defines the engine's globals in one translation unit, so they are constructed from top to bottom
 * and destroyed in the opposite order. Where a global is a pointer to a service (clock, tile size
 * answer, font manager, effect host), it starts on an object defined here and can be followed
 * before anything else is installed. ResetEngineServices walks the same list backwards and puts
 * the starting values back.
 */
#include "engine/EngineServices.h"

#include "engine/fx/FXHost.h"
#include "engine/graphics/TileSizeFit.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"
#include "engine/text/TextDrawnHook.h"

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
namespace {
TileSizeFit EveryTileSizeFits;
}  // namespace
TileSizeFit* TileSizeFitInstance = &EveryTileSizeFits;

Localization LocalizationInstance;
FontManager TheFontManager;
FontManager* FontManagerPtr = &TheFontManager;

int FrameTimeMs = 0;
float FrameDeltaMs = 0;

namespace {
FXHost EngineFXHost;
}  // namespace
FXHost* FXHostInstance = &EngineFXHost;

GUIRegistry GUIRegistryInstance;
BaseScene* CurrentScene = nullptr;
BaseScene* PendingScene = nullptr;
BaseScene* SceneAnsweredWithoutSwitch = nullptr;

// Runs in reverse order of definition, so GUI elements go before the effects, fonts, sprites and
// textures defined above them. A new global needs its line at the mirrored place.
void ResetEngineServices() {
  // The scene pointers are only set to null; no scene is deleted through them.
  SceneAnsweredWithoutSwitch = nullptr;
  PendingScene = nullptr;
  CurrentScene = nullptr;
  GUIRegistryInstance.DeleteAll();
  EngineFXHost.Reset();
  // Another host installed here is only let go of, neither reset nor deleted.
  FXHostInstance = &EngineFXHost;
  FrameDeltaMs = 0;
  FrameTimeMs = 0;
  FontManagerPtr = &TheFontManager;
  TheFontManager.ReleaseAll();
  TextDrawnHook = nullptr;
  LocalizationInstance.Clear();
  TileSizeFitInstance = &EveryTileSizeFits;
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
