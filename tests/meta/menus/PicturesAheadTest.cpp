#include "meta/menus/PicturesAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"

namespace {

using Names = std::vector<std::string>;

class PicturesAheadTest : public testing::Test {
 protected:
  void AddPicture(const std::string& name, int width, int height) {
    std::vector<std::uint8_t> png = EncodePng(width, height, 4, SolidPixels(width, height, {30, 60, 90, 255}));
    Folders.Data.WriteFile(name, std::string(png.begin(), png.end()));
  }

  // The pictures each frame uploaded, until none is left.
  std::vector<Names> UploadsByFrame(PicturesAhead& ahead, const Names& watched) {
    std::vector<Names> frames;
    Names before = Uploaded(watched);
    for (int frame = 0; frame < 10 && !ahead.Done(); ++frame) {
      ahead.WorkOneFrame();
      Names now = Uploaded(watched);
      Names added;
      for (const std::string& name : now) {
        if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
      }
      frames.push_back(added);
      before = now;
    }
    return frames;
  }

  static Names Uploaded(const Names& watched) {
    Names uploaded;
    for (const std::string& name : watched) {
      Texture* texture = TextureManagerInstance.FindTexture(name);
      if (texture && texture->RendererId != Texture::NotUploaded) uploaded.push_back(name);
    }
    return uploaded;
  }

  MountedFolders Folders;
};

// A frame takes steps while it has done less than its share of bytes, and a large picture's
// upload only as its first step; small pictures go several a frame.
TEST_F(PicturesAheadTest, EachFrameTakesItsShareOfBytesAndALargeUploadBeginsAFrame) {
  AddPicture("a.png", 4, 4);
  AddPicture("large.png", 1024, 1024);
  AddPicture("b.png", 4, 4);
  AddPicture("middle.png", 256, 512);
  AddPicture("c.png", 4, 4);
  AddPicture("shown.png", 4, 4);
  RecordingRenderer& recording = StartRecordingTextures(Folders, true);
  Texture* shown = TextureManagerInstance.FindTexture("shown.png");
  Graphics.BindTexture(shown);
  int shownUploads = static_cast<int>(recording.Created.size());
  PicturesAhead ahead;
  ahead.Add(nullptr);
  for (const char* name : {"a.png", "large.png", "b.png", "middle.png", "shown.png", "absent.png", "c.png"}) {
    ahead.Add(TextureManagerInstance.GetOrCreateTexture(name));
  }
  Names watched{"a.png", "large.png", "b.png", "middle.png", "c.png"};

  // The large picture's four megabytes are decoded in the first frame, uploaded in the second,
  // which has no share left for more; half a megabyte twice fits the third's share.
  EXPECT_EQ(UploadsByFrame(ahead, watched),
            (std::vector<Names>{{"a.png"}, {"large.png"}, {"b.png", "middle.png", "c.png"}}));
  EXPECT_TRUE(ahead.Done());
  EXPECT_EQ(recording.Created.size(), static_cast<std::size_t>(shownUploads) + watched.size())
      << "the picture uploaded already is passed over";
  EXPECT_EQ(TextureManagerInstance.FindTexture("absent.png")->RendererId, Texture::NotUploaded);
}

TEST_F(PicturesAheadTest, NothingToDoIsDoneAtOnceAndClearingForgetsThePictures) {
  AddPicture("a.png", 4, 4);
  StartRecordingTextures(Folders, true);
  PicturesAhead ahead;
  EXPECT_TRUE(ahead.Done());
  ahead.Add(TextureManagerInstance.FindTexture("a.png"));
  EXPECT_FALSE(ahead.Done());
  ahead.Clear();
  EXPECT_TRUE(ahead.Done());
  ahead.WorkOneFrame();
  EXPECT_EQ(TextureManagerInstance.FindTexture("a.png")->RendererId, Texture::NotUploaded);
}

}  // namespace
