/*
 * Checks the life of a texture from a file name to an upload: finding the record, decoding the
 * file, padding it to sides the renderer takes, uploading it on the first bind, and freeing it
 * again. Tests write files into mounted folders, start a recording renderer and bind textures
 * through Graphics, then compare the recorded uploads, binds and deletions with the fields of the
 * record. RendererId shows whether a texture is uploaded, and a later bind uses it to decide
 * whether to load. The manager and the file system are global, so a test that runs its setup twice
 * has to reset them in between.
 */
#include "engine/graphics/TextureManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/graphics/null/NullRenderer.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/engine/graphics/OversizedPictureHeaders.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ResetAllGlobals.h"

namespace {

std::string AsText(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// One solid colour with a red of 10, which lets a test tell by the first byte which file the
// pixels came from.
std::string PngFile(int width, int height) {
  return AsText(EncodePng(width, height, 4, SolidPixels(width, height, {10, 20, 30, 255})));
}

class TextureManagerTest : public testing::Test {
 protected:
  // With npot the renderer claims to take textures of any side, so images are not padded to powers
  // of two.
  RecordingRenderer& Start(bool npot = false) { return StartRecordingTextures(Folders, npot); }

  Texture* Find(const std::string& name) { return TextureManagerInstance.FindTexture(name); }

  MountedFolders Folders;
};

TEST_F(TextureManagerTest, FindTexturePrefersWebpThenPvrVariants) {
  Folders.Data.WriteFile("a.png", "x");
  Folders.Data.WriteFile("a.webp", "x");
  Folders.Data.WriteFile("b.png", "x");
  Folders.Data.WriteFile("b.pvr", "x");
  Folders.Data.WriteFile("sub/c.png", "x");
  Folders.Data.WriteFile("c_78.png", "x");
  Folders.Data.WriteFile("notes.txt", "x");
  Start();
  struct Case {
    std::string name;
    std::string found;
  };
  // A .webp or .pvr file stands in for the name asked for, but other extensions do not: c.jpg
  // finds nothing although c.png exists. Folders are not part of the name, so c.png is found
  // inside sub. A text file gets no record.
  const std::vector<Case> cases = {
      {"a.png", "a.webp"}, {"b.png", "b.pvr"}, {"c.png", "c.png"}, {"c.jpg", "(none)"},
      {"notes.txt", "(none)"}, {"", "(none)"}, {"missing.png", "(none)"},
  };
  for (const Case& c : cases) {
    Texture* texture = Find(c.name);
    EXPECT_EQ(texture ? texture->Name : "(none)", c.found) << c.name;
  }
  EXPECT_EQ(TextureManagerInstance.FindTextureVariant("c.png", "_78")->Name, "c_78.png");
  // No file has this suffix, so the plain texture is given instead of null.
  EXPECT_EQ(TextureManagerInstance.FindTextureVariant("c.png", "_88")->Name, "c.png");
  EXPECT_EQ(TextureManagerInstance.FindTextureVariant("c.png", "")->Name, "c.png");
}

TEST_F(TextureManagerTest, FirstBindUploadsWithPaddingAndUvScale) {
  struct Case {
    bool npot;
    int textureWidth, textureHeight;
    float uScale, vScale;
    const char* label;
  };
  // The scales are image side over texture side: 100/128 = 0.78125 and 60/64 = 0.9375.
  const Case cases[] = {
      {false, 128, 64, 0.78125f, 0.9375f, "padded to powers of two"},
      {true, 100, 60, 1, 1, "taken as it is"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The second round needs a fresh start, or the record would still be uploaded from the first
    // and nothing would be created.
    ResetAllGlobals();
    Folders.Data.WriteFile("picture.png", PngFile(100, 60));
    RecordingRenderer& recording = Start(c.npot);
    Texture* picture = Find("picture.png");
    ASSERT_NE(picture, nullptr);
    Graphics.BindTexture(picture);
    ASSERT_EQ(recording.Created.size(), 1u);
    const auto& created = recording.Created[0];
    EXPECT_EQ(created.Width, c.textureWidth);
    EXPECT_EQ(created.Height, c.textureHeight);
    EXPECT_EQ(created.Format, PixelRgba);
    EXPECT_EQ(created.Mipmaps, 0);
    EXPECT_EQ(picture->RendererId, created.Id);
    EXPECT_EQ(picture->ImageWidth, 100);
    EXPECT_EQ(picture->ImageHeight, 60);
    EXPECT_EQ(picture->UScale, c.uScale);
    EXPECT_EQ(picture->VScale, c.vScale);
    EXPECT_EQ(recording.Binds, (std::vector<std::string>{"picture.png"}));
    EXPECT_TRUE(FileSystemInstance.FindFile("picture.png")->Bytes.empty()) << "file bytes released";

    // The caller works in image coordinates from 0 to 1. The scale is applied while drawing, so
    // that the padding is not shown.
    Graphics.DrawQuadCentered({50, 50}, {100, 60}, {0, 0, 1, 1}, Color::White);
    EXPECT_NEAR(recording.Draws.back().Vertices[3].u, c.uScale, 1e-6f);
    EXPECT_NEAR(recording.Draws.back().Vertices[3].v, c.vScale, 1e-6f);
  }
}

TEST_F(TextureManagerTest, DeletedTexturesLoadAgainOnTheirNextBind) {
  Folders.Data.WriteFile("picture.png", PngFile(16, 16));
  RecordingRenderer& recording = Start();
  Texture* picture = Find("picture.png");
  Graphics.BindTexture(picture);
  // The texture is still the current one at this point. The next bind must not be skipped as a
  // repeat, or it would draw with an id already deleted.
  TextureManagerInstance.DeleteTextureIfUploaded(picture);
  EXPECT_EQ(picture->RendererId, Texture::NotUploaded);
  Graphics.BindTexture(picture);
  EXPECT_EQ(recording.Created.size(), 2u) << "the current texture, deleted, is loaded again";
  EXPECT_EQ(recording.DeletedIds, (std::vector<int>{1}));
  EXPECT_EQ(picture->RendererId, 2);
}

// Decoding ahead lets a large picture's decoding and its upload fall in different frames: the
// pixels wait, nothing is uploaded, and the next load uploads them without reading the file again.
TEST_F(TextureManagerTest, APictureDecodedAheadIsUploadedByItsNextLoadFromThePixelsKept) {
  // The red of 200 differs from the 10 of PngFile, which is how the checks below tell the kept
  // pixels from a second read.
  Folders.Data.WriteFile("first.png", AsText(EncodePng(4, 2, 4, SolidPixels(4, 2, {200, 100, 50, 255}))));
  Folders.Data.WriteFile("second.png", PngFile(8, 8));
  RecordingRenderer& recording = Start();
  Texture* first = Find("first.png");
  Texture* second = Find("second.png");

  TextureManagerInstance.DecodeAhead(first);
  EXPECT_TRUE(TextureManagerInstance.IsDecodedAhead(first));
  EXPECT_EQ(TextureManagerInstance.DecodedAheadBytes(), 8u * 8u * 4u) << "padded to 8 x 8, four bytes a pixel";
  EXPECT_TRUE(recording.Created.empty());
  EXPECT_EQ(first->RendererId, Texture::NotUploaded);
  EXPECT_EQ(first->ImageWidth, 0) << "the record changes only with the upload";
  EXPECT_TRUE(FileSystemInstance.FindFile("first.png")->Bytes.empty()) << "file bytes released";
  // Should the file be read again, it would give other pixels.
  Folders.Data.WriteFile("first.png", PngFile(4, 2));

  // Loading takes the kept pixels, fills in the record and lets the pixels go, so the count of
  // bytes returns to zero.
  TextureManagerInstance.LoadTexture(first);
  ASSERT_EQ(recording.Created.size(), 1u);
  EXPECT_EQ(recording.Created[0].Pixels[0], 200);
  EXPECT_EQ(first->RendererId, recording.Created[0].Id);
  EXPECT_EQ(first->ImageWidth, 4);
  // The image is 4 wide in a texture of 8.
  EXPECT_EQ(first->UScale, 0.5f);
  EXPECT_FALSE(TextureManagerInstance.IsDecodedAhead(first));
  EXPECT_EQ(TextureManagerInstance.DecodedAheadBytes(), 0u);

  // One picture is kept at a time; the one let go loads from its file as any other.
  TextureManagerInstance.DeleteTextureIfUploaded(first);
  TextureManagerInstance.DecodeAhead(first);
  // Keeping the second picture drops the first without uploading it.
  TextureManagerInstance.DecodeAhead(second);
  EXPECT_FALSE(TextureManagerInstance.IsDecodedAhead(first));
  EXPECT_TRUE(TextureManagerInstance.IsDecodedAhead(second));
  // Loading a picture that is not the kept one must leave the kept one alone, although both need
  // memory for decoding.
  TextureManagerInstance.LoadTexture(first);
  ASSERT_EQ(recording.Created.size(), 2u);
  EXPECT_EQ(recording.Created[1].Pixels[0], 10) << "read from the file again";
  EXPECT_TRUE(TextureManagerInstance.IsDecodedAhead(second));
  // Giving back the decode memory also drops a picture waiting in it.
  TextureManagerInstance.ReleaseDecodeBuffer();
  EXPECT_FALSE(TextureManagerInstance.IsDecodedAhead(second));
}

// Pictures are decoded into the memory of the one before: a smaller one after a larger one must
// upload its own pixels and clear padding, nothing of the picture before.
TEST_F(TextureManagerTest, EachPictureUploadsOnlyItsOwnPixels) {
  // The first picture is bright and larger than the others, so any byte it leaves behind exceeds
  // the limits checked below.
  Folders.Data.WriteFile("large.png", AsText(EncodePng(16, 16, 4, SolidPixels(16, 16, {250, 250, 250, 255}))));
  Folders.Data.WriteFile("small.png", AsText(EncodePng(3, 2, 4, SolidPixels(3, 2, {1, 2, 3, 4}))));
  Folders.Data.WriteFile("small.jpg", AsText(EncodeJpeg(3, 2, SolidPixels(3, 2, {0, 0, 0}))));
  RecordingRenderer& recording = Start();
  // The large picture has to come first, as its memory is what the small ones reuse.
  for (const char* name : {"large.png", "small.png", "small.jpg"}) Graphics.BindTexture(Find(name));
  ASSERT_EQ(recording.Created.size(), 3u);
  for (std::size_t at : {1u, 2u}) {
    const auto& created = recording.Created[at];
    SCOPED_TRACE(at == 1 ? "png" : "jpeg");
    ASSERT_EQ(created.Width, 8);
    ASSERT_EQ(created.Height, 8);
    for (int y = 0; y < created.Height; ++y) {
      for (int x = 0; x < created.Width; ++x) {
        const std::uint8_t* pixel = &created.Pixels[(static_cast<std::size_t>(y) * created.Width + x) * 4];
        // The 3 x 2 image sits in the top left corner of the 8 x 8 texture.
        bool inside = x < 3 && y < 2;
        // Inside: the picture's own colour, all below 10; outside: the cleared padding.
        int most = inside ? 10 : 0;
        // Alpha is left out, and the colours are held to an upper limit because JPEG does not keep
        // them exactly.
        for (int channel = 0; channel < 3; ++channel) ASSERT_LE(pixel[channel], most) << x << ", " << y;
      }
    }
  }
}

TEST_F(TextureManagerTest, UnloadableTexturesNeverUploadGarbage) {
  Folders.Data.WriteFile("damaged.png", "\x89PNG\r\n\x1a\n garbage that is not a PNG stream");
  // A valid file, but 9000 pixels is more than the largest side of 8192.
  Folders.Data.WriteFile("wide.png", AsText(EncodePng(9000, 1, 1, std::vector<std::uint8_t>(9000, 7))));
  RecordingRenderer& recording = Start();
  Texture* missing = TextureManagerInstance.GetOrCreateTexture("missing.png");
  Graphics.BindTexture(missing);
  // Unbinding in between makes the next bind a real change of texture, so the second try is not
  // skipped as a repeat.
  Graphics.BindTexture(nullptr);
  Graphics.BindTexture(missing);
  EXPECT_TRUE(recording.Created.empty());
  EXPECT_EQ(missing->RendererId, Texture::NotUploaded) << "tried again at every bind";

  Texture* wide = Find("wide.png");
  // The message for a picture that can't be loaded is expected here and is kept out of the test
  // output.
  testing::internal::CaptureStderr();
  Graphics.BindTexture(wide);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(wide->TextureWidth, 0);
  EXPECT_EQ(wide->RendererId, Texture::NotUploaded);
  EXPECT_TRUE(recording.Created.empty());

  // Unlike the two before, a damaged file does get a texture, cleared to zero. It then counts as
  // uploaded, which stops the file from being decoded and reported again at each bind.
  Texture* damaged = Find("damaged.png");
  testing::internal::CaptureStderr();
  Graphics.BindTexture(damaged);
  Graphics.BindTexture(nullptr);
  Graphics.BindTexture(damaged);
  std::string log = testing::internal::GetCapturedStderr();
  ASSERT_EQ(recording.Created.size(), 1u) << "a damaged file is decoded once";
  for (std::uint8_t byte : recording.Created[0].Pixels) ASSERT_EQ(byte, 0) << "and shows nothing";
  EXPECT_NE(log.find("TextureManager: can't decode damaged.png"), std::string::npos) << log;
}

TEST_F(TextureManagerTest, AHeaderClaimingMoreThanItsFileHoldsGivesOnlyASmallEmptyTexture) {
  Folders.Data.WriteFile("huge.webp", AsText(WebpClaiming8192));
  RecordingRenderer& recording = Start();
  Texture* huge = Find("huge.webp");
  testing::internal::CaptureStderr();
  Graphics.BindTexture(huge);
  testing::internal::GetCapturedStderr();
  ASSERT_EQ(recording.Created.size(), 1u);
  // The image size stays 0, and a side of 0 is padded to 8, the smallest texture side.
  EXPECT_EQ(recording.Created[0].Width, 8);
  EXPECT_EQ(recording.Created[0].Height, 8);
  EXPECT_EQ(huge->ImageWidth, 0) << "the header's claim is not taken";
}

// A renderer that shows nothing gets textures of the images' sizes: the headers are read, the
// pixels never, so a file cut off after its header loads as if it were whole.
TEST_F(TextureManagerTest, OnTheNullRendererOnlyTheHeadersAreRead) {
  std::string png = PngFile(20, 10);
  // Noise, so that the scan data runs long after the header.
  std::vector<std::uint8_t> noise(30 * 12 * 3);
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 37);
  std::string jpeg = AsText(EncodeJpeg(30, 12, noise));
  Folders.Data.WriteFile("whole.png", png);
  // Half the file is enough for the header but not for the pixels, so a decoder that went on to
  // them would report an error.
  Folders.Data.WriteFile("cut.png", png.substr(0, png.size() / 2));
  Folders.Data.WriteFile("photo.jpg", jpeg);
  // The scan data starts after the tables; ten bytes short, the file keeps its whole header.
  Folders.Data.WriteFile("cut.jpg", jpeg.substr(0, jpeg.size() - 10));
  Folders.Data.WriteFile("clip.webp", AsText(EncodeWebp(6, 5, SolidPixels(6, 5, {1, 2, 3, 4}))));
  // Done by hand because Start would install the recording renderer. The renderer is set before
  // Init, and the folders are mounted before the textures are registered.
  Graphics.UseRenderer(std::make_unique<NullRenderer>());
  Folders.Mount();
  ASSERT_TRUE(Graphics.Init());
  TextureManagerInstance.RegisterAllTextures();
  struct Case {
    std::string name;
    int width, height;
  };
  const std::vector<Case> cases = {{"whole.png", 20, 10}, {"cut.png", 20, 10}, {"photo.jpg", 30, 12},
                                   {"cut.jpg", 30, 12},   {"clip.webp", 6, 5}};
  testing::internal::CaptureStderr();
  for (const Case& c : cases) Graphics.BindTexture(Find(c.name));
  std::string log = testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.find("can't decode"), std::string::npos) << log;
  for (const Case& c : cases) {
    Texture* texture = Find(c.name);
    EXPECT_NE(texture->RendererId, Texture::NotUploaded) << c.name;
    EXPECT_EQ(texture->ImageWidth, c.width) << c.name;
    EXPECT_EQ(texture->ImageHeight, c.height) << c.name;
    // The texture side is worked out from the header's size as for a real upload, so 20 becomes 32
    // if the renderer needs powers of two.
    EXPECT_EQ(texture->TextureWidth, TextureManagerInstance.PowerOfTwoSize(c.width)) << c.name;
  }
}

TEST_F(TextureManagerTest, PreloadBindsEachFoundTextureOnce) {
  Folders.Data.WriteFile("one.png", PngFile(8, 8));
  Folders.Data.WriteFile("two.webp", AsText(EncodeWebp(8, 8, SolidPixels(8, 8, {1, 2, 3, 4}))));
  RecordingRenderer& recording = Start();
  // The name two.png finds two.webp, the missing one is passed over, and the repeated name is not
  // bound again.
  TextureManagerInstance.PreloadTextures({"one.png", "two.png", "missing.png", "two.png"});
  EXPECT_EQ(recording.Binds, (std::vector<std::string>{"one.png", "two.webp"}));
  // The last texture bound stays current after preloading.
  EXPECT_EQ(Graphics.CurrentTexture, Find("two.webp"));
}

TEST_F(TextureManagerTest, DeletingEveryRecordLeavesNoCurrentTexture) {
  // 6 x 6 pixels padded to 8 x 8: while bound, image coordinates are scaled by 0.75.
  Folders.Data.WriteFile("picture.png", PngFile(6, 6));
  RecordingRenderer& recording = Start();
  Graphics.BindTexture(Find("picture.png"));
  TextureManagerInstance.DeleteAllTextures();
  // The record itself is gone, so a pointer kept here would be followed by the next draw.
  EXPECT_EQ(Graphics.CurrentTexture, nullptr);
  // This quad covers 0 to 8 on both axes. Its last corner keeps u and v at 1; with the scale of
  // the deleted record they would be 0.75.
  Graphics.DrawQuadCentered({4, 4}, {8, 8}, {0, 0, 1, 1}, Color::White);
  ASSERT_EQ(recording.Draws.size(), 1u);
  ExpectVertexAt(recording.Draws[0].Vertices[3], 8, 8, 1, 1, "not mapped through the deleted record");
}

TEST(PowerOfTwoSize, RoundsUpToTheTextureSides) {
  RecordingRenderer& recording = InstallRecordingRenderer();
  struct Case {
    int side, padded, npot;
  };
  // Padding starts at 8, so 0 and 1 both give 8, while 9 goes up to 16. A side of 8193 is above
  // the limit and gives 0, with or without npot, which callers have to take as a refusal.
  const Case cases[] = {{0, 8, 0},       {1, 8, 1},       {8, 8, 8},          {9, 16, 9},
                        {100, 128, 100}, {4097, 8192, 4097}, {8192, 8192, 8192}, {8193, 0, 0}};
  for (const Case& c : cases) {
    // The claim is changed on one renderer between the calls, so the answer must follow its
    // present value and not one remembered from before.
    recording.ClaimNpot = false;
    EXPECT_EQ(TextureManagerInstance.PowerOfTwoSize(c.side), c.padded) << c.side;
    recording.ClaimNpot = true;
    EXPECT_EQ(TextureManagerInstance.PowerOfTwoSize(c.side), c.npot) << c.side << " with npot";
  }
}

}  // namespace
