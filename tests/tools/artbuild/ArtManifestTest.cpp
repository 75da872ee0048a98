/*
 * Feeds manifest text to ReadArtManifest and checks both outcomes. One test reads a valid manifest
 * and follows its keys into the textures and sprites they yield, including names and values filled
 * in by default. The other goes through a table of flawed manifests and expects a refusal with a
 * message that mentions the art manifest. No art folder is needed, as the text is passed in
 * directly.
 */
#include "tools/artbuild/ArtManifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The shared opening of the cases; a row that tests one of these keys writes its own opening
// instead.
const std::string ManifestHead = "SpriteFile = art.sprites\nPlainTileSize = 48\nPlainBorderWidth = 8\n";

// The last key line in the argument must end in a newline, since the closing brace follows it
// directly.
std::string TextureBlock(const std::string& keys) { return "<Texture>\n{\n" + keys + "}\n"; }

}  // namespace

TEST(ArtManifest, ReadsTexturesAndTheSpritesThatShowThem) {
  // The one texture with a Sprite key makes one sprite. The pattern at the end makes one for each
  // name in its Each list, with that name in place of the star, so the four textures come with 1 +
  // 2 = 3 sprites.
  std::string text = ManifestHead +
                     TextureBlock("Name = meadow_1.png\nTileSize = 1, 1\nFrames = 4, 2\nBreathe = 0.5, 1\n"
                                  "Atlas = meadow_\nSprite = meadow_1\nTime = 1200\nColor = 255, 90, 78\n") +
                     TextureBlock("Name = back0.jpg\nSize = 1024, 768\nQuality = 80\nPreload = 1\n") +
                     TextureBlock("Name = border*_hl.png\nDrawing = border_hl.svg\nBorderWidth = 8, 8\n") +
                     TextureBlock("Name = bonus1.png\nTileSize = 1, 1\n") +
                     "<Sprite>\n{\n   Name = *_bonus1\n   Each = { meadow_1, cavern_a }\n   Texture = bonus1.png\n}\n";
  ArtManifest manifest;
  std::string error;
  ASSERT_TRUE(ReadArtManifest(text, manifest, error)) << error;
  EXPECT_EQ(manifest.SpriteFile, "art.sprites");
  EXPECT_EQ(manifest.PlainTileSize, 48);
  ASSERT_EQ(manifest.Textures.size(), 4u);

  const ArtTexture& chip = manifest.Textures[0];
  // No Drawing key was given, so the drawing is the texture's name with its extension changed to
  // .svg.
  EXPECT_EQ(chip.Drawing, "meadow_1.svg");
  EXPECT_EQ(chip.Sizing, ArtSizing::TileSize);
  EXPECT_EQ(chip.Columns, 4);
  EXPECT_EQ(chip.Rows, 2);
  EXPECT_TRUE(chip.Breathes);
  // 0.5 is exact in binary, so the floats can be compared for equality.
  EXPECT_EQ(chip.BreatheLow, 0.5f);
  EXPECT_EQ(chip.Atlas, "meadow_");
  const ArtTexture& back = manifest.Textures[1];
  EXPECT_EQ(back.Sizing, ArtSizing::Pixels);
  EXPECT_EQ(back.Width, 1024);
  EXPECT_EQ(back.Quality, 80);
  EXPECT_TRUE(back.Preload);
  // The Drawing key stands in for a name taken from border*_hl.png, which holds a star.
  EXPECT_EQ(manifest.Textures[2].Drawing, "border_hl.svg");
  EXPECT_EQ(manifest.Textures[3].Quality, 90) << "the default JPEG quality";

  ASSERT_EQ(manifest.Sprites.size(), 3u);
  // The sprite from the texture block comes first, and the pattern's sprites follow in the order
  // of its list.
  EXPECT_EQ(manifest.Sprites[0].Name, "meadow_1");
  EXPECT_EQ(manifest.Sprites[0].Time, 1200);
  // The colour is kept as the manifest's text, not split into numbers.
  EXPECT_EQ(manifest.Sprites[0].Color, "255, 90, 78");
  EXPECT_EQ(manifest.Sprites[1].Name, "meadow_1_bonus1");
  EXPECT_EQ(manifest.Sprites[2].Name, "cavern_a_bonus1");
  EXPECT_EQ(manifest.Sprites[2].Texture, "bonus1.png");
  EXPECT_EQ(manifest.Sprites[2].Time, 500) << "the sprite default period";
}

TEST(ArtManifest, RefusesNamesThatWouldLeaveTheOutputFolderAndBrokenEntries) {
  struct Case {
    std::string Text;
    const char* Label;
  };
  // A row keeps the rest of its text in order, so that the refusal comes from the labelled flaw.
  // The texture given twice, for instance, has a fitting size both times, and the mixed atlas
  // joins one fixed and one per-size texture that differ in nothing else but their names.
  const std::vector<Case> cases = {
      {ManifestHead + TextureBlock("Name = ../escape.png\nSize = 8, 8\n"), "a texture name going up"},
      {ManifestHead + TextureBlock("Name = /tmp/escape.png\nSize = 8, 8\n"), "an absolute texture name"},
      {ManifestHead + TextureBlock("Name = sub\\escape.png\nSize = 8, 8\n"), "a backslash in a texture name"},
      {ManifestHead + TextureBlock("Name = sub/escape.png\nSize = 8, 8\n"), "a folder in a texture name"},
      {ManifestHead + TextureBlock("Name = ok.png\nDrawing = ../other.svg\nSize = 8, 8\n"), "a drawing outside the art folder"},
      {ManifestHead + TextureBlock("Name = ok.png\nSize = 8, 8\nAtlas = ../chips\n"), "an atlas name going up"},
      {"SpriteFile = ../art.sprites\nPlainTileSize = 48\nPlainBorderWidth = 8\n", "a sprite file going up"},
      {"SpriteFile = art.sprites\nPlainBorderWidth = 8\n", "no plain tile size"},
      {ManifestHead + TextureBlock("Name = ok.bmp\nSize = 8, 8\n"), "neither PNG nor JPEG"},
      {ManifestHead + TextureBlock("Name = ok.png\n"), "no size"},
      {ManifestHead + TextureBlock("Name = ok.png\nSize = 8, 0\n"), "a size of nothing"},
      {ManifestHead + TextureBlock("Name = ok.png\nSize = 8, 8\nFrames = 0, 2\n"), "no frames"},
      {ManifestHead + TextureBlock("Name = ok.png\nTileSize = 1, 1\nPreload = 1\n"), "preloading a per-size texture"},
      {ManifestHead + TextureBlock("Name = ok.png\nSize = 8, 8\n") + TextureBlock("Name = ok.png\nSize = 4, 4\n"), "a texture twice"},
      {ManifestHead + "<Sprite>\n{\n   Name = lost\n   Texture = missing.png\n}\n", "a sprite of no texture"},
      {ManifestHead + TextureBlock("Name = ok.png\nSize = 8, 8\nSprite = ok\n") + "<Sprite>\n{\n   Name = ok\n   Texture = ok.png\n}\n",
       "a sprite twice"},
      {ManifestHead + TextureBlock("Name = ok.png\nSize = 8, 8\n") + "<Sprite>\n{\n   Name = *_x\n   Texture = ok.png\n}\n",
       "a pattern without its list"},
      {ManifestHead + TextureBlock("Name = ok.png\nSize = 8, 8\nSprite = ok\nColor = red\n"), "a colour that is no colour"},
      {ManifestHead + TextureBlock("Name = a.png\nSize = 8, 8\nAtlas = mixed\n") +
           TextureBlock("Name = b.png\nTileSize = 1, 1\nAtlas = mixed\n"),
       "an atlas of fixed and per-size members"},
      {ManifestHead + TextureBlock("Name = a.jpg\nSize = 8, 8\nAtlas = photos\n"), "a JPEG in an atlas"},
  };
  for (const Case& row : cases) {
    // Fresh objects for each row, so a message or texture left by one row cannot decide the next.
    ArtManifest manifest;
    std::string error;
    EXPECT_FALSE(ReadArtManifest(row.Text, manifest, error)) << row.Label;
    // The message is checked as well as the result, because a refusal without a reason would not
    // tell which input was at fault.
    EXPECT_NE(error.find("art manifest"), std::string::npos) << row.Label << ": " << error;
  }
}
