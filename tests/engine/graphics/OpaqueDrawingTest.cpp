/*
 * Checks when a picture may be drawn without blending and still come out the same. One table asks
 * IsOpaqueImage whether the pixels themselves are fully opaque, the other asks DrawsOpaque about a
 * draw, where blend mode, texture and vertex alpha count together. The label of each row is put
 * into the trace, so a failure names its case.
 */
#include "engine/graphics/OpaqueDrawing.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

Vertex WithAlpha(std::uint8_t alpha) {
  Vertex vertex;
  vertex.color[0] = vertex.color[1] = vertex.color[2] = 255;
  vertex.color[3] = alpha;
  return vertex;
}

}  // namespace

TEST(OpaqueDrawing, OnlyImagesWithoutATransparentPixelAreOpaque) {
  std::vector<std::uint8_t> solid(2 * 2 * 4, 255);
  std::vector<std::uint8_t> oneClear = solid;
  // Byte 15 is the alpha of the last of the four pixels, and 254 is the nearest value to full, so
  // neither a scan that stops early nor a loose threshold passes.
  oneClear[3 * 4 + 3] = 254;
  struct Case {
    const char* Label;
    const std::uint8_t* Pixels;
    PixelFormat Format;
    bool Opaque;
  };
  const Case cases[] = {
      {"RGBA, every alpha full", solid.data(), PixelRgba, true},
      {"RGBA, the last pixel a little clear", oneClear.data(), PixelRgba, false},
      {"RGB", solid.data(), PixelRgb, true},
      {"RGB, the other code", solid.data(), PixelRgbToo, true},
      {"an alpha mask", solid.data(), PixelAlpha, false},
      {"RGBA without pixels", nullptr, PixelRgba, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    EXPECT_EQ(IsOpaqueImage(c.Pixels, c.Format, 2, 2), c.Opaque);
  }
}

TEST(OpaqueDrawing, AnOpaquePictureGoesUnblendedWhereBlendingWouldGiveItBack) {
  std::vector<Vertex> opaque(4, WithAlpha(255));
  std::vector<Vertex> fading = opaque;
  fading[2] = WithAlpha(128);
  struct Case {
    const char* Label;
    BlendMode Mode;
    bool OpaqueTexture;
    const std::vector<Vertex>& Vertices;
    bool Unblended;
  };
  // With full alpha, both alpha blending and premultiplied blending give back the source colour.
  // Adding and multiplying still need the frame beneath, so they stay blended even when everything
  // drawn is opaque.
  const Case cases[] = {
      {"alpha blending, fully opaque", BlendAlpha, true, opaque, true},
      {"the second alpha code", BlendAlphaToo, true, opaque, true},
      {"premultiplied", BlendPremultiplied, true, opaque, true},
      {"a texture with clear pixels", BlendAlpha, false, opaque, false},
      {"one corner fading", BlendAlpha, true, fading, false},
      {"added onto the frame", BlendAdditive, true, opaque, false},
      {"multiplied", BlendMultiply, true, opaque, false},
      {"the opaque mode, whatever is drawn", BlendOpaque, false, fading, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    EXPECT_EQ(DrawsOpaque(c.Mode, c.OpaqueTexture, c.Vertices.data(), static_cast<int>(c.Vertices.size())),
              c.Unblended);
  }
}
