/*
 * Checks that the unmoving part of the board is drawn once, copied from the frame into a texture
 * and then reused as one picture. DrawPass clears the renderer's log and runs one background pass,
 * so the counts after it describe that pass alone. A copy means a new composition, and a draw of
 * the level's background means that the board, or a clipped piece of it, was drawn afresh.
 */
#include "game/play/ComposedBoard.h"

#include <algorithm>
#include <string>

#include "game/play/GameHud.h"
#include "tests/game/play/GameSceneFixture.h"

namespace {

// The level in play on a renderer that can copy its frame into a screen-sized texture.
class ComposedBoardTest : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // Screen-sized textures are not powers of two, so without this claim nothing could be
    // composed.
    Renderer->ClaimNpot = true;
    StartLevel(MovesLevel);
    field().State = Play;
  }

  // The background pass of one frame, as the renderer was asked for it.
  void DrawPass() {
    Renderer->ClearLog();
    GameSceneInstance.DrawBackground();
  }

  int Copies() const { return static_cast<int>(std::count(Renderer->Calls.begin(), Renderer->Calls.end(), "CopyFramebufferToTexture")); }

  int DrawsOf(const std::string& texture) const {
    return static_cast<int>(std::count_if(Renderer->Draws.begin(), Renderer->Draws.end(),
                                          [&](const auto& draw) { return draw.TextureName == texture; }));
  }

  std::string BackgroundName() const { return LevelBackground(CurrentLevelId.Id)->Name; }
};

TEST_F(ComposedBoardTest, TheStillPartIsComposedOnceAndDrawnAsOneScreenSizedPicture) {
  DrawPass();
  EXPECT_EQ(Copies(), 1) << "the first frame composes";
  EXPECT_EQ(DrawsOf(BackgroundName()), 1);

  DrawPass();
  EXPECT_EQ(Copies(), 0);
  EXPECT_EQ(DrawsOf(BackgroundName()), 0) << "nothing moves over the still part yet";
  ASSERT_EQ(DrawsOf("composed board"), 1);
  const auto& composed = *std::find_if(Renderer->Draws.begin(), Renderer->Draws.end(),
                                       [](const auto& draw) { return draw.TextureName == "composed board"; });
  EXPECT_EQ(composed.Vertices[0].x, 0);
  EXPECT_EQ(composed.Vertices[3].x, 1024);
  EXPECT_EQ(composed.Vertices[3].y, 768);
}

TEST_F(ComposedBoardTest, AChangedCellComposesAgainALitOneIsDrawnOverTheComposition) {
  // Makes a first composition, so that the copy counted after the tile changes can only be a
  // renewal.
  DrawPass();
  Tile& tile = field().At({3, 3});
  // Flips between none and one, so the cell changes whatever number of layers the level gave it.
  tile.TileLayers = tile.TileLayers == 0 ? 1 : 0;
  DrawPass();
  EXPECT_EQ(Copies(), 1) << "a tile layer broken changes the still part";

  // A mark is not part of the composition. The lit cell is drawn over it inside a clip, which
  // saves a full copy for each selection.
  tile.Mark = ChainMark;
  DrawPass();
  EXPECT_EQ(Copies(), 0) << "a selection comes and goes over the composition";
  EXPECT_EQ(DrawsOf("composed board"), 1);
  ASSERT_EQ(DrawsOf(BackgroundName()), 1) << "the lit cell's place drawn again";
  const auto& redrawn = *std::find_if(Renderer->Draws.begin(), Renderer->Draws.end(),
                                      [&](const auto& draw) { return draw.TextureName == BackgroundName(); });
  ASSERT_TRUE(redrawn.Scissor);
  Point centre = tile.Position;
  float half = TileSize / 2;
  EXPECT_LE(redrawn.ScissorRect.left, centre.x - half);
  EXPECT_GE(redrawn.ScissorRect.right, centre.x + half);
  // The clip must hold the whole cell but may be less than 4 pixels wider than it, so the
  // neighbours are not redrawn with it.
  EXPECT_LT(redrawn.ScissorRect.Width(), TileSize + 4) << "only around the cell";
  EXPECT_FALSE(Renderer->Scissor) << "no clip is left behind";
}

TEST_F(ComposedBoardTest, WhereNothingCanBeComposedTheStillPartIsDrawnWhole) {
  struct Case {
    const char* Label;
    bool Npot;
    FieldState State;
  };
  const Case cases[] = {
      {"a renderer without screen-sized textures", false, Play},
      {"the cells turning at the level's end", true, WinPause},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    Renderer->ClaimNpot = c.Npot;
    field().State = c.State;
    DrawPass();
    // The second pass is the one counted. Had the first been able to compose, this one would show
    // the composed picture instead of the background.
    DrawPass();
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(DrawsOf("composed board"), 0);
    EXPECT_EQ(DrawsOf(BackgroundName()), 1);
  }
}

}  // namespace
