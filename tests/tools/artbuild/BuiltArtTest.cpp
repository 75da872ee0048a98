/*
 * Checks that the built data folder holds the art the game needs, at the sizes and in the forms it
 * needs. The fixture mounts the folder, registers its textures and installs a recording renderer,
 * which keeps the uploaded pixels so that no window is needed. Lists of names say what to look
 * for, and the tests switch the atlas set, look the names up and upload them with Uploads. Measure
 * goes further and works out brightness and saturation from the recorded pixels, which lets the
 * later tests judge how lit, grayed and background pictures look.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/SpriteRegistry.h"
#include "engine/graphics/TextureManager.h"
#include "engine/graphics/TileSize.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "engine/text/StringUtilities.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"
#include "tests/tools/artbuild/InterfaceTextureNames.h"
#include "tests/tools/artbuild/ObstacleSpriteNames.h"

// The art as the build wrote it into the runtime data folder, read through the engine's own readers.

namespace {

// Used as prefixes, so the trailing underscore matters: "meadow_" + "1" is a chip and "meadow_" +
// "f0.png" a cell.
const std::vector<std::string> ChipSets = {"meadow_", "cavern_"};
constexpr int MeasuredPointsASide = 256;
const std::vector<std::string> Colours = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

std::vector<std::string> AllSizeSuffixes() {
  std::vector<std::string> suffixes;
  for (const SizeSuffix& suffix : TileSizeSuffixes()) suffixes.push_back(suffix.Text);
  // The empty suffix stands for the plain size, which is missing from the engine's own list and
  // would go untested without this line.
  suffixes.push_back("");
  return suffixes;
}

// Every sprite the game asks for by name: the chip sets with their overlays, the wildcard's own,
// the tutorial's, the bird, and the obstacles of "obstacles.desc".
std::vector<std::string> SpritesTheGameAsksFor() {
  std::vector<std::string> names = {"knota_selected", "knota_idle", "bonus9", "tutorial_cursor",
                                    "tutorial_button1_cursor", "tutorial_button2_cursor", "tutorial_arrow",
                                    "flying_bird"};
  for (const std::string& set : ChipSets) {
    std::vector<std::string> chips = Colours;
    chips.push_back("a");
    for (const std::string& chip : chips) {
      names.push_back(set + chip);
      for (int kind = 1; kind <= 8; ++kind) names.push_back(set + chip + "_bonus" + std::to_string(kind));
    }
    // Added outside the loop because no bonus sprites are expected for it. A set thus gives 10 x
    // (1 + 8) + 1 = 91 names.
    names.push_back(set + "b");
  }
  // The names come from the description in the source data folder, so an obstacle added there is
  // looked for in the built art without a change here.
  std::vector<std::string> obstacles =
      ObstacleSpriteNames(ReadWholeFile(std::filesystem::path(GLOWSTONETREK_SOURCE_DATA_DIR) / "obstacles.desc"));
  names.insert(names.end(), obstacles.begin(), obstacles.end());
  return names;
}

std::vector<std::string> TexturesTheGameAsksFor() {
  std::vector<std::string> names = {"tilelocked.png", "lightning.png", "lightning2.png", "particle_dot.png",
                                    "particle_spark.png", "particle_star.png", "particle_flare.png",
                                    "particle_smoke.png"};
  // The size goes before the form, giving border_4.png and border_4_hl.png; the empty entry gives
  // border.png and border_hl.png.
  for (const char* border : {"_4", "_8", "_16", ""}) {
    names.push_back(std::string("border") + border + ".png");
    names.push_back(std::string("border") + border + "_hl.png");
  }
  for (const std::string& set : ChipSets) {
    for (const char* cell : {"f0", "f1", "f2", "f3", "fs"}) names.push_back(set + cell + ".png");
  }
  return names;
}

class BuiltArt : public testing::Test {
 protected:
  // The order matters: the folder paths are set before mounting, and the textures are registered
  // from the mounted folder. The user folder is a temporary one, so a test does not touch a
  // player's files.
  void SetUp() override {
    DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
    UserFolderPath = User.Path();
    FileSystemInstance.Mount();
    Renderer = &InstallRecordingRenderer();
    TextureManagerInstance.RegisterAllTextures();
  }

  std::vector<std::string> ListOf(const std::string& file, const std::string& key) const {
    std::string text;
    // An ASSERT cannot be used in a function that returns a value, so an unreadable file is
    // reported here and the run goes on.
    EXPECT_TRUE(FileSystemInstance.ReadTextFile(file, text, file != "textures.atlases")) << file;
    BlankControlChars(text);
    std::vector<std::string> names;
    DescDocument(text).GetStringList(key, names);
    return names;
  }

  void LoadSprites() {
    for (const std::string& file : ListOf("sprites.preload", "PreloadedSprites")) {
      SpriteRegistryInstance.LoadSprites(file);
    }
  }

  // Uploads the texture through the recording renderer: true when its image decoded.
  bool Uploads(Texture* texture) {
    // Binding is what makes the engine load and upload the picture, so the id and the image size
    // are read after it.
    Graphics.BindTexture(texture);
    return texture->BoundRendererId() != Texture::NotUploaded && texture->ImageWidth > 0 && texture->ImageHeight > 0;
  }

  struct Light {
    float Luminance = 0;   // the mean light of the whole image, 0 to 1, transparent pixels dark
    float Saturation = 0;  // the mean saturation of its opaque pixels, 0 to 1
  };

  // Uploads the texture and measures the light of the image part of what it uploaded.
  Light Measure(Texture* texture) {
    // A missing texture, or one that did not decode, is returned with zero light and zero
    // saturation.
    Light light;
    if (!texture || !Uploads(texture)) return light;
    // The renderer records what it creates under its id, which leads from the texture back to the
    // uploaded bytes.
    auto upload = std::find_if(Renderer->Created.begin(), Renderer->Created.end(),
                               [texture](const auto& created) { return created.Id == texture->BoundRendererId(); });
    if (upload == Renderer->Created.end()) return light;
    int bytes = BytesPerPixel(upload->Format);
    double luminance = 0;
    double saturation = 0;
    int opaque = 0;
    int measured = 0;
    // Large pictures are measured on a grid of about 256 points a side.
    const int step = std::max(1, texture->ImageWidth / MeasuredPointsASide);
    for (int y = 0; y < texture->ImageHeight; y += step) {
      for (int x = 0; x < texture->ImageWidth; x += step, ++measured) {
        // The row length is that of the upload, while the loops stop at the image's own size, so
        // padding in a larger upload is stepped over and not measured.
        const std::uint8_t* pixel = &upload->Pixels[(static_cast<std::size_t>(y) * upload->Width + x) * bytes];
        // Formats without a fourth byte have no alpha and count as opaque.
        float alpha = bytes == 4 ? pixel[3] / 255.0f : 1.0f;
        float high = std::max({pixel[0], pixel[1], pixel[2]}) / 255.0f;
        float low = std::min({pixel[0], pixel[1], pixel[2]}) / 255.0f;
        // The weights are the usual ones for the eye's response to red, green and blue and add up
        // to 1, so opaque white counts as 1.
        luminance += alpha * (0.2126f * pixel[0] + 0.7152f * pixel[1] + 0.0722f * pixel[2]) / 255.0f;
        // Saturation is the spread of the channels over the highest one: 200, 100, 50 gives 150 /
        // 200 = 0.75. Black is left out, as it would divide by zero.
        if (alpha > 0.5f && high > 0) {
          saturation += (high - low) / high;
          ++opaque;
        }
      }
    }
    // Light is averaged over all the measured points, so transparent areas darken it, while
    // saturation is averaged over the opaque coloured ones alone.
    light.Luminance = measured ? static_cast<float>(luminance / measured) : 0.0f;
    light.Saturation = opaque ? static_cast<float>(saturation / opaque) : 0.0f;
    return light;
  }

  TemporaryFolder User;
  RecordingRenderer* Renderer = nullptr;
};

}  // namespace

TEST_F(BuiltArt, EveryAtlasOfEverySizeHasItsOwnFileImageAndRegions) {
  std::vector<std::string> atlases = ListOf("textures.atlases", "TextureAtlases");
  EXPECT_EQ(atlases, (std::vector<std::string>{"cavern_.atlas", "meadow_.atlas", "obstacles.atlas"}));
  for (const std::string& suffix : AllSizeSuffixes()) {
    TextureManagerInstance.SwitchAtlasSet(suffix, DefaultSizeSuffix());
    for (const std::string& listed : atlases) {
      // Cuts the extension off so the size can go in its place: "cavern_.atlas" becomes "cavern_",
      // and then "cavern__78" for the suffix "_78".
      std::string stem = listed.substr(0, listed.size() - std::string(".atlas").size());
      TextureAtlas* atlas = TextureManagerInstance.FindAtlas(stem + suffix);
      ASSERT_NE(atlas, nullptr) << stem + suffix << ": the size has an atlas of its own";
      ASSERT_NE(atlas->ImageTexture, nullptr) << atlas->TextureName;
      EXPECT_GE(atlas->Regions.size(), 10u) << atlas->Name;
      for (const AtlasRegion& region : atlas->Regions) {
        Texture* texture = TextureManagerInstance.FindTexture(region.TextureName);
        ASSERT_NE(texture, nullptr) << region.TextureName;
        // The same texture name occurs in the atlases of several sizes, so this shows that the
        // switch moved the texture to the current one.
        EXPECT_EQ(texture->Atlas, atlas) << region.TextureName;
        ASSERT_TRUE(Uploads(texture)) << atlas->Name << " " << region.TextureName;
        // Compared after Uploads, since the image's size is known once the picture has been
        // loaded.
        EXPECT_LE(region.OffsetX + region.Width, atlas->ImageTexture->ImageWidth) << region.TextureName;
        EXPECT_LE(region.OffsetY + region.Height, atlas->ImageTexture->ImageHeight) << region.TextureName;
      }
    }
  }
}

TEST_F(BuiltArt, EverySpriteTheGameAsksForHasItsTextureAtEverySize) {
  LoadSprites();
  for (const std::string& suffix : AllSizeSuffixes()) {
    TextureManagerInstance.SwitchAtlasSet(suffix, DefaultSizeSuffix());
    // Sprites hold pointers to their textures, so they are resolved again after each switch of the
    // atlas set.
    SpriteRegistryInstance.ResolveTextures(suffix);
    for (const std::string& name : SpritesTheGameAsksFor()) {
      Sprite* sprite = SpriteRegistryInstance.FindSprite(name);
      ASSERT_NE(sprite, nullptr) << name;
      ASSERT_NE(sprite->SpriteTexture, nullptr) << name << " at " << suffix;
      // An atlas member is passed over because its own name carries no size, and the plain size
      // has no suffix to look for. The tutorial arrow is exempt by name. For the rest, "_78" must
      // be followed by the dot of the extension, as in "bonus1_78.png".
      if (!sprite->SpriteTexture->Atlas && suffix != "" && name != "tutorial_arrow") {
        EXPECT_NE(sprite->SpriteTexture->Name.find(suffix + "."), std::string::npos)
            << name << ": drawn for the size, not scaled from another";
      }
      EXPECT_TRUE(Uploads(sprite->SpriteTexture)) << name << " at " << suffix;
    }
  }
}

TEST_F(BuiltArt, EveryTextureTheGameAsksForDecodes) {
  TextureManagerInstance.SwitchAtlasSet("_78", DefaultSizeSuffix());
  for (const std::string& name : TexturesTheGameAsksFor()) {
    Texture* texture = TextureManagerInstance.FindTexture(name);
    ASSERT_NE(texture, nullptr) << name;
    EXPECT_TRUE(Uploads(texture)) << name;
  }
  EXPECT_EQ(ListOf("textures.preload", "PreloadedTextures"), (std::vector<std::string>{"tilelocked.png"}));
}

// The backgrounds decode in the test of their own below.
TEST_F(BuiltArt, EveryInterfaceTextureDecodesInEveryForm) {
  // Pairs of a name and a form's suffix. A lit texture is tried in both its forms, while a grayed
  // one is tried here in its gray form alone.
  std::vector<std::pair<std::string, std::string>> forms;
  for (const std::string& name : LitInterfaceTextures()) {
    forms.push_back({name, ""});
    forms.push_back({name, "_hl"});
  }
  for (const std::string& name : GrayedInterfaceTextures()) forms.push_back({name, "_gray"});
  for (const std::string& name : PlainInterfaceTextures()) forms.push_back({name, ""});
  for (const auto& [name, suffix] : forms) {
    Texture* texture = TextureManagerInstance.FindTextureWithSuffix(name, suffix);
    ASSERT_NE(texture, nullptr) << name << suffix;
    EXPECT_TRUE(Uploads(texture)) << name << suffix;
  }
}

// A player tells a pressed button by its light and an unavailable one by its lack of colour.
TEST_F(BuiltArt, LitFormsAreBrighterAndGrayFormsDrained) {
  for (const std::string& name : LitInterfaceTextures()) {
    Light plain = Measure(TextureManagerInstance.FindTexture(name));
    Light lit = Measure(TextureManagerInstance.FindTextureWithSuffix(name, "_hl"));
    // The form has to gain a fifth: a plain light of 0.25 needs a lit one above 0.30.
    EXPECT_GT(lit.Luminance, plain.Luminance * 1.2f) << name << ": its lit form is not clearly brighter";
  }
  for (const std::string& name : GrayedInterfaceTextures()) {
    Light plain = Measure(TextureManagerInstance.FindTexture(name));
    Light gray = Measure(TextureManagerInstance.FindTextureWithSuffix(name, "_gray"));
    // A plain saturation of 0.5 allows the gray form less than 0.15.
    EXPECT_LT(gray.Saturation, plain.Saturation * 0.3f) << name << ": its unavailable form keeps its colour";
    EXPECT_LT(gray.Luminance, plain.Luminance) << name << ": its unavailable form is not dimmer";
  }
}

// The backgrounds are drawn to cover the screen with the image's middle kept, and lie under the
// glowing chips: square, larger for large screens, and calm and dark.
TEST_F(BuiltArt, BackdropsAreSquareLargerForLargeScreensAndDark) {
  const float darkEnough = 0.3f;
  // A lower bound, because a picture that came out black would pass the darkness check.
  const float blackOut = 0.02f;
  for (const std::string& name : BackdropTextures()) {
    Texture* plain = TextureManagerInstance.FindTexture(name);
    Texture* large = TextureManagerInstance.FindTextureWithSuffix(name, DefaultSizeSuffix());
    // The pointers are tested before Uploads uses them, and both pictures are uploaded before
    // their sizes are compared.
    ASSERT_TRUE(plain && large && Uploads(plain) && Uploads(large)) << name;
    EXPECT_EQ(plain->ImageWidth, plain->ImageHeight) << name;
    EXPECT_EQ(large->ImageWidth, large->ImageHeight) << name;
    EXPECT_GT(large->ImageWidth, plain->ImageWidth) << name;
    float luminance = Measure(plain).Luminance;
    EXPECT_LT(luminance, darkEnough) << name << ": too light for the chips to glow on";
    EXPECT_GT(luminance, blackOut) << name << ": drew nothing";
  }
}
