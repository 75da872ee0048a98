#include "game/state/StartupLoader.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/TileSize.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/ScreenMode.h"
#include "engine/platform/Window.h"
#include "game/GameServices.h"
#include "game/play/GameFXHost.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/EffectsDescription.h"
#include "game/state/FrameClock.h"
#include "game/state/SettingsFile.h"
#include "game/state/StartupFailure.h"

namespace {

constexpr const char* LevelPacksFile = "levelpacks.desc";
constexpr const char* StringTables[] = {"strings.txt", "achievements.txt", "tutorial.txt", "boosters.txt",
                                        "comics.txt"};
constexpr const char* WindowTitleKey = "credits";
constexpr const char* GameplayFile = "gameplay.desc";
constexpr const char* SoundListFile = "sounds.preload";
constexpr const char* SoundListKey = "PreloadedSounds";
constexpr const char* AchievementRewardsFile = "ar.desc";
constexpr const char* TextureListFile = "textures.preload";
constexpr const char* TextureListKey = "PreloadedTextures";
constexpr const char* SpriteListFile = "sprites.preload";
constexpr const char* SpriteListKey = "PreloadedSprites";
constexpr const char* ObstaclesFile = "obstacles.desc";
constexpr const char* AutoTestsFile = "autotests.desc";
constexpr const char* ComicsFile = "comics.desc";
constexpr const char* OffersFile = "offers.desc";
// A window that reports no more than this has no size yet.
constexpr float NoScreenWidth = 1;
// Decoding every preloaded sound in one frame would hold the title still for a long moment: a
// call loads sounds for about this long (at least one), and the step ends once all are loaded.
// The frame has its draw and the last sound's overrun to add and must stay within 33 ms.
constexpr std::int64_t SoundLoadingPerCallMs = 20;

// The names a (scrambled) list file gives under its key; none when the file or key is missing.
std::vector<std::string> ReadFileList(const char* fileName, const char* key) {
  std::vector<std::string> names;
  std::string text;
  if (FileSystemInstance.ReadTextFile(fileName, text, true)) DescDocument(std::move(text)).GetStringList(key, names);
  return names;
}

// The renderer is started once: starting it again would make a new GL context each time.
bool StartRenderer() {
  if (StartupRendererStarted) {
    Graphics.UpdateScreenSize();
    return true;
  }
  if (!Graphics.Init()) {
    FailStartup("OpenGL", "the renderer could not start on the window");
    return false;
  }
  StartupRendererStarted = true;
  return true;
}

bool MountDataFolder() {
  std::error_code error;
  if (!std::filesystem::is_directory(DataFolderPath, error)) {
    FailStartup(DataFolderPath, "no such folder; start the game from the folder that holds its data folder");
    return false;
  }
  FileSystemInstance.Mount();
  return true;
}

bool SomePackHoldsALevel() {
  return std::any_of(LevelPacks.Packs.begin(), LevelPacks.Packs.end(),
                     [](const LevelPack& pack) { return !pack.Levels.empty(); });
}

// The map and the first level stand on the packs, so the game cannot go on without a pack that
// holds a level: packs without levels leave the first level nothing to open either.
bool LoadRequiredLevelPacks() {
  LevelPacks.LoadLevelPacks(LevelPacksFile);
  if (SomePackHoldsALevel()) return true;
  if (!LevelPacks.Packs.empty()) {
    FailStartup(LevelPacksFile, "lists no level (damaged?)");
    return false;
  }
  bool present = FileSystemInstance.FindFile(LevelPacksFile) != nullptr;
  FailStartup(LevelPacksFile, present ? "holds no level pack (damaged?)" : "missing from the data folder");
  return false;
}

// Without fonts no text of the game can be read. The fonts of the list are those from firstFont on.
void CheckFonts(const std::vector<std::string>& fontFiles, std::size_t firstFont) {
  if (fontFiles.empty()) {
    bool present = FileSystemInstance.FindFile(FontManager::FontListFile) != nullptr;
    FailStartup(FontManager::FontListFile, present ? "lists no font (damaged?)" : "missing from the data folder");
    return;
  }
  for (std::size_t i = 0; i < fontFiles.size(); ++i) {
    if (!FontManagerPtr->Fonts[firstFont + i]->HasFace()) FailStartup(fontFiles[i], "missing or not a font");
  }
}

bool StartDrawingAndFiles() {
  if (!StartRenderer() || Graphics.ScreenWidth <= NoScreenWidth) return false;
  if (!MountDataFolder()) return false;
  TextureManagerInstance.RegisterAllTextures();
  ChooseTileSize();
  if (!LoadRequiredLevelPacks()) return false;
  LoadSettings();
  TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
  ApplyScreenMode(Settings.FullScreen);
  if (MainWindow) MainWindow->SetCustomCursor(Settings.CustomCursor);
  ReloadForDisplayChange();
  return true;
}

bool LoadTextsAndFonts() {
  for (const char* table : StringTables) LocalizationInstance.LoadFile(table);
  if (MainWindow) MainWindow->Host.SetWindowTitle(LocalizationInstance.GetPlatformText(WindowTitleKey));
  std::vector<std::string> fontFiles = ReadFileList(FontManager::FontListFile, FontManager::FontListKey);
  std::size_t firstFont = FontManagerPtr->Fonts.size();
  FontManagerPtr->LoadFonts(fontFiles);
  CheckFonts(fontFiles, firstFont);
  StartupSplashReady = true;
  return true;
}

bool LoadGameplay() {
  StartupSplashReady = false;
  InitAnalytics();
  GameplaySettings.Load(GameplayFile);
  // The first start writes the settings file here, with the defaults.
  SaveSettings();
  return true;
}

bool StartSound() {
  if (SoundBackEndFactory) {
    SoundHostInstance.Init(SoundBackEndFactory());
  } else {
    SoundHostInstance.Init();
  }
  SoundHostInstance.SoundOn = Settings.Sound;
  if (!Settings.Sound) SoundHostInstance.StopAllSounds();
  SoundHostInstance.SetMusicEnabled(Settings.Music);
  return true;
}

bool PreloadSounds() {
  std::vector<std::string> names = ReadFileList(SoundListFile, SoundListKey);
  std::size_t total = names.size();
  std::int64_t start = GetTimeMs();
  while (StartupSoundsLoaded < total) {
    SoundHostInstance.LoadSound(names[StartupSoundsLoaded++]);
    if (GetTimeMs() - start >= SoundLoadingPerCallMs) break;
  }
  if (StartupSoundsLoaded < total) return false;
  StartupMusicReady = true;
  return true;
}

bool LoadPlayersAndScores() {
  StartupMusicReady = false;
  GameStartup->LoadPlayers();
  LevelScoreTable.LoadScores(ScoreTable::FileName);
  return true;
}

bool StartSocial() {
  GameStartup->StartSocialServices();
  return true;
}

bool LoadStatisticsAndLogin() {
  GameStartup->LoadStatistics();
  GameStartup->StartLoginService();
  return true;
}

bool LoadAchievements() {
  GameStartup->LoadAchievements(AchievementRewardsFile);
  return true;
}

bool StartStore() {
  GameStartup->StartStoreServices();
  return true;
}

bool PreloadListedTextures() {
  TextureManagerInstance.PreloadTextures(ReadFileList(TextureListFile, TextureListKey));
  return true;
}

bool LoadLayouts() {
  GameStartup->LoadSceneLayouts();
  return true;
}

bool LoadListedSprites() {
  for (const std::string& file : ReadFileList(SpriteListFile, SpriteListKey)) SpriteRegistryInstance.LoadSprites(file);
  SpriteRegistryInstance.ResolveTextures(TileSizeSuffix());
  return true;
}

bool LoadFieldData() {
  ObstacleTypes.LoadObstacleDescriptors(ObstaclesFile);
  std::string particleFile = LoadEffectsDescription();
  LoadMapTextures();
  LoadGameFXResources(particleFile);
  return true;
}

bool LoadAutoTestList() {
  GameStartup->LoadAutoTests(AutoTestsFile);
  if (!AutoTestsEnabled) return true;
  if (BaseScene* scene = GameStartup->StartAutoTestScene()) scene->SwitchTo();
  return true;
}

bool LoadComicsAndOffers() {
  GameStartup->LoadComics(ComicsFile);
  GameStartup->LoadOffers(OffersFile);
  return true;
}

// Each step says whether it is done: step 0 is not while the window has no width, step 4 while
// sounds are left to load.
using StartupStepFunction = bool (*)();
constexpr StartupStepFunction Steps[StartupStepCount] = {
    StartDrawingAndFiles, LoadTextsAndFonts,     LoadGameplay,       StartSound,
    PreloadSounds,        LoadPlayersAndScores,  StartSocial,        LoadStatisticsAndLogin,
    LoadAchievements,     StartStore,            PreloadListedTextures, LoadLayouts,
    LoadListedSprites,    LoadFieldData,         LoadAutoTestList,   LoadComicsAndOffers,
};

constexpr int LoadGameplayStep = 2;
static_assert(Steps[LoadGameplayStep] == LoadGameplay);

}  // namespace

void LoadNextStartupStep() {
  if (StartupStep < 0 || StartupStep >= StartupStepCount || !StartupFailure.empty()) return;
  bool done = Steps[StartupStep]();
  if (done && StartupFailure.empty()) ++StartupStep;
}

bool GameplaySettingsLoaded() { return StartupStep > LoadGameplayStep; }
