#include "engine/EngineServices.h"

#include "engine/fx/FXHost.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/SystemClock.h"
#include "engine/platform/Window.h"

namespace {
SystemClock TheSystemClock;
FXHost EngineFXHost;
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

int FrameTimeMs = 0;
float FrameDeltaMs = 0;

FXHost* FXHostInstance = &EngineFXHost;

GUIRegistry GUIRegistryInstance;
BaseScene* CurrentScene = nullptr;
BaseScene* PendingScene = nullptr;

void ResetEngineServices() {
  PendingScene = nullptr;
  CurrentScene = nullptr;
  GUIRegistryInstance.DeleteAll();
  EngineFXHost.Reset();
  FXHostInstance = &EngineFXHost;
  FrameDeltaMs = 0;
  FrameTimeMs = 0;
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
