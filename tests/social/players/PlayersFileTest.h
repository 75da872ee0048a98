#pragma once

#include <string>

#include "engine/EngineServices.h"
#include "social/SocialServices.h"
#include "tests/game/state/SavedGameTest.h"

// A saved game with the localized name of the offline player, and "players.txt" read and written
// as the game does.
class PlayersFileTest : public SavedGameTest {
 protected:
  PlayersFileTest() { LocalizationInstance.SetText("player", u"Player"); }

  // A file a previous run saved.
  static void WritePlayersFile(const std::u16string& text) {
    FileSystemInstance.UserRoot.WriteWideTextFile(PlayerRegistry::FileName, text);
  }

  // The saved text; empty when there is no file.
  static std::u16string SavedPlayersText() {
    std::u16string text;
    if (FileNode* file = FileSystemInstance.FindFile(PlayerRegistry::FileName)) file->ReadWideText(text, true);
    return text;
  }

  static PlayerRegistry& Players() { return PlayerRegistryInstance; }
};
