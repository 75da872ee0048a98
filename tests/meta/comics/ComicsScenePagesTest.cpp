// Every page of the game's own comics, at every screen shape, as the player reads it: its text set
// on the text box's plate with room around it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"
#include "meta/MetaServices.h"
#include "meta/comics/Comics.h"
#include "meta/comics/ComicsCatalog.h"
#include "meta/comics/ComicsScene.h"
#include "tests/meta/MenuSceneFixture.h"
#include "tests/support/DrawnTexts.h"
#include "tests/support/ScreenShape.h"

namespace {

// A text pressed against its plate's rim reads as crammed in: the ink keeps this share of the
// plate's height clear of each of its edges.
constexpr float LeastRoomShare = 1.0f / 6;
// The game's levels a comic may be bound to.
constexpr int LastLevelSearched = 300;

struct ComicShown {
  int Level;
  int Condition;
};

class ComicsScenePagesTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    LocalizationInstance.LoadFile("comics.txt");
    AddComicPageLayouts();
    LoadComics("comics.desc");
    Drawn = std::make_unique<DrawnTexts>(*Renderer);
  }

  static std::vector<ComicShown> ComicsOfTheGame() {
    std::vector<ComicShown> comics;
    for (int level = 1; level <= LastLevelSearched; ++level) {
      for (int condition : {Comics::BeforeLevel, Comics::AfterLevel}) {
        if (FindComicTrigger(LevelFileName(level), condition)) comics.push_back({level, condition});
      }
    }
    return comics;
  }

  void Show(const ComicShown& comic) {
    if (CurrentScene) CurrentScene->Close(false);
    CurrentScene = PendingScene = nullptr;
    CurrentLevelId = {comic.Level, 0};
    ComicsSceneInstance.Condition = comic.Condition;
    ComicsSceneInstance.SwitchTo();
    Settle();
  }

  std::vector<DrawnTexts::Text> DrawPage(int page) {
    ComicsSceneInstance.Page = page;
    Drawn->Clear();
    Draw();
    return Drawn->Texts();
  }

  std::unique_ptr<DrawnTexts> Drawn;
};

TEST_F(ComicsScenePagesTest, EveryPageTextStandsOnItsPlateWithRoomAroundIt) {
  std::vector<ComicShown> comics = ComicsOfTheGame();
  ASSERT_FALSE(comics.empty());
  for (const ScreenShape& shape : EveryScreenShape) {
    Resize(shape.Width, shape.Height);
    for (const ComicShown& comic : comics) {
      Show(comic);
      ASSERT_EQ(CurrentScene, &ComicsSceneInstance);
      const Sequence* sequence = ComicsSceneInstance.ShownSequence();
      ASSERT_NE(sequence, nullptr);
      for (int page = 0; page < sequence->PageCount(); ++page) {
        SCOPED_TRACE(std::string(shape.Name) + ", level " + std::to_string(comic.Level) + ", condition " +
                     std::to_string(comic.Condition) + ", page " + std::to_string(page + 1));
        std::vector<DrawnTexts::Text> texts = DrawPage(page);
        ASSERT_EQ(texts.size(), 1u) << "the page's text";
        const Rect& ink = texts[0].Ink;
        ASSERT_LT(ink.left, ink.right) << "its glyphs drawn";
        Rect plate = DrawnBounds("text_mount.png");
        float room = LeastRoomShare * plate.Height();
        EXPECT_GE(ink.top - plate.top, room) << "above the text";
        EXPECT_GE(plate.bottom - ink.bottom, room) << "below the text";
        EXPECT_GE(ink.left - plate.left, room) << "left of the text";
        EXPECT_GE(plate.right - ink.right, room) << "right of the text";
      }
    }
  }
}

}  // namespace
