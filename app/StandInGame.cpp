/*
 * StartGame must come first: it gives Graphics the renderer that the frames use and ShutdownGame
 * shuts down.
 */
#include "app/StandInGame.h"

#include <memory>

#include "engine/EngineServices.h"
#include "engine/graphics/gl/RendererGLSDL2.h"

void StandInGame::StartGame() {
  Graphics.UseRenderer(std::make_unique<RendererGLSDL2>());
  Graphics.Init();
}

void StandInGame::RenderFrame() {
  Graphics.BeginFrame();
  Graphics.EndFrame();
}

void StandInGame::ShutdownGame() { Graphics.Renderer->Shutdown(); }
