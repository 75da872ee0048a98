#include "app/GlowstoneTrekGame.h"

#include "engine/EngineServices.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIRegistry.h"
#include "engine/platform/RunGame.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/play/TopEffects.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/BoosterRefillTimers.h"
#include "game/state/SaturatedInt.h"
#include "game/state/StartupLoader.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"
#include "social/services/SocialStartup.h"

namespace {
constexpr int GameStartedEvent = 0;
// Effect layers drawn between the frozen and the other GUI elements; the top one comes last.
constexpr int FirstMiddleFXLayer = 2;
constexpr int LastMiddleFXLayer = 4;
constexpr int FailedExitCode = 1;
}  // namespace

void GlowstoneTrekGame::StartGame() {
  if (::CurrentScene) return;
  LoadNextStartupStep();
  if (!StartupFailure.empty()) return;
  TitleScreenInstance.SwitchTo();
  LogAnalyticsText(GameStartedEvent, "", "");
}

void GlowstoneTrekGame::UpdateFrame() {
  GameFrameClock.UpdateFrameTime();
  PumpMainThreadQueue();
  ProcessPendingScene();
  if (::CurrentScene) ::CurrentScene->Update();
  GUIRegistryInstance.Update();
  FXHostInstance->Update();
  UpdateStoreHost();
  // On the defaults' ceiling and periods the first frames of a start would give the energy and
  // boosters earned while the game was closed by the wrong clock, or end the running period.
  if (GameplaySettingsLoaded()) {
    EnergyRefillTimerInstance.Update();
    UpdateBoosterRefillTimers();
  }
  SoundHostInstance.Update(FrameDeltaMs);
  StatisticsInstance.UpdateCountdown();
  // Counted here and saved with the next save of the settings.
  Settings.TotalGameTime = SaturatedAdd(Settings.TotalGameTime, static_cast<std::int64_t>(FrameDeltaMs));
  UpdateAdProviders();
  UpdateAdTimers();
  OffersInstance.Update();
}

void GlowstoneTrekGame::RenderFrame() {
  Graphics.BeginFrame();
  if (::CurrentScene) ::CurrentScene->DrawBackground();
  GUIRegistryInstance.DrawFrozen();
  for (int layer = FirstMiddleFXLayer; layer <= LastMiddleFXLayer; ++layer) FXHostInstance->DrawLayer(layer);
  if (::CurrentScene) ::CurrentScene->Draw();
  GUIRegistryInstance.DrawUnfrozen();
  // A level under a dialog drew its top effects itself, beneath the dialog's veil.
  if (!LevelDrawnBeneathDialog()) FXHostInstance->DrawLayer(TopEffectLayer);
  Graphics.EndFrame();
}

void GlowstoneTrekGame::ShutdownGame() {
  // A level closed with the game is booked while all it books into still stands.
  GameSceneInstance.CloseAtQuit();
  CurrentField.reset();
  ShutdownFX();
  ShutdownSocialServices();
  FontManagerPtr->ReleaseAll();
  ObstacleTypes.DeleteObstacleTypes();
  SpriteRegistryInstance.ClearSprites();
  TextureManagerInstance.DeleteAllTextures();
  TextureManagerInstance.DeleteAtlases();
  Graphics.Renderer->Shutdown();
}

SceneInput* GlowstoneTrekGame::CurrentScene() { return ::CurrentScene; }

void GlowstoneTrekGame::ClearCustomCursorSetting() { Settings.CustomCursor = false; }

int GlowstoneTrekGame::ExitCode() const { return StartupFailure.empty() ? 0 : FailedExitCode; }
