/*
 * Refreshes what depends on the screen in order: size, tile size, atlases, scene; the cursor comes
 * last because it is sized from the newly chosen TileSize.
 */
#include "engine/gui/ScreenMode.h"

#include "engine/EngineServices.h"
#include "engine/graphics/TileSize.h"
#include "engine/gui/BaseScene.h"
#include "engine/platform/Window.h"

void ApplyScreenMode(bool fullscreen) {
  if (!MainWindow) return;
  MainWindow->SetFullscreen(fullscreen);
  ReloadForDisplayChange();
  MainWindow->SetCursorSize(Window::CursorSizeForTile(static_cast<int>(TileSize)));
}

void ReloadForDisplayChange() {
  Graphics.UpdateScreenSize();
  ChooseTileSize();
  TextureManagerInstance.SwitchAtlasSet(TileSizeSuffix(), DefaultSizeSuffix());
  if (CurrentScene) CurrentScene->Reload();
}
