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

void ResetEngineServices() {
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
