/*
 * Checks the particle kit as a whole: loading the effects file, decoding textures, packing them
 * into atlases and shutting down. A recording renderer stands in for the real one and keeps the
 * textures created and the quads drawn, so the tests can read atlas sizes, pixels and texture
 * coordinates. Several tests pass ParticleManager a loader that makes plain images, which avoids
 * files and fixes the sizes. The renderer is installed before the kit uploads anything, because
 * RefreshAtlases creates its textures through it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/EngineServices.h"
#include "engine/fx/FX.h"
#include "engine/fx/FXHost.h"
#include "engine/fx/LinearInterpolationFX.h"
#include "engine/fx/LoadParticleTexture.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/particles/ParticleManager.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/WholeFile.h"

namespace {

// As the data build assembled it: the effects file is copied as it is, not scrambled.
std::string RuntimeDataFile(const std::string& name) {
  return ReadWholeFile(std::filesystem::path(GLOWSTONETREK_RUN_DATA_DIR) / name);
}

// Fills four bytes per pixel with 0xFF, which gives opaque white. The cast comes first so that the
// product is computed in size_t.
ParticleImage SolidImage(int width, int height) {
  ParticleImage image;
  image.Width = width;
  image.Height = height;
  image.Pixels.assign(static_cast<size_t>(width) * height * 4, 0xFF);
  return image;
}

}  // namespace

TEST(ParticleKitTest, GameDataHasTheEmittersAndTextureOfTheEngineTests) {
  MountedFolders folders;
  folders.Data.WriteFile("particles.ptc", RuntimeDataFile("particles.ptc"));
  folders.Data.WriteFile("particle_dot.png", RuntimeDataFile("particle_dot.png"));
  folders.Mount();
  // InitParticles already uploads the atlas, so the recorder has to be in place before it runs.
  RecordingRenderer& renderer = InstallRecordingRenderer();
  InitParticles("particles.ptc");
  ParticleManager* particles = FXHostInstance->Particles.get();
  ASSERT_NE(nullptr, particles);
  for (const char* name : {"sparkle", "trail"}) {
    ParticleEmitter* emitter = particles->FindEmitter(name);
    ASSERT_NE(nullptr, emitter) << name;
    EXPECT_TRUE(emitter->IsIdle()) << name;
    EXPECT_EQ("particle_dot.png", emitter->Settings().Texture) << name;
  }
  ASSERT_EQ(1u, renderer.Created.size()) << "both emitters share one atlas";
  const RecordingRenderer::CreatedTexture& atlas = renderer.Created[0];
  EXPECT_EQ(32, atlas.Width) << "as large as the one dot it holds";
  EXPECT_EQ(32, atlas.Height);
  // The dot is white with a soft edge: opaque in its middle, clear in its corner.
  EXPECT_EQ(0, atlas.Pixels[3]) << "corner alpha";
  // Pixel (16, 16) of a 32-pixel-wide image is number 16 * 32 + 16 = 528; times 4 bytes, plus 3,
  // gives its alpha at byte 2115.
  EXPECT_GT(atlas.Pixels[(16 * 32 + 16) * 4 + 3], 250) << "middle alpha";
}

TEST(ParticleKitTest, WithoutAnEffectsFileNoEffectFindsAnEmitter) {
  MountedFolders folders;
  folders.Data.WriteFile("empty.ptc", "// nothing here\n");
  folders.Mount();
  // A file that can't be found leaves the host without a kit at all, which callers must expect.
  InitParticles("missing.ptc");
  EXPECT_EQ(nullptr, FXHostInstance->Particles);
  InitParticles("empty.ptc");
  EXPECT_EQ(nullptr, AcquireEmitter("sparkle"));
  // Unlike SpawnParticles, which returns null when it finds no emitter, a path effect is still
  // created because it can run without particles.
  FX* effect = SpawnPathFX(100, {{0, 0}, {5, 5}}, {1, 1}, nullptr, {}, "sparkle", 0, 0, 1, 1);
  EXPECT_EQ(nullptr, effect->Emitter) << "the path effect runs without its emitter";
}

TEST(ParticleKitTest, ParticleTexturesAreDecodedWhateverTheirFormat) {
  MountedFolders folders;
  folders.Data.WriteFile("dot.png", RuntimeDataFile("particle_dot.png"));
  folders.Data.WriteFile("broken.png", "not an image");
  folders.Mount();
  ParticleImage dot = LoadParticleTexture("dot.png");
  EXPECT_EQ(32, dot.Width);
  EXPECT_EQ(32, dot.Height);
  EXPECT_EQ(32u * 32 * 4, dot.Pixels.size()) << "rows packed at the image width";
  // Failure shows as an image with empty Pixels, for undecodable data and for a missing file
  // alike.
  EXPECT_TRUE(LoadParticleTexture("broken.png").Pixels.empty());
  EXPECT_TRUE(LoadParticleTexture("missing.png").Pixels.empty());
}

TEST(ParticleKitTest, AtlasesTakeEveryTextureOnceAndStartANewOneWhenFull) {
  RecordingRenderer& renderer = InstallRecordingRenderer();
  int asked = 0;
  // The loader counts its calls, which shows whether a texture shared by two emitters is fetched
  // twice.
  ParticleManager particles([&asked](const std::string& name) {
    ++asked;
    if (name == "huge.png") return SolidImage(2000, 10);
    return SolidImage(600, 600);
  });
  ASSERT_TRUE(particles.OpenFromMemory(
      "<Emitter>\n{\n Name = a\n Texture = one.png\n}\n<Emitter>\n{\n Name = b\n Texture = one.png\n}\n"
      "<Emitter>\n{\n Name = c\n Texture = two.png\n}\n<Emitter>\n{\n Name = d\n Texture = huge.png\n}\n"));
  particles.RefreshAtlases();
  // Four emitters name three different textures. huge.png is asked for as well, but the two
  // atlases counted below are those of the 600-pixel images, so the 2000-pixel one gets none.
  EXPECT_EQ(3, asked) << "one.png only once";
  EXPECT_EQ(2u, renderer.Created.size()) << "two 600-pixel images need two atlases";
  // A repeated refresh must be cheap: without new textures it creates nothing.
  particles.RefreshAtlases();
  EXPECT_EQ(2u, renderer.Created.size()) << "nothing new, nothing uploaded";
}

// An atlas takes no more texture than its images need, and each emitter draws its own image of it.
TEST(ParticleKitTest, AnAtlasIsAsLargeAsWhatItHolds) {
  struct Case {
    const char* label;
    bool npot;
    int width;
    int height;
  };
  // An 8 x 8 and a 20 x 4 image side by side, a pixel apart: 29 x 8 pixels.
  const Case cases[] = {{"power-of-two sides", false, 32, 8}, {"any sides", true, 29, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The last argument says whether the renderer takes textures whose sides aren't powers of two.
    RecordingRenderer& renderer = InstallRecordingRenderer(1024, 768, c.npot);
    FXHost& host = *FXHostInstance;
    host.Particles = std::make_unique<ParticleManager>(
        [](const std::string& name) { return name == "wide.png" ? SolidImage(20, 4) : SolidImage(8, 8); });
    host.Particles->OpenFromMemory(
        "<Emitter>\n{\n Name = a\n Texture = square.png\n Loop = 1\n}\n"
        "<Emitter>\n{\n Name = b\n Texture = wide.png\n Loop = 1\n}\n");
    host.Particles->RefreshAtlases();
    ASSERT_EQ(1u, renderer.Created.size());
    EXPECT_EQ(c.width, renderer.Created[0].Width);
    EXPECT_EQ(c.height, renderer.Created[0].Height);

    // Emitter b uses the second image, so its quad shows whether the offset inside the atlas is
    // applied.
    SpawnParticles(100, 3, {}, "b", 1);
    FrameDeltaMs = 16;
    // The update has to come first, since it emits the particle that DrawLayer then draws on the
    // layer given to SpawnParticles.
    host.Update();
    host.DrawLayer(3);
    ASSERT_FALSE(renderer.Draws.empty());
    const std::vector<Vertex>& quad = renderer.Draws.back().Vertices;
    float width = static_cast<float>(c.width);
    // Vertices 0 and 3 are opposite corners of the quad. The image begins at pixel 8 + 1 = 9 and
    // ends at 29, so with a width of 32 u runs from 0.28125 to 0.90625.
    EXPECT_NEAR(9 / width, quad[0].u, 1e-5f) << "the wide image starts after the square and the gap";
    EXPECT_NEAR(0, quad[0].v, 1e-5f);
    EXPECT_NEAR(29 / width, quad[3].u, 1e-5f);
    EXPECT_NEAR(0.5f, quad[3].v, 1e-5f) << "four of the atlas's eight rows";
    // The kit is taken down before the next case installs its own renderer, so no atlas carries
    // over from one case to the next.
    ShutdownFX();
  }
}

// An uploaded atlas keeps no pixels of its own, so a texture met later goes into an atlas of its
// own, and the emitters placed before keep theirs.
TEST(ParticleKitTest, TexturesLoadedAfterTheUploadGoIntoANewAtlas) {
  RecordingRenderer& renderer = InstallRecordingRenderer();
  ParticleManager particles([](const std::string&) { return SolidImage(8, 8); });
  ASSERT_TRUE(particles.OpenFromMemory("<Emitter>\n{\n Name = a\n Texture = one.png\n}\n"));
  particles.RefreshAtlases();
  ASSERT_EQ(1u, renderer.Created.size());
  // A second file can be opened into the same manager after its first atlas was uploaded.
  ASSERT_TRUE(particles.OpenFromMemory("<Emitter>\n{\n Name = b\n Texture = two.png\n}\n"));
  particles.RefreshAtlases();
  ASSERT_EQ(2u, renderer.Created.size()) << "a second atlas, the first one left as it was";
  EXPECT_TRUE(renderer.DeletedIds.empty());
  // Byte 3 is the alpha of the first pixel, opaque in the images this loader makes.
  EXPECT_EQ(0xFF, renderer.Created[1].Pixels[3]) << "the new texture is in the new atlas";
}

TEST(ParticleKitTest, ShutdownDeletesEveryEffectAndTheKit) {
  FXHost& host = *FXHostInstance;
  host.Particles = std::make_unique<ParticleManager>();
  host.Particles->OpenFromMemory("<Emitter>\n{\n Name = a\n Loop = 1\n}\n");
  SpawnParticles(100, 3, {}, "a", 1);
  // This effect waits in DelayedFX and has an emitter too, so shutdown has to clear both lists and
  // not just the running effects.
  auto waiting = std::make_unique<LinearInterpolationFX>();
  waiting->Start(1, AcquireEmitter("a"), {});
  // The list takes ownership of the effect, so shutdown is what destroys it.
  host.DelayedFX.push_back({std::move(waiting), 100});
  ShutdownFX();
  EXPECT_TRUE(host.ActiveFX.empty());
  EXPECT_TRUE(host.DelayedFX.empty());
  EXPECT_EQ(nullptr, host.Particles);
}

// Graphics remembers the bound texture between draws. Once the kit and its atlas are destroyed
// that pointer would dangle, so it has to be back at null before the next draw.
TEST(ParticleKitTest, DrawingAfterTheKitIsGoneUsesNoneOfItsTextures) {
  RecordingRenderer& renderer = InstallRecordingRenderer();
  FXHost& host = *FXHostInstance;
  host.Particles = std::make_unique<ParticleManager>([](const std::string&) { return SolidImage(8, 8); });
  host.Particles->OpenFromMemory("<Emitter>\n{\n Name = a\n Texture = dot.png\n Loop = 1\n}\n");
  host.Particles->RefreshAtlases();
  SpawnParticles(100, 3, {}, "a", 1);
  FrameDeltaMs = 16;
  host.Update();
  host.DrawLayer(3);
  ASSERT_NE(nullptr, Graphics.CurrentTexture) << "the particles bound their atlas";

  ShutdownFX();
  EXPECT_EQ(nullptr, Graphics.CurrentTexture) << "the atlas image went with the kit";
  // A 4 x 4 quad centred on (10, 10) has its last corner at (12, 12). With no texture bound, the
  // coordinates reach the renderer as given.
  Graphics.DrawQuadCentered({10, 10}, {4, 4}, {0, 0, 0.5f, 0.5f}, Color::White);
  ExpectVertexAt(renderer.Draws.back().Vertices[3], 12, 12, 0.5f, 0.5f, "untextured corner");
}
