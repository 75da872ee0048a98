/*
 * Builds texture names from stems, numbers and size suffixes, looks them up in the texture manager
 * and keeps the pointers in GameTextures. Most loaders only find a texture; the border pair and
 * the two atlas images are also uploaded here. A level's names start with CurrentLevel.SetName, so
 * CurrentLevel must be set before LoadLevelTextures runs. Unloading frees uploads through the
 * manager and empties the level's lists, and the empty field list is what tells HasLevelTextures
 * that the level is gone.
 */
#include "game/state/GameTextures.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/TileSize.h"
#include "game/GameServices.h"
#include "game/state/Booster.h"
#include "game/state/InGameAction.h"

namespace {

// Entry i fills EnergyButtons[i], so the order here must stay that of the record.
constexpr std::array<const char*, GameTextureRecord::EnergyButtonCount> EnergyButtonNames = {
    "button_ask_energy.png",  "button_ask_energy_hl.png",  "button_ask_energy_gray.png",
    "button_send_energy.png", "button_send_energy_hl.png", "button_send_energy_gray.png",
};
constexpr const char* ObstacleAtlasName = "obstacles";
constexpr const char* SelectedCellName = "fs";
constexpr int GravityChangeAction = ActionChangeGravity;
constexpr int FirstGravityVariant = 0;
const std::string Png = ".png";
const std::string HighlightPng = "_hl.png";

Texture* Find(const std::string& name) { return TextureManagerInstance.FindTexture(name); }

// Uploads a found texture that has no upload yet, so that loading twice makes no second copy.
Texture* FindUploaded(const std::string& name) {
  Texture* texture = Find(name);
  if (texture && texture->BoundRendererId() == Texture::NotUploaded) TextureManagerInstance.LoadTexture(texture);
  return texture;
}

// The atlas for the tile size, else the plain one; null without either.
TextureAtlas* FindLevelAtlas(const std::string& stem) {
  TextureAtlas* atlas = TextureManagerInstance.FindAtlas(stem + TileSizeSuffix());
  return atlas ? atlas : TextureManagerInstance.FindAtlas(stem);
}

// The atlas image of FindLevelAtlas, uploaded with its regions' offsets set; null without one.
Texture* LoadAtlas(const std::string& stem) {
  TextureAtlas* atlas = FindLevelAtlas(stem);
  if (!atlas || !atlas->ImageTexture) return nullptr;
  // Binding now makes the upload part of loading instead of leaving it to the first draw.
  Graphics.BindTexture(atlas->ImageTexture);
  atlas->ApplyRegionUVs();
  return atlas->ImageTexture;
}

// The field texture of the tile size, else the plain one.
Texture* FindFieldTexture(const std::string& stem) {
  if (Texture* sized = Find(stem + TileSizeSuffix() + Png)) return sized;
  return Find(stem + Png);
}

// Frees the uploads only; the pointers stay in the list until the caller clears it.
void DeleteUploads(const std::vector<Texture*>& textures) {
  for (Texture* texture : textures) TextureManagerInstance.DeleteTextureIfUploaded(texture);
}

}  // namespace

void LoadMapTextures() {
  ChooseScreenPictures();
  GameTextures.Border = FindUploaded("border" + BorderSizeSuffix() + Png);
  GameTextures.BorderHighlight = FindUploaded("border" + BorderSizeSuffix() + HighlightPng);
  GameTextures.TileLocked = Find("tilelocked.png");
  GameTextures.Avatar = Find("avatar.png");
  LoadEnergyButtonTextures();
}

// The old pointers are copied first because LoadMapBackgrounds clears the list. A picture that the
// new choice uses again keeps its upload, so choosing twice at the same screen size frees nothing
// that is still shown.
void ChooseScreenPictures() {
  std::vector<Texture*> before = GameTextures.Backgrounds;
  before.push_back(GameTextures.MapClouds);
  LoadMapBackgrounds();
  GameTextures.MapClouds = TextureManagerInstance.FindTextureVariant("map_clouds.jpg", ScreenPictureSuffix());
  for (Texture* picture : before) {
    bool kept = picture == GameTextures.MapClouds ||
                std::find(GameTextures.Backgrounds.begin(), GameTextures.Backgrounds.end(), picture) !=
                    GameTextures.Backgrounds.end();
    if (!kept) TextureManagerInstance.DeleteTextureIfUploaded(picture);
  }
}

// A picture that is not found still takes its place as null, so entry n stays "back" n.
void LoadMapBackgrounds() {
  GameTextures.Backgrounds.clear();
  for (int n = 0; n < GameTextureRecord::BackgroundCount; ++n) {
    std::string name = "back" + std::to_string(n) + ".jpg";
    GameTextures.Backgrounds.push_back(TextureManagerInstance.FindTextureVariant(name, ScreenPictureSuffix()));
  }
}

void LoadEnergyButtonTextures() {
  for (int i = 0; i < GameTextureRecord::EnergyButtonCount; ++i) {
    GameTextures.EnergyButtons[i] = Find(EnergyButtonNames[i]);
  }
}

// Level 1 is stored as index 0.
void LoadLevelTextures(int levelNumber) {
  LoadChipAndObstacleAtlases();
  LoadFieldTextures();
  LoadBoosterTextures();
  GameTextures.LevelIndex = levelNumber - 1;
}

// LevelIndex outlives UnloadLevelTextures, so the number alone is not enough. LoadFieldTextures
// adds its entries even when files are absent, so the list is empty only before a load or after an
// unload.
bool HasLevelTextures(int levelNumber) {
  return GameTextures.LevelIndex == levelNumber - 1 && !GameTextures.FieldTextures.empty();
}

// Looks the atlases up without uploading them. A missing one is left out, so a position in the
// result does not tell which atlas it is.
std::vector<Texture*> LevelAtlasImages() {
  std::vector<Texture*> images;
  for (const std::string& stem : {CurrentLevel.SetName, std::string(ObstacleAtlasName)}) {
    TextureAtlas* atlas = FindLevelAtlas(stem);
    if (atlas && atlas->ImageTexture) images.push_back(atlas->ImageTexture);
  }
  return images;
}

void LoadChipAndObstacleAtlases() {
  GameTextures.ChipAtlasTexture = LoadAtlas(CurrentLevel.SetName);
  GameTextures.ObstacleAtlasTexture = LoadAtlas(ObstacleAtlasName);
}

// Entries 0 to 3 are the layer counts and entry 4 the selected cell. Nulls are kept, since
// skipping one would shift the later indices.
void LoadFieldTextures() {
  const std::string& setName = CurrentLevel.SetName;
  GameTextures.FieldTextures.clear();
  for (int layers = 0; layers < GameTextureRecord::SelectedCellTexture; ++layers) {
    GameTextures.FieldTextures.push_back(FindFieldTexture(setName + "f" + std::to_string(layers)));
  }
  GameTextures.FieldTextures.push_back(FindFieldTexture(setName + SelectedCellName));
}

void LoadBoosterTextures() {
  GameTextures.BoosterTextures.clear();
  GameTextures.BoosterHighlightTextures.clear();
  for (int booster = 0; booster < BoosterCount; ++booster) {
    std::string stem = "booster" + std::to_string(booster);
    GameTextures.BoosterTextures.push_back(Find(stem + Png));
    GameTextures.BoosterHighlightTextures.push_back(Find(stem + HighlightPng));
  }
}

// Action 1 with variant 2 gives "ingame12.png" and "ingame12_hl.png"; for other actions the
// variant is ignored, so action 3 gives "ingame3.png".
ActionTextures LoadInGameActionTextures(int action, int variant) {
  std::string stem = "ingame" + std::to_string(action);
  if (action == GravityChangeAction) stem += std::to_string(variant);
  return {Find(stem + Png), Find(stem + HighlightPng)};
}

// The booster uploads are freed before their lists are cleared, since the lists hold the pointers
// needed for it. The field and atlas pointers are only dropped.
void UnloadLevelTextures() {
  // No level is shown while its textures change: the level backgrounds go as well (the first
  // picture of the list is the menus' background, not a level's).
  for (std::size_t n = 1; n < GameTextures.Backgrounds.size(); ++n) {
    TextureManagerInstance.DeleteTextureIfUploaded(GameTextures.Backgrounds[n]);
  }
  GameTextures.FieldTextures.clear();
  DeleteUploads(GameTextures.BoosterTextures);
  DeleteUploads(GameTextures.BoosterHighlightTextures);
  GameTextures.BoosterTextures.clear();
  GameTextures.BoosterHighlightTextures.clear();
  GameTextures.ChipAtlasTexture = nullptr;
  GameTextures.ObstacleAtlasTexture = nullptr;
  UnloadEnergyButtonTextures();
}

// The action images are in no list, so they are looked up again by name to be freed.
void UnloadBoosterAndActionTextures() {
  DeleteUploads(GameTextures.BoosterTextures);
  DeleteUploads(GameTextures.BoosterHighlightTextures);
  for (int action = 0; action < InGameActionCount; ++action) {
    ActionTextures textures = LoadInGameActionTextures(action, FirstGravityVariant);
    TextureManagerInstance.DeleteTextureIfUploaded(textures.Normal);
    TextureManagerInstance.DeleteTextureIfUploaded(textures.Highlight);
  }
}

// The pointers stay in the record, so a button can be bound again without a new lookup.
void UnloadEnergyButtonTextures() {
  for (Texture* texture : GameTextures.EnergyButtons) TextureManagerInstance.DeleteTextureIfUploaded(texture);
}

// Also puts LevelIndex back to -1; no upload is freed here.
void ClearGameTextureLists() { GameTextures = GameTextureRecord(); }
