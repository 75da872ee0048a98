/*
 * Checks how sprites are read from text, how they pick the part of their texture to show at a
 * given time, and how the registry loads them and ties them to textures. The Sprite tests parse a
 * body directly and set a texture by hand. The registry test goes through mounted folders and the
 * global services, so textures have to be registered before sprites are loaded.
 */
#include "engine/graphics/SpriteRegistry.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/Scrambler.h"
#include "tests/support/MountedFolders.h"

namespace {

Sprite Read(const std::string& body) {
  Sprite sprite;
  sprite.Read(DescDocument(body));
  return sprite;
}

TEST(Sprite, FramesRunRowByRowOverThePeriod) {
  Texture texture("sheet.png");
  Sprite sprite = Read("Name=spin\nSizeX=4\nSizeY=2\nTime=800\n");
  sprite.SpriteTexture = &texture;
  struct Case {
    int time;
    Rect uv;
  };
  // Eight frames over 800 ms last 100 ms each. Time 500 is frame 5, which is column 1 of row 1.
  // Times outside the period wrap round: 1300 equals 500, and -100 equals 700, the last frame.
  const Case cases[] = {
      {0, {0, 0, 0.25f, 0.5f}},       {99, {0, 0, 0.25f, 0.5f}},     {100, {0.25f, 0, 0.5f, 0.5f}},
      {500, {0.25f, 0.5f, 0.5f, 1}},  {1300, {0.25f, 0.5f, 0.5f, 1}}, {799, {0.75f, 0.5f, 1, 1}},
      {-100, {0.75f, 0.5f, 1, 1}},
  };
  for (const Case& c : cases) {
    Rect uv;
    sprite.FrameUV(c.time, uv);
    EXPECT_EQ(uv, c.uv) << "at " << c.time << " ms";
  }
}

TEST(Sprite, BrokenGridsAndPeriodsNeverDivideByZero) {
  Texture texture("sheet.png");
  struct Case {
    const char* body;
    Rect uv;
  };
  // A grid side below one counts as one. With SizeX=0 there are two frames of 400 ms, so 350 ms is
  // still frame 0; with SizeY=-1 there are four of 200 ms, so it is frame 1. A period of zero
  // stays on frame 0.
  const Case cases[] = {
      {"SizeX=0\nSizeY=2\nTime=800\n", {0, 0, 1, 0.5f}},
      {"SizeX=4\nSizeY=-1\nTime=800\n", {0.25f, 0, 0.5f, 1}},
      {"SizeX=4\nSizeY=2\nTime=0\n", {0, 0, 0.25f, 0.5f}},
  };
  for (const Case& c : cases) {
    Sprite sprite = Read(c.body);
    sprite.SpriteTexture = &texture;
    Rect uv;
    sprite.FrameUV(350, uv);
    EXPECT_EQ(uv, c.uv) << c.body;
  }
  // Without a texture FrameUV leaves the caller's rectangle as it was.
  Sprite untextured = Read("SizeX=2\n");
  Rect unchanged{9, 9, 9, 9};
  untextured.FrameUV(350, unchanged);
  EXPECT_EQ(unchanged, (Rect{9, 9, 9, 9}));
}

TEST(Sprite, GridsAndPeriodsAtTheEndsOfAnIntStayInTheirFrames) {
  Texture texture("sheet.png");
  Sprite sprite = Read("SizeX=2147483647\nSizeY=2147483647\nTime=2147483647\n");
  sprite.SpriteTexture = &texture;
  // The lowest int is written as a subtraction because 2147483648 by itself does not fit an int.
  for (int time : {123456, -123456, 2147483647, -2147483647 - 1}) {
    Rect uv;
    sprite.FrameUV(time, uv);
    EXPECT_GE(uv.left, 0.0f) << "at " << time << " ms";
    EXPECT_LE(uv.right, 1.0f) << "at " << time << " ms";
    EXPECT_GE(uv.top, 0.0f) << "at " << time << " ms";
    EXPECT_LE(uv.bottom, 1.0f) << "at " << time << " ms";
  }
}

TEST(Sprite, ReadsDefaultsAndColours) {
  Sprite plain = Read("Name=plain\nSizeX=\nTime=\n");
  EXPECT_EQ(plain.SizeX, 1);
  EXPECT_EQ(plain.SizeY, 1);
  EXPECT_EQ(plain.Time, 500);
  EXPECT_EQ(plain.SpriteColor, Color::White);
  // Bytes become shares of 255, so 51 is 0.2 and 102 is 0.4. With three numbers the alpha is full.
  Sprite tinted = Read("Color=255, 0, 51\n");
  EXPECT_EQ(tinted.SpriteColor, (Color{1, 0, 0.2f, 1}));
  Sprite faded = Read("Color=0, 255, 0, 102\n");
  EXPECT_EQ(faded.SpriteColor, (Color{0, 1, 0, 0.4f}));
}

TEST(SpriteRegistry, LoadsScrambledFilesKeepingTheFirstOfAName) {
  MountedFolders folders;
  std::string text =
      "<Sprite>\n{\n   Name=b\n   Texture=b.png\n   SizeX=3\n}\n"
      "<Sprite>\n{\n   Name=a\n   Texture=a.png\n}\n"
      "<Other>\n{\n   Name=c\n}\n"
      "<Sprite>\n{\n   Name=b\n   SizeX=7\n}\n";
  ScrambleText(text);
  folders.Data.WriteFile("sprites.txt", text);
  folders.Data.WriteFile("a.png", "x");
  folders.Data.WriteFile("a_78.png", "x");
  folders.Mount();
  TextureManagerInstance.RegisterAllTextures();
  SpriteRegistryInstance.LoadSprites("sprites.txt");
  // A file that does not exist adds nothing and removes nothing.
  SpriteRegistryInstance.LoadSprites("missing.txt");

  ASSERT_EQ(SpriteRegistryInstance.Sprites.size(), 2u);
  // The list does not keep the order of the file, where b comes first.
  EXPECT_EQ(SpriteRegistryInstance.Sprites[0]->Name, "a");
  EXPECT_EQ(SpriteRegistryInstance.FindSprite("b")->SizeX, 3);
  EXPECT_EQ(SpriteRegistryInstance.FindSprite("c"), nullptr);
  Sprite* a = SpriteRegistryInstance.FindSprite("a");
  EXPECT_EQ(a->SpriteTexture->Name, "a.png");
  SpriteRegistryInstance.ResolveTextures("_78");
  EXPECT_EQ(a->SpriteTexture->Name, "a_78.png");
  // No b.png was written, so this sprite stays in the registry without a texture.
  EXPECT_EQ(SpriteRegistryInstance.FindSprite("b")->SpriteTexture, nullptr);
}

}  // namespace
