/*
 * Checks how cursor files become square RGBA images of an asked size, with the hot spot scaled
 * along. Most tests build a file in memory, some damage it at known bytes, and ReadCursorFile is
 * judged by its result, single pixels and the hot spot. The last two go through LoadCursorImage
 * and a path instead.
 */
#include "engine/platform/CursorFile.h"

#include <gtest/gtest.h>

#include "tests/support/CursorFileBuilder.h"

namespace {

std::vector<std::uint8_t> AsBytes(const std::string& text) { return {text.begin(), text.end()}; }

// The RGBA bytes of the pixel at x, y.
std::uint32_t PixelAt(const CursorImage& image, int x, int y) {
  const std::uint8_t* p = &image.Pixels[(static_cast<std::size_t>(y) * image.Width + x) * 4];
  // Packs the bytes as 0xRRGGBBAA. The first is widened to unsigned before the shift, since a red
  // of 255 moved up 24 bits does not fit a signed int.
  return (static_cast<std::uint32_t>(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

// Each entry is a size, a colour as 0xAARRGGBB and a hot spot: an opaque red image of 32 pixels,
// then an opaque green one of 64. The colour tells which image was picked.
const CursorFileBuilder TwoSizes{{{32, 0xFFFF0000, 4, 8}, {64, 0xFF00FF00, 10, 20}}};

}  // namespace

// A size of 48 is 16 away from both images, so the first wins, and its hot spot (4, 8) grows by 48
// / 32 to (6, 12).
TEST(CursorFile, PicksTheNearestImageAndScalesIt) {
  struct Case {
    const char* Label;
    int Size;
    std::uint32_t Rgba;
    int HotspotX, HotspotY;
  } cases[] = {
      {"exact small", 32, 0xFF0000FF, 4, 8},
      {"exact large", 64, 0x00FF00FF, 10, 20},
      {"between, tie keeps the first", 48, 0xFF0000FF, 6, 12},
      {"above every image", 128, 0x00FF00FF, 20, 40},
      {"below every image", 16, 0xFF0000FF, 2, 4},
  };
  auto bytes = AsBytes(TwoSizes.Bytes());
  for (const Case& c : cases) {
    CursorImage image;
    ASSERT_TRUE(ReadCursorFile(bytes, c.Size, image)) << c.Label;
    EXPECT_EQ(image.Width, c.Size) << c.Label;
    EXPECT_EQ(image.Height, c.Size) << c.Label;
    EXPECT_EQ(image.Pixels.size(), static_cast<std::size_t>(c.Size) * c.Size * 4) << c.Label;
    // The last pixel shows that scaling filled the image right to its far corner.
    EXPECT_EQ(PixelAt(image, c.Size - 1, c.Size - 1), c.Rgba) << c.Label;
    EXPECT_EQ(image.HotspotX, c.HotspotX) << c.Label;
    EXPECT_EQ(image.HotspotY, c.HotspotY) << c.Label;
  }
}

TEST(CursorFile, ImageWithoutAlphaTakesTransparencyFromItsMask) {
  // The colour's top byte, its alpha, is 0 for the whole image; taken literally, the cursor would
  // be invisible.
  CursorFileBuilder noAlpha{{{32, 0x00123456, 0, 0}}};
  CursorImage image;
  ASSERT_TRUE(ReadCursorFile(AsBytes(noAlpha.Bytes()), 32, image));
  EXPECT_EQ(PixelAt(image, 0, 0), 0x123456FFu);  // the mask is clear: opaque
}

TEST(CursorFile, PaletteImageTakesItsColoursFromThePaletteAndItsShapeFromTheMask) {
  // One 2 x 2 image of 4 bits a pixel with two palette colours; rows are stored bottom up.
  std::string file("\0\0\2\0\1\0", 6);
  auto u16 = [&file](unsigned value) { file += {static_cast<char>(value & 255), static_cast<char>(value >> 8)}; };
  auto u32 = [&u16](unsigned value) {
    u16(value & 0xFFFF);
    u16(value >> 16);
  };
  // Header, palette, two colour rows and two mask rows, each row padded to 4 bytes: 40 + 8 + 8 + 8
  // = 64.
  const unsigned imageLength = 40 + 2 * 4 + 2 * 4 + 2 * 4;
  file += {2, 2, 2, 0};
  // The hot spot, x = 1 and y = 0, then the image's length and its offset: 6 bytes of file header
  // and 16 of entry make 22.
  u16(1);
  u16(0);
  u32(imageLength);
  u32(22);
  // The stored height is 4 for a 2-pixel image because it counts the mask's rows as well.
  for (unsigned word : {40u, 2u, 4u}) u32(word);
  u16(1);
  u16(4);
  for (int i = 0; i < 2; ++i) u32(0);
  for (int i = 0; i < 2; ++i) u32(0);
  u32(2);
  u32(0);
  u32(0x00112233);  // palette 0 as blue, green, red, unused
  u32(0x00445566);
  file += std::string("\x10\0\0\0", 4);  // bottom row: colour 1, colour 0
  file += std::string("\x01\0\0\0", 4);  // top row: colour 0, colour 1
  file += std::string("\x40\0\0\0", 4);  // bottom mask: the right pixel is transparent
  file += std::string("\0\0\0\0", 4);
  CursorImage image;
  ASSERT_TRUE(ReadCursorFile(AsBytes(file), 2, image));
  EXPECT_EQ(PixelAt(image, 0, 0), 0x112233FFu) << "top left, colour 0";
  EXPECT_EQ(PixelAt(image, 1, 0), 0x445566FFu) << "top right, colour 1";
  EXPECT_EQ(PixelAt(image, 0, 1), 0x445566FFu) << "bottom left, colour 1";
  EXPECT_EQ(PixelAt(image, 1, 1) & 0xFF, 0u) << "bottom right, masked out";
  EXPECT_EQ(image.HotspotX, 1);
}

TEST(CursorFile, RefusesFilesThatAreNotUsableCursors) {
  std::string good = TwoSizes.Bytes();
  std::string icon = good;
  // Byte 2 holds the file's type, 1 for an icon and 2 for a cursor.
  icon[2] = 1;
  std::string manyEntries = good;
  // Bytes 4 and 5 are the entry count, now 65535.
  manyEntries[4] = static_cast<char>(0xFF);
  manyEntries[5] = static_cast<char>(0xFF);
  std::string badOffset = CursorFileBuilder{{{32}}}.Bytes();
  // The only entry starts at byte 6 and its image offset 12 bytes later, at 18.
  badOffset[18] = static_cast<char>(0xFF);
  badOffset[19] = static_cast<char>(0xFF);
  struct Case {
    const char* Label;
    std::string Bytes;
    int Size;
  } cases[] = {
      {"empty", "", 32},
      {"header only", good.substr(0, 6), 32},
      {"icon, not cursor", icon, 32},
      {"more entries than bytes", manyEntries, 32},
      {"image offset past the end", badOffset, 32},
      {"garbage", std::string(300, '\x7f'), 32},
      {"zero size asked", good, 0},
  };
  for (const Case& c : cases) {
    CursorImage image;
    // A marker value: a refused file must leave the caller's image as it was.
    image.Width = 7;
    EXPECT_FALSE(ReadCursorFile(AsBytes(c.Bytes), c.Size, image)) << c.Label;
    EXPECT_EQ(image.Width, 7) << c.Label;
  }
}

TEST(CursorFile, CutFileFallsBackToTheImageThatIsWhole) {
  std::string bytes = TwoSizes.Bytes();
  // The 64-pixel image is the second and last; cutting into it leaves the 32-pixel one.
  CursorImage image;
  // Size 64 would normally give green, so red shows that the smaller image was scaled up in its
  // place.
  ASSERT_TRUE(ReadCursorFile(AsBytes(bytes.substr(0, bytes.size() - 10)), 64, image));
  EXPECT_EQ(PixelAt(image, 0, 0), 0xFF0000FFu);
}

TEST(CursorFile, MissingFileIsNotLoaded) {
  CursorImage image;
  EXPECT_FALSE(LoadCursorImage("/nonexistent/cursor.cur", 32, image));
}

TEST(CursorFile, TheGameCursorReadsAtEveryCursorSize) {
  for (int size : {32, 48, 64, 96, 128}) {
    CursorImage image;
    ASSERT_TRUE(LoadCursorImage(GLOWSTONETREK_SOURCE_DATA_DIR "/cursor.cur", size, image)) << size;
    EXPECT_EQ(image.Width, size);
    EXPECT_LT(image.HotspotX, size / 8) << "the hot spot is the arrow's tip, top left";
  }
}
