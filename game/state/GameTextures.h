#pragma once

#include <array>
#include <vector>

class Texture;

// The textures the scenes share and those of the level being played, found by name in the
// texture manager, which owns them. An entry is null when its file is absent; a found texture is
// uploaded on its first bind unless said otherwise. The one instance is GameTextures
// (GameServices.h).
struct GameTextureRecord {
  static constexpr int EnergyButtonCount = 6;
  static constexpr int BackgroundCount = 9;
  // Cell backgrounds for 0 to 3 tile layers, then the selected cell's.
  static constexpr int FieldTextureCount = 5;
  static constexpr int SelectedCellTexture = 4;

  // Ask for energy, then send energy: normal, highlighted and grey each.
  std::array<Texture*, EnergyButtonCount> EnergyButtons{};
  // The field border for the border width, uploaded when found, and its highlight.
  Texture* Border = nullptr;
  Texture* BorderHighlight = nullptr;
  Texture* TileLocked = nullptr;
  Texture* Avatar = nullptr;
  Texture* MapClouds = nullptr;
  // The atlas images of the level's chip set and of the obstacles.
  Texture* ChipAtlasTexture = nullptr;
  Texture* ObstacleAtlasTexture = nullptr;
  // The level number - 1 of the last LoadLevelTextures; -1 before.
  int LevelIndex = -1;
  std::vector<Texture*> FieldTextures;
  // By booster id.
  std::vector<Texture*> BoosterTextures;
  std::vector<Texture*> BoosterHighlightTextures;
  // "back0" to "back8", in their "_156" variant when there is one.
  std::vector<Texture*> Backgrounds;
};

// An in-game action's button images.
struct ActionTextures {
  Texture* Normal = nullptr;
  Texture* Highlight = nullptr;
};

// Start-up: the backgrounds, border, dimmer, avatar, clouds and energy buttons.
void LoadMapTextures();
// The backgrounds and the map's clouds in the variant of the current screen size; the uploads of
// the pictures they replace are freed. Loading the map textures chooses them; a change of screen
// mode chooses again.
void ChooseScreenPictures();
void LoadMapBackgrounds();
void LoadEnergyButtonTextures();

// The textures of a level (numbered from 1) with the current level's SetName. Callers free the
// previous level's with UnloadLevelTextures first.
void LoadLevelTextures(int levelNumber);
// True while the textures loaded last are those of this level and have not been unloaded since.
bool HasLevelTextures(int levelNumber);
// The chip atlas of the set (for the tile size, else plain) and the obstacle atlas, uploaded.
void LoadChipAndObstacleAtlases();
// The images of those two atlases, for the level CurrentLevel holds; those it has.
std::vector<Texture*> LevelAtlasImages();
void LoadFieldTextures();
void LoadBoosterTextures();
// The images of an action; the gravity change (1) has one per gravity direction (variant).
ActionTextures LoadInGameActionTextures(int action, int variant);

// The level's field textures and atlases forgotten, its booster images, the level backgrounds and
// the energy buttons freed on the renderer.
void UnloadLevelTextures();
// The booster and in-game action images freed on the renderer; the lists stay.
void UnloadBoosterAndActionTextures();
void UnloadEnergyButtonTextures();

// Program end: the lists freed.
void ClearGameTextureLists();
