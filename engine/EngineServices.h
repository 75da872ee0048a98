#pragma once

#include <string>

#include "engine/files/FileSystem.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Point.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/TextureManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/MainThreadTaskQueue.h"
#include "engine/platform/RandomGenerator.h"
#include "engine/sound/SoundHost.h"
#include "engine/text/FontManager.h"
#include "engine/text/Localization.h"

class Window;

// The engine's global services and state. All are defined in EngineServices.cpp, in dependency
// order; none does work in its constructor that needs another.

// The wall clock the game reads; the system clock unless a test installs another.
extern Clock* GameClock;
// Every random choice of the game rules and effects comes from here.
extern RandomGenerator GameRandom;
extern MainThreadTaskQueue MainThreadQueue;

extern std::string DataFolderPath;
extern std::string UserFolderPath;

// Files: every file the game reads or writes goes through the one file system, mounted from the
// two folders above at start-up.
extern FileSystem FileSystemInstance;

// Sound: samples and music by file name, read through the file system; no back end until
// SoundHost::Init.
extern SoundHost SoundHostInstance;

// Window input state: the last mouse position in client pixels, whether the left button is held
// since a press inside the window, and the count of 'q' typed in a row.
extern Point LastTouchPosition;
extern bool MouseButtonDown;
extern int CursorKeyCount;

// Graphics: the drawing layer with its renderer, the textures and atlases, the sprites, and the
// field cell size and border width in pixels (78 and 8 until ChooseTileSize).
extern GraphicsLayer Graphics;
extern TextureManager TextureManagerInstance;
extern SpriteRegistry SpriteRegistryInstance;
extern float TileSize;
extern float TileBorderWidth;

// Text: the display texts by key and the fonts. FontManagerPtr points to TheFontManager; all text
// code goes through it.
extern Localization LocalizationInstance;
extern FontManager TheFontManager;
extern FontManager* FontManagerPtr;

// Returns every engine global to its just-constructed state.
void ResetEngineServices();
