/*
 * Feeds the PNG, JPEG, WebP, PVR and particle decoders files built in memory, and checks the
 * pixels, sizes and log lines that come out. The texture decoders share one signature, so tables
 * of cases can hold them as Decoder values; its flag says whether a texture may have any size or
 * must be padded. A good file has to give rows laid out at the texture's width with zero bytes
 * around the image. A bad one has to return false, leave no pixels and write one line to stderr.
 * Other tests cover reused buffers, memory given back, and the size limits.
 */
#include "engine/graphics/decoders/ImageDecoders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/fx/stb/StbImageDecoder.h"
#include "engine/graphics/decoders/PictureLimits.h"
#include "engine/platform/LargeBlocks.h"
#include "tests/engine/graphics/OversizedPictureHeaders.h"
#include "tests/support/FrameHeapHistory.h"
#include "tests/support/ImageEncoders.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Decoder = std::function<bool(const std::uint8_t*, std::size_t, bool, DecodedImage&)>;

// A 3 x 2 image with a different colour in every pixel.
const Bytes Rgba3x2 = {255, 0,   0, 255, 0,   255, 0,   255, 0,  0,  255, 255,
                       10,  20, 30, 40,  200, 100, 50,  128, 1,  2,  3,   0};

Bytes AllPixels(const DecodedImage& image) { return Bytes(image.Pixels.begin(), image.Pixels.end()); }

Bytes PixelAt(const DecodedImage& image, int x, int y, int bytesPerPixel) {
  // Rows are as long as the texture, not the image: in a texture 8 wide with 4 bytes a pixel,
  // pixel (1, 1) starts at byte (8 + 1) * 4 = 36.
  std::size_t at = (static_cast<std::size_t>(y) * image.TextureWidth + x) * bytesPerPixel;
  return Bytes(image.Pixels.begin() + at, image.Pixels.begin() + at + bytesPerPixel);
}

bool PaddingIsClear(const DecodedImage& image, int bytesPerPixel) {
  for (int y = 0; y < image.TextureHeight; ++y) {
    for (int x = 0; x < image.TextureWidth; ++x) {
      // Padding is whatever lies right of the image or below it; for 3 x 2 in an 8 x 8 texture
      // that is 58 of the 64 pixels.
      if (x < image.Width && y < image.Height) continue;
      for (std::uint8_t byte : PixelAt(image, x, y, bytesPerPixel)) {
        if (byte != 0) return false;
      }
    }
  }
  return true;
}

void PutWord(Bytes& bytes, std::size_t at, std::uint32_t word) {
  // The low byte goes first whatever the machine's own byte order: 0x03525650 is stored as 0x50,
  // 0x56, 0x52, 0x03. The buffer isn't grown, so it must already reach four bytes past the
  // position.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(word >> (8 * i));
}

constexpr std::size_t PvrHeaderSize = 52;

// Zero bytes up to start, then the data. Sized once and copied into, as an insert at the end of a
// header tripped GCC's false array-bounds warning at -O3.
Bytes ZerosThenData(std::size_t start, const Bytes& data) {
  Bytes file(start + data.size(), 0);
  std::copy(data.begin(), data.end(), file.begin() + static_cast<std::ptrdiff_t>(start));
  return file;
}

// Builds a version 3 file: the header, then as many zero bytes as metadata says, then the pixel
// data. Height is stored before width, and the word at 44 counts one level, the top one.
Bytes Pvr3File(std::uint32_t pixelFormat, int width, int height, std::uint32_t metadata, const Bytes& data) {
  Bytes file = ZerosThenData(PvrHeaderSize + metadata, data);
  PutWord(file, 0, 0x03525650);
  PutWord(file, 8, pixelFormat);
  PutWord(file, 24, static_cast<std::uint32_t>(height));
  PutWord(file, 28, static_cast<std::uint32_t>(width));
  PutWord(file, 44, 1);
  PutWord(file, 48, metadata);
  return file;
}

Bytes LegacyPvrFile(std::uint8_t pixelType, int width, int height, std::uint32_t dataSize, const Bytes& data) {
  Bytes file = ZerosThenData(PvrHeaderSize, data);
  PutWord(file, 4, static_cast<std::uint32_t>(height));
  PutWord(file, 8, static_cast<std::uint32_t>(width));
  // A legacy header counts only the levels below the top one, so zero here describes the same
  // single level as the 1 in Pvr3File.
  PutWord(file, 12, 0);
  file[16] = pixelType;
  PutWord(file, 20, dataSize);
  return file;
}

TEST(DecodePng, LaysRowsIntoAClearedPaddedTexture) {
  struct Case {
    int channels;
    Bytes pixels;
    PixelFormat format;
    int bytesPerPixel;
    const char* label;
  };
  const Case cases[] = {
      {4, Rgba3x2, PixelRgba, 4, "RGBA"},
      {3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 200, 100, 50, 1, 2, 3}, PixelRgb, 3, "RGB"},
      {1, {0, 50, 100, 150, 200, 250}, PixelRgb, 3, "grey comes out as colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Bytes file = EncodePng(3, 2, c.channels, c.pixels);
    DecodedImage image;
    ASSERT_TRUE(DecodePng(file.data(), file.size(), false, image));
    EXPECT_EQ(image.Width, 3);
    EXPECT_EQ(image.Height, 2);
    // Raising 3 and 2 to the next power of two would give 4 and 2, but both sides come out as 8,
    // so small sides are held to a minimum as well.
    EXPECT_EQ(image.TextureWidth, 8);
    EXPECT_EQ(image.TextureHeight, 8);
    EXPECT_EQ(image.Format, c.format);
    ASSERT_EQ(image.Pixels.size(), 8u * 8u * c.bytesPerPixel);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        Bytes expected;
        if (c.channels == 1) {
          // A grey sample is repeated in all three channels, so 50 is expected as 50, 50, 50.
          expected.assign(3, c.pixels[y * 3 + x]);
        } else {
          auto from = c.pixels.begin() + (y * 3 + x) * c.channels;
          expected.assign(from, from + c.channels);
        }
        EXPECT_EQ(PixelAt(image, x, y, c.bytesPerPixel), expected) << "pixel " << x << ", " << y;
      }
    }
    EXPECT_TRUE(PaddingIsClear(image, c.bytesPerPixel));
  }
}

TEST(DecodePng, KeepsTheImageSizeWithNonPowerOfTwoTextures) {
  Bytes file = EncodePng(3, 2, 4, Rgba3x2);
  DecodedImage image;
  ASSERT_TRUE(DecodePng(file.data(), file.size(), true, image));
  EXPECT_EQ(image.TextureWidth, 3);
  EXPECT_EQ(image.TextureHeight, 2);
  // Without padding the rows follow each other directly, so the whole buffer can be compared with
  // the source at once.
  EXPECT_EQ(AllPixels(image), Rgba3x2);
}

TEST(DecodeWebp, DecodesIntoTheStrideOfThePaddedTexture) {
  Bytes file = EncodeWebp(3, 2, Rgba3x2);
  DecodedImage image;
  ASSERT_TRUE(DecodeWebp(file.data(), file.size(), false, image));
  EXPECT_EQ(image.Format, PixelRgba);
  EXPECT_EQ(image.TextureWidth, 8);
  EXPECT_EQ(PixelAt(image, 0, 0, 4), (Bytes{255, 0, 0, 255}));
  // This is the fifth source pixel, in the second row. Had the rows been written at the image's
  // own width of 3, it would have landed in the first texture row instead, so it shows that the
  // stride is right.
  EXPECT_EQ(PixelAt(image, 1, 1, 4), (Bytes{200, 100, 50, 128}));
  EXPECT_TRUE(PaddingIsClear(image, 4));
}

TEST(DecodeJpeg, GivesOpaqueRgbaWhateverTheStoredColours) {
  Bytes file = EncodeJpeg(5, 3, SolidPixels(5, 3, {200, 40, 90}));
  DecodedImage image;
  ASSERT_TRUE(DecodeJpeg(file.data(), file.size(), false, image));
  EXPECT_EQ(image.Width, 5);
  EXPECT_EQ(image.Height, 3);
  EXPECT_EQ(image.Format, PixelRgba);
  Bytes pixel = PixelAt(image, 4, 2, 4);
  // JPEG is lossy, so the colours may be a little off. It stores no alpha, and the decoder has to
  // supply 255.
  EXPECT_NEAR(pixel[0], 200, 6);
  EXPECT_NEAR(pixel[1], 40, 6);
  EXPECT_NEAR(pixel[2], 90, 6);
  EXPECT_EQ(pixel[3], 255);
  EXPECT_TRUE(PaddingIsClear(image, 4));
}

// A decoder handed the buffer of an earlier, larger picture must leave nothing of it behind:
// neither in the image nor in the padding around it.
TEST(ImageDecoders, AReusedBufferGivesWhatAFreshOneGives) {
  Bytes rgba = SolidPixels(3, 2, {1, 2, 3, 4});
  struct Case {
    const char* label;
    Decoder decode;
    Bytes file;
  };
  const Case cases[] = {
      {"png", DecodePng, EncodePng(3, 2, 4, Rgba3x2)},
      {"png rgb", DecodePng, EncodePng(3, 2, 3, SolidPixels(3, 2, {9, 8, 7}))},
      {"webp", DecodeWebp, EncodeWebp(3, 2, Rgba3x2)},
      {"jpeg", DecodeJpeg, EncodeJpeg(5, 3, SolidPixels(5, 3, {200, 40, 90}))},
      {"pvr rgba", DecodePvr, LegacyPvrFile(0x12, 3, 2, static_cast<std::uint32_t>(rgba.size()), rgba)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DecodedImage fresh;
    ASSERT_TRUE(c.decode(c.file.data(), c.file.size(), false, fresh));
    DecodedImage reused;
    // The old buffer holds 16384 bytes, far more than the results need, and none of them zero. A
    // decoder that merely resized it, trusting new bytes to be clear, would leave 0xA5 in the
    // padding.
    reused.Pixels.assign(64 * 64 * 4, 0xA5);
    ASSERT_TRUE(c.decode(c.file.data(), c.file.size(), false, reused));
    EXPECT_EQ(AllPixels(reused), AllPixels(fresh));
    EXPECT_EQ(reused.Pixels.size(), static_cast<std::size_t>(fresh.TextureWidth) * fresh.TextureHeight *
                                        BytesPerPixel(fresh.Format));
  }
}

// A picture's pixels, the texture's pixels handed to the renderer, go back to the system as they
// are freed, even where the frames before left a free chunk of the heap that would hold them.
TEST(ImageDecoders, APicturesPixelsGoBackToTheSystemWhateverTheHeapHeld) {
#if defined(GLOWSTONETREK_ADDRESS_SANITIZER)
  GTEST_SKIP() << "AddressSanitizer keeps every block in the heap it checks";
#endif
  constexpr int Side = 256;
  constexpr std::size_t PixelBytes = Side * Side * 4;
  static_assert(PixelBytes >= SystemBlockBytes);
  struct Case {
    const char* label;
    Decoder decode;
    Bytes file;
  };
  const Case cases[] = {
      {"png", DecodePng, EncodePng(Side, Side, 4, SolidPixels(Side, Side, {10, 20, 30, 255}))},
      {"webp", DecodeWebp, EncodeWebp(Side, Side, SolidPixels(Side, Side, {10, 20, 30, 255}))},
      {"jpeg", DecodeJpeg, EncodeJpeg(Side, Side, SolidPixels(Side, Side, {10, 20, 30}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    FrameHeapHistory history;
    // This is the precondition that gives the test its meaning: if the heap couldn't serve a block
    // of this size anyway, the pixels would go elsewhere whatever the decoder did.
    ASSERT_TRUE(history.HeapServes(PixelBytes)) << "a free chunk of the heap would hold the pixels";
    std::size_t mapped = 0;
    {
      // The inner scope ends the image's life, and so frees its pixels, before the second
      // measurement.
      DecodedImage image;
      ASSERT_TRUE(c.decode(c.file.data(), c.file.size(), false, image));
      ASSERT_EQ(image.Pixels.size(), PixelBytes);
      mapped = MappedBytes();
    }
    // Mapped memory must have fallen by at least the 256 * 256 * 4 = 262144 bytes of the pixels.
    // Adding them on the left avoids a subtraction that could wrap below zero.
    EXPECT_LE(MappedBytes() + PixelBytes, mapped);
  }
}

TEST(DecodePvr, KeepsCompressedDataAndLaysOutRgba) {
  Bytes compressed(32, 0xAB);
  // At 4 bits a pixel, 8 x 8 pixels take 32 bytes. The 4 bytes of metadata push them to offset 56,
  // so a decoder that read right after the header would return shifted data.
  Bytes file = Pvr3File(2, 8, 8, 4, compressed);
  ASSERT_TRUE(IsPvr3(file.data(), file.size()));
  DecodedImage image;
  ASSERT_TRUE(DecodePvr3(file.data(), file.size(), false, image));
  EXPECT_EQ(image.Format, PixelPvrtc4);
  EXPECT_EQ(image.MipmapCount, 0);
  EXPECT_EQ(AllPixels(image), compressed);

  Bytes rgba = SolidPixels(3, 2, {1, 2, 3, 4});
  Bytes legacy = LegacyPvrFile(0x12, 3, 2, static_cast<std::uint32_t>(rgba.size()), rgba);
  EXPECT_FALSE(IsPvr3(legacy.data(), legacy.size()));
  DecodedImage plain;
  ASSERT_TRUE(DecodePvr(legacy.data(), legacy.size(), false, plain));
  EXPECT_EQ(plain.Format, PixelRgba);
  EXPECT_EQ(plain.TextureWidth, 8);
  EXPECT_EQ(PixelAt(plain, 2, 1, 4), (Bytes{1, 2, 3, 4}));
  EXPECT_TRUE(PaddingIsClear(plain, 4));

  DecodedImage legacyCompressed;
  // The same 8 x 8 pixels at 2 bits each take 16 bytes.
  Bytes pvrtc = LegacyPvrFile(24, 8, 8, 16, Bytes(16, 7));
  ASSERT_TRUE(DecodePvr(pvrtc.data(), pvrtc.size(), false, legacyCompressed));
  EXPECT_EQ(legacyCompressed.Format, PixelPvrtc2);
}

TEST(DecodePvr, MipmapCountsBeyondAnyTextureAreCut) {
  struct Case {
    const char* label;
    bool version3;
    std::uint32_t count;
    int expected;
  };
  // A version 3 header counts the top level too, a legacy one only the levels below it; a side of
  // at most 8192 pixels has 13 below its top.
  const Case cases[] = {
      {"pvr3 one level", true, 1, 0},
      {"pvr3 five levels", true, 5, 4},
      {"pvr3 sign bit set", true, 0x80000000u, 13},
      {"pvr3 all bits set", true, 0xFFFFFFFFu, 13},
      {"legacy three below the top", false, 3, 3},
      {"legacy all bits set", false, 0xFFFFFFFFu, 13},
  };
  for (const Case& c : cases) {
    Bytes file = c.version3 ? Pvr3File(2, 8, 8, 0, Bytes(32)) : LegacyPvrFile(24, 8, 8, 32, Bytes(32));
    // The count is overwritten where each header keeps it, at 44 or at 12. Taking the top level
    // off 0x80000000 still leaves 0x7FFFFFFF, and 0xFFFFFFFF read as signed would be -1, so the
    // cut has to work on the unsigned value.
    PutWord(file, c.version3 ? 44 : 12, c.count);
    DecodedImage image;
    // An excessive count is cut and not refused: decoding succeeds although the 32 bytes hold no
    // more than the top level.
    ASSERT_TRUE((c.version3 ? DecodePvr3 : DecodePvr)(file.data(), file.size(), false, image)) << c.label;
    EXPECT_EQ(image.MipmapCount, c.expected) << c.label;
  }
}

struct DamagedCase {
  std::string label;
  Decoder decode;
  Bytes file;
  std::string logStart;
};

Bytes Cut(const Bytes& bytes, std::size_t size) { return Bytes(bytes.begin(), bytes.begin() + size); }

std::vector<DamagedCase> DamagedFiles() {
  Bytes png = EncodePng(16, 16, 4, SolidPixels(16, 16, {9, 8, 7, 255}));
  Bytes jpeg = EncodeJpeg(32, 32, SolidPixels(32, 32, {9, 8, 7}));
  Bytes webp = EncodeWebp(16, 16, SolidPixels(16, 16, {9, 8, 7, 255}));
  Bytes garbage(200);
  // The formula gives the same bytes on each run, starting 11, 48, 85, so a failure can be
  // repeated.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
  // The 8 bytes of the PNG signature, like the 2 bytes of the JPEG start marker below, are kept
  // intact. The file then passes the first format check and the garbage reaches the parsing behind
  // it.
  Bytes pngGarbage = Cut(png, 8);
  pngGarbage.insert(pngGarbage.end(), garbage.begin(), garbage.end());
  Bytes jpegGarbage = Cut(jpeg, 2);
  jpegGarbage.insert(jpegGarbage.end(), garbage.begin(), garbage.end());
  Bytes rgba = SolidPixels(4, 4, {1, 2, 3, 4});
  Bytes pvr3LongMetadata = Pvr3File(2, 8, 8, 0, Bytes(32));
  // The size is written afterwards because Pvr3File would build a file of nearly 4 GiB to match
  // it. Read as signed it would be -256, so adding it to the header size unchecked could point
  // before the data as well as far past it.
  PutWord(pvr3LongMetadata, 48, 0xFFFFFF00);
  return {
      {"png cut in half", DecodePng, Cut(png, png.size() / 2), "DecodePng: "},
      {"png header only", DecodePng, Cut(png, 20), "DecodePng: "},
      {"png signature then garbage", DecodePng, pngGarbage, "DecodePng: "},
      {"png empty", DecodePng, {}, "DecodePng: "},
      {"garbage as png", DecodePng, garbage, "DecodePng: "},
      {"jpeg cut in half", DecodeJpeg, Cut(jpeg, jpeg.size() / 2), "DecodeJpeg: "},
      {"jpeg marker then garbage", DecodeJpeg, jpegGarbage, "DecodeJpeg: "},
      {"jpeg empty", DecodeJpeg, {}, "DecodeJpeg: "},
      {"garbage as jpeg", DecodeJpeg, garbage, "DecodeJpeg: "},
      {"webp cut in half", DecodeWebp, Cut(webp, webp.size() / 2), "DecodeWebp: "},
      {"garbage as webp", DecodeWebp, garbage, "DecodeWebp: "},
      {"pvr3 shorter than its header", DecodePvr3, Cut(Pvr3File(2, 8, 8, 0, Bytes(32)), 40), "DecodePvr3: "},
      {"pvr3 metadata past the end", DecodePvr3, pvr3LongMetadata, "DecodePvr3: "},
      {"pvr3 rgba shorter than its image", DecodePvr3, Pvr3File(99, 64, 64, 0, Bytes(100)), "DecodePvr3: "},
      {"pvr3 giant sides", DecodePvr3, Pvr3File(99, 0x7FFFFFFF, 0x7FFFFFFF, 0, Bytes(100)), "DecodePvr3: "},
      {"legacy pvr data size past the end", DecodePvr, LegacyPvrFile(0x12, 4, 4, 1000, rgba), "DecodePvr: "},
      {"legacy pvr rgba shorter than its image", DecodePvr, LegacyPvrFile(0x12, 40, 40, 64, rgba), "DecodePvr: "},
      {"legacy pvr empty", DecodePvr, {}, "DecodePvr: "},
  };
}

TEST(ImageDecoders, DamagedFilesGiveNoPixelsAndOneLogLine) {
  for (const DamagedCase& c : DamagedFiles()) {
    SCOPED_TRACE(c.label);
    DecodedImage image;
    testing::internal::CaptureStderr();
    // An empty file comes as a null pointer with size 0, so a decoder has to test the size before
    // it reads.
    bool decoded = c.decode(c.file.empty() ? nullptr : c.file.data(), c.file.size(), false, image);
    std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(decoded);
    EXPECT_TRUE(image.Pixels.empty());
    EXPECT_EQ(log.rfind(c.logStart, 0), 0u) << log;
    // Exactly one line is allowed, so a message that an image library printed to stderr by itself
    // would fail the test too.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
}

TEST(ImageDecoders, ImagesAboveTheLargestTextureKeepTheirSizeButNoPixels) {
  Bytes wide = EncodePng(9000, 1, 1, Bytes(9000, 128));
  for (bool npot : {false, true}) {
    SCOPED_TRACE(npot ? "with non-power-of-two textures" : "padded");
    DecodedImage image;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DecodePng(wide.data(), wide.size(), npot, image));
    testing::internal::GetCapturedStderr();
    // The header was read, so the image's own size is known, but 9000 is above the largest side of
    // 8192 and the texture size stays 0. Callers have to look at the result or the pixels, not at
    // Width.
    EXPECT_EQ(image.Width, 9000);
    EXPECT_EQ(image.TextureWidth, 0);
    EXPECT_TRUE(image.Pixels.empty());
  }
}

TEST(ImageDecoders, HeadersClaimingMoreThanTheirFileHoldsAreRefusedBeforeAnyPixel) {
  struct Case {
    std::string label;
    Decoder decode;
    Bytes file;
    std::string log;
  };
  const std::vector<Case> cases = {
      {"webp", DecodeWebp, WebpClaiming8192, "DecodeWebp: a file of 26 bytes can't hold a picture of 8192 x 8192\n"},
      {"png", DecodePng, PngClaiming8192, "DecodePng: a file of 41 bytes can't hold a picture of 8192 x 8192\n"},
      {"jpeg", DecodeJpeg, JpegClaiming8192, "DecodeJpeg: a file of 25 bytes can't hold a picture of 8192 x 8192\n"},
      {"pvr3 compressed", DecodePvr3, Pvr3File(0, 8192, 8192, 0, Bytes(64)),
       "DecodePvr3: a file of 116 bytes can't hold a picture of 8192 x 8192\n"},
      {"legacy pvr compressed", DecodePvr, LegacyPvrFile(24, 8192, 8192, 64, Bytes(64)),
       "DecodePvr: a file of 116 bytes can't hold a picture of 8192 x 8192\n"},
  };
  for (const Case& c : cases) {
    for (bool npot : {false, true}) {
      SCOPED_TRACE(c.label + (npot ? ", any texture size" : ", padded"));
      DecodedImage image;
      image.Width = 5;
      image.Height = 3;
      testing::internal::CaptureStderr();
      EXPECT_FALSE(c.decode(c.file.data(), c.file.size(), npot, image));
      // The whole text is compared, so the wording and the file size are fixed here as well; the
      // PVR cases count 52 header bytes plus 64 of data.
      EXPECT_EQ(testing::internal::GetCapturedStderr(), c.log);
      EXPECT_TRUE(image.Pixels.empty());
      EXPECT_EQ(image.Width, 5) << "the claim is not taken, so no texture of that size is made either";
      EXPECT_EQ(image.Height, 3);
    }
  }
  ParticleImage particle;
  testing::internal::CaptureStderr();
  // This decoder fills another image type and takes no texture size flag, so it can't join the
  // table above.
  EXPECT_FALSE(DecodeImageStb(PngClaiming8192.data(), PngClaiming8192.size(), particle));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "DecodeImageStb: a file of 41 bytes can't hold a picture of 8192 x 8192\n");
  EXPECT_TRUE(particle.Pixels.empty());
}

TEST(ImageDecoders, ParticleTexturesRefuseSixteenBitAnymapsAndTakeEightBitOnes) {
  auto file = [](const std::string& header, std::size_t pixelBytes) {
    std::string bytes = header + std::string(pixelBytes, '\x40');
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
  };
  ParticleImage eight;
  std::vector<std::uint8_t> ppm = file("P6 4 2 255\n", 4 * 2 * 3);
  EXPECT_TRUE(DecodeImageStb(ppm.data(), ppm.size(), eight));
  EXPECT_EQ(eight.Width, 4);
  EXPECT_EQ(eight.Pixels.size(), 4u * 2 * 4);

  // A largest sample value above 255 means two bytes a sample, so 555 must be refused just like
  // 65535, in colour (P6) and in grey (P5).
  for (const std::string& header : {std::string("P6 4 2 555\n"), std::string("P5 4 2 65535\n")}) {
    SCOPED_TRACE(header);
    ParticleImage sixteen;
    // The 48 bytes are enough for either header, so a refusal can't come from missing data.
    std::vector<std::uint8_t> bytes = file(header, 4 * 2 * 3 * 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(DecodeImageStb(bytes.data(), bytes.size(), sixteen));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DecodeImageStb: a 16-bit portable anymap is refused\n");
    EXPECT_TRUE(sixteen.Pixels.empty());
  }
}

TEST(ImageDecoders, PicturesUpToTheLargestWeTakeAreAccepted) {
  struct Case {
    std::uint64_t width, height;
    std::size_t fileSize;
    bool accepted;
  };
  const std::uint64_t side = 4096;
  const std::size_t smallestFileOfLargest = (side * side) / MostPixelsPerFileByte;
  // The limit admits 4096 x 4096 = 16777216 pixels but not one more row or column of 4096, and the
  // file must also be large enough for its pixels. The huge sides test the multiplication:
  // UINT64_MAX times itself wraps round to 1 in 64 bits, which a check of the plain product would
  // let through. A picture without pixels passes even with an empty file, while a single pixel
  // needs some data.
  for (const Case& c : std::vector<Case>{
           {side, side, smallestFileOfLargest, true},
           {side, side, smallestFileOfLargest - 1, false},
           {side, side + 1, 1u << 30, false},
           {LargestPicturePixels, 1, 1u << 30, true},
           {LargestPicturePixels + 1, 1, 1u << 30, false},
           {UINT64_MAX, UINT64_MAX, SIZE_MAX, false},
           {1, UINT64_MAX, SIZE_MAX, false},
           {1u << 31, 1u << 31, SIZE_MAX, false},
           {0, 0, 0, true},
           {1, 1, 0, false},
       }) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " in " + std::to_string(c.fileSize));
    testing::internal::CaptureStderr();
    EXPECT_EQ(IsAcceptedPictureSize("Test", c.width, c.height, c.fileSize), c.accepted);
    std::string log = testing::internal::GetCapturedStderr();
    // A refusal writes its one line, and an accepted size must stay silent.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), c.accepted ? 0 : 1) << log;
  }
}

}  // namespace
