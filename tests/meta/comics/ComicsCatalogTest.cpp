/*
 * Checks how the comics catalog is read from a scrambled file and searched afterwards. Each test
 * starts from the same small catalog, loaded once its pictures have been registered as textures. A
 * trigger ties a level and a condition to a sequence by name, and the sequence gives the scene
 * layout for each page. Lookups follow that path and come back empty when any step of it fails.
 */
#include "meta/comics/ComicsCatalog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "meta/MetaServices.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

namespace {

// Two comics and three triggers, with a block of another kind and a trigger tag in lower case
// between them, which are passed over.
constexpr const char* CatalogText = R"(
<Sequence>
{
   Name = opening
   Pages = { 1, 2, 3 }
   Scenes = { 1, 2, 9 }
   Avatars = { 1, 2 }
   Characters1 = { hero }
   Characters2 = { hero, fox }
   Characters3 = { }
   Characters4 = { ghost }
}
<Offer>
{
   Name = opening
}
<comics>
{
   Level = level002.lvl
   Sequence = opening
}
<Sequence>
{
   Name = ending
   Pages = { 4 }
   Scenes = { 4 }
}
<Comics>
{
   Level = level001.lvl
   Sequence = opening
   Condition = 0
}
<Comics>
{
   Level = level001.lvl
   Sequence = ending
   Condition = 1
}
<Comics>
{
   Level = level003.lvl
   Sequence = missing
}
)";

class ComicsCatalogTest : public testing::Test {
 protected:
  void SetUp() override {
    // Some pictures are left out on purpose: pages 3 and avatar 2 of the opening have none, so
    // their textures must come out null.
    for (const char* picture : {"comics1.png", "comics2.png", "comics4.png", "ava1.png"}) {
      std::vector<std::uint8_t> png = EncodePng(2, 2, 4, SolidPixels(2, 2, {90, 90, 90, 255}));
      Folders.Data.WriteFile(picture, std::string(png.begin(), png.end()));
    }
    Folders.Data.WriteFile("comics.desc", Scrambled(CatalogText));
    Folders.Mount();
    // The textures have to be registered before the catalog is loaded, because its pages and
    // avatars are resolved to them while it is read.
    TextureManagerInstance.RegisterAllTextures();
    LoadComics("comics.desc");
  }

  // Turns a null texture into readable text, so a missing picture can be compared and does not
  // crash the test.
  static std::string NameOf(const Texture* texture) { return texture ? texture->Name : "(none)"; }

  MountedFolders Folders;
};

TEST_F(ComicsCatalogTest, ReadsEverySequenceAndTriggerInFileOrder) {
  const std::vector<Sequence>& sequences = ComicsCatalogInstance.Sequences;
  ASSERT_EQ(2u, sequences.size());
  const Sequence& opening = sequences[0];
  EXPECT_EQ("opening", opening.Name);
  ASSERT_EQ(3u, opening.PageTextures.size());
  EXPECT_EQ("comics1.png", NameOf(opening.PageTextures[0]));
  EXPECT_EQ("comics2.png", NameOf(opening.PageTextures[1]));
  EXPECT_EQ("(none)", NameOf(opening.PageTextures[2])) << "no comics3.png";
  EXPECT_EQ((std::vector<std::string>{"comics1", "comics2", "comics9"}), opening.SceneLayouts);
  ASSERT_EQ(2u, opening.AvatarTextures.size());
  EXPECT_EQ("ava1.png", NameOf(opening.AvatarTextures[0]));
  EXPECT_EQ("(none)", NameOf(opening.AvatarTextures[1]));
  // The opening has three pages, so Characters4 is dropped, while the empty Characters3 still
  // holds its place as an empty list.
  EXPECT_EQ((std::vector<std::vector<std::string>>{{"hero"}, {"hero", "fox"}, {}}), opening.Characters)
      << "one list per page, never more";
  EXPECT_EQ("ending", sequences[1].Name);

  const std::vector<Comics>& triggers = ComicsCatalogInstance.Triggers;
  ASSERT_EQ(3u, triggers.size()) << "the lower-case tag is no trigger";
  EXPECT_EQ("level001.lvl", triggers[0].Level);
  EXPECT_EQ("opening", triggers[0].Sequence);
  EXPECT_EQ(0, triggers[0].Condition);
  EXPECT_EQ(1, triggers[1].Condition);
  EXPECT_EQ(0, triggers[2].Condition) << "no condition: before the level";
}

TEST_F(ComicsCatalogTest, FindsTriggersByLevelAndConditionAndPagesByTheirTrigger) {
  struct Case {
    const char* level;
    int condition;
    int page;
    const char* scene;
  };
  // Pages count from 0, so page 2 of the opening is its third scene, 9, and pages 3 and -1 fall
  // outside. Level 2 fails because its trigger stands under the lower-case tag, level 3 because
  // its sequence does not exist, and the last case because level names are matched with their
  // case.
  const Case cases[] = {
      {"level001.lvl", 0, 0, "comics1"},  {"level001.lvl", 0, 2, "comics9"}, {"level001.lvl", 0, 3, ""},
      {"level001.lvl", 0, -1, ""},        {"level001.lvl", 1, 0, "comics4"}, {"level002.lvl", 0, 0, ""},
      {"level003.lvl", 0, 0, ""},         {"LEVEL001.lvl", 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.scene, GetComicScene(c.level, c.condition, c.page)) << c.level << " " << c.condition << " " << c.page;
  }
  EXPECT_EQ(nullptr, FindComicTrigger("level001.lvl", 2));
  // Finding a trigger does not check its sequence, so a caller can get a trigger here and still no
  // sequence from the next lookup.
  ASSERT_NE(nullptr, FindComicTrigger("level003.lvl", 0)) << "a trigger of a missing sequence";
  EXPECT_EQ(nullptr, FindTriggeredSequence("level003.lvl", 0));
  EXPECT_EQ(&ComicsCatalogInstance.Sequences[1], FindSequence("ending"));
  EXPECT_EQ(nullptr, FindSequence("Ending"));
}

TEST_F(ComicsCatalogTest, AMissingFileAddsNothing) {
  // Removes what SetUp loaded, so whatever was found afterwards could only come from the missing
  // file.
  ComicsCatalogInstance.Clear();
  LoadComics("nothing.desc");
  EXPECT_TRUE(ComicsCatalogInstance.Sequences.empty());
  EXPECT_EQ(nullptr, FindComicTrigger("level001.lvl", 0));
}

}  // namespace
