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

class BaseScene;
class FXHost;
class GUIRegistry;
class TileSizeFit;
class Window;

// The engine's global services and state. All are defined in EngineServices.cpp, in dependency
// order; none does work in its constructor that needs another, nor in its destructor: what they
// hold on the renderer is freed by the game's explicit shutdown, and the globals of other files may
// go after the renderer at exit.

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

// Graphics: the drawing layer with its renderer, the textures and atlases, the sprites, the
// field cell size and border width in pixels (78 and 8 until ChooseTileSize), and whether a size
// lets the field fit the screen (every size until the game installs its answer).
extern GraphicsLayer Graphics;
extern TextureManager TextureManagerInstance;
extern SpriteRegistry SpriteRegistryInstance;
extern float TileSize;
extern float TileBorderWidth;
extern TileSizeFit* TileSizeFitInstance;

// Text: the display texts by key and the fonts. FontManagerPtr points to TheFontManager; all text
// code goes through it.
extern Localization LocalizationInstance;
extern FontManager TheFontManager;
extern FontManager* FontManagerPtr;

// The frame clock, set by the game's frame update: whole milliseconds since the previous frame
// (1 to 10000), and the delta every animation and effect timer counts down by (at most 66).
extern int FrameTimeMs;
extern float FrameDeltaMs;

// Effects: the one effect host. The engine's own until the game installs its host at start-up.
extern FXHost* FXHostInstance;

// Scenes: the GUI elements on screen, the scene shown and fed with input (null until the first
// switch), the scene the next hand-over switches to (null when none), and the scene that answered
// a release in this frame by spending or paying without asking for a switch (null when none).
extern GUIRegistry GUIRegistryInstance;
extern BaseScene* CurrentScene;
extern BaseScene* PendingScene;
extern BaseScene* SceneAnsweredWithoutSwitch;

// Returns every engine global to its just-constructed state.
void ResetEngineServices();
