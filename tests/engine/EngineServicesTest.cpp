#include "engine/EngineServices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/fx/FXHost.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/particles/ParticleManager.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/DefaultFont.h"
#include "tests/support/MountedFolders.h"

namespace {

ParticleImage Dot() {
  ParticleImage image;
  image.Width = image.Height = 8;
  image.Pixels.assign(8 * 8 * 4, 0xFF);
  return image;
}

void UploadParticleAtlas() {
  auto particles = std::make_unique<ParticleManager>([](const std::string&) { return Dot(); });
  particles->OpenFromMemory("<Emitter>\n{\n Name = a\n Texture = dot.png\n}\n");
  particles->RefreshAtlases();
  FXHostInstance->Particles = std::move(particles);
}

void UploadGlyphs() {
  FontManagerPtr->LoadFonts({"DejaVuSans.ttf"});
  FontManagerPtr->DrawText(1, u"Hi", {10, 10}, false, false);
}

// What a global holds on the renderer goes in the explicit shutdown. At exit the globals of every
// file go in an order no one fixes, the renderer's among them: here it goes first, and what is
// left must go without it.
TEST(EngineServices, WhatTheGlobalsHoldOnTheRendererGoesInTheShutdownAndNotAtExit) {
  struct Holder {
    const char* Label;
    std::function<void()> Upload;
    std::function<void()> Shutdown;
  };
  const Holder holders[] = {
      {"the particle kit's atlas", UploadParticleAtlas, ShutdownFX},
      {"a font's glyphs", UploadGlyphs, [] { FontManagerPtr->ReleaseAll(); }},
  };
  MountedFolders folders;
  folders.Data.WriteFile("DejaVuSans.ttf", DefaultFontBytes());
  folders.Mount();
  for (const Holder& holder : holders) {
    SCOPED_TRACE(holder.Label);
    RecordingRenderer& renderer = InstallRecordingRenderer();
    ASSERT_TRUE(Graphics.Init());
    holder.Upload();
    std::vector<int> uploaded;
    for (const RecordingRenderer::CreatedTexture& texture : renderer.Created) uploaded.push_back(texture.Id);
    ASSERT_FALSE(uploaded.empty());

    EXPECT_EXIT(
        {
          Graphics.UseRenderer(nullptr);
          std::exit(0);
        },
        testing::ExitedWithCode(0), "");

    holder.Shutdown();
    EXPECT_EQ(renderer.DeletedIds, uploaded);
  }
}

}  // namespace
