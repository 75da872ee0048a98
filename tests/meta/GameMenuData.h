#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "game/GameServices.h"

// Mounts the assembled runtime data folder with that per-user folder and loads what the menu
// scenes draw with, as start-up does: every texture, the texts, the fonts, the map's textures and
// the gameplay values. The renderer is the caller's, started already.
inline void LoadGameMenuData(const std::string& userFolder) {
  DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
  UserFolderPath = userFolder;
  FileSystemInstance.Mount();
  TextureManagerInstance.RegisterAllTextures();
  LocalizationInstance.LoadFile("strings.txt");
  std::string fonts;
  ASSERT_TRUE(FileSystemInstance.ReadTextFile(FontManager::FontListFile, fonts, true));
  std::vector<std::string> names;
  DescDocument(fonts).GetStringList(FontManager::FontListKey, names);
  FontManagerPtr->LoadFonts(names);
  LoadMapTextures();
  GameplaySettings.Load("gameplay.desc");
}
