#pragma once

// The pixel layout handed to the renderer with a texture's pixels.
enum PixelFormat : int {
  PixelNone = 0,
  PixelRgb = 1,       // 3 bytes a pixel
  PixelRgba = 2,      // 4 bytes a pixel
  PixelRgbToo = 3,    // the same as PixelRgb
  PixelRgba4444 = 4,  // 16 bits a pixel
  PixelPvrtc2 = 5,    // compressed, kept but not uploaded
  PixelPvrtc4 = 6,
  PixelAlpha = 7,     // one alpha byte a pixel
};

// The bits per pixel a texture of the format records: 32 for the byte formats and anything unknown.
int BitsPerPixel(PixelFormat format);
// Bytes of one uploaded pixel; 0 for the formats that upload nothing.
int BytesPerPixel(PixelFormat format);
