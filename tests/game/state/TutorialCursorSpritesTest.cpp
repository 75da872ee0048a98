/*
 * Checks which sprite the tutorial pointer lookups return and which textures the unload call
 * frees. The fixture pairs four images with one sprite each, so a lookup is judged by sprite name
 * and an unload by image name. The tests reach the code through free functions that work on the
 * shared sprite and texture state.
 */
#include "game/state/TutorialCursorSprites.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/state/AssetFixture.h"

namespace {

class TutorialCursorSpritesTest : public AssetFixture {
 protected:
  void SetUp() override {
    for (const char* image : {"pointer.png", "pointer_button1.png", "pointer_button2.png", "tutorial_arrow.png"}) {
      AddImage(image);
    }
    Start();
    AddSprite("Name=tutorial_cursor\nTexture=pointer.png\n");
    AddSprite("Name=tutorial_button1_cursor\nTexture=pointer_button1.png\n");
    AddSprite("Name=tutorial_button2_cursor\nTexture=pointer_button2.png\n");
    AddSprite("Name=tutorial_arrow\nTexture=tutorial_arrow.png\n");
  }

  // A null sprite becomes "(none)", so a failed lookup compares as text and is never dereferenced.
  static std::string SpriteName(const Sprite* sprite) { return sprite ? sprite->Name : "(none)"; }
};

TEST_F(TutorialCursorSpritesTest, PointersForCellsAndTheTwoButtons) {
  EXPECT_EQ(SpriteName(TutorialCursorSprite()), "tutorial_cursor");
  struct Case {
    int index;
    std::string sprite;
  };
  // Indices 0 and 1 name the two buttons; 2 and -1 lie just outside on either side and must give
  // null.
  const Case cases[] = {{0, "tutorial_button1_cursor"}, {1, "tutorial_button2_cursor"}, {2, "(none)"}, {-1, "(none)"}};
  for (const Case& c : cases) EXPECT_EQ(SpriteName(TutorialButtonCursorSprite(c.index)), c.sprite) << c.index;
}

TEST_F(TutorialCursorSpritesTest, UnloadFreesThePointerTexturesOnly) {
  // The arrow is bound too, so finding it still uploaded afterwards shows that the unload passed
  // it over.
  for (const char* image : {"pointer.png", "pointer_button1.png", "pointer_button2.png", "tutorial_arrow.png"}) {
    Graphics.BindTexture(TextureNamed(image));
  }
  UnloadTutorialCursorTextures();
  EXPECT_FALSE(IsUploaded("pointer.png"));
  EXPECT_FALSE(IsUploaded("pointer_button1.png"));
  EXPECT_FALSE(IsUploaded("pointer_button2.png"));
  EXPECT_TRUE(IsUploaded("tutorial_arrow.png"));
}

}  // namespace
