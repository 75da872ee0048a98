#pragma once

#include <cstdint>
#include <string>

typedef struct _cairo_surface cairo_surface_t;

// An image of the art build in cairo's premultiplied ARGB, owned; empty when it could not be made.
class ArtImage {
 public:
  ArtImage() = default;
  ArtImage(int width, int height);
  ArtImage(ArtImage&& other) noexcept;
  ArtImage& operator=(ArtImage&& other) noexcept;
  ArtImage(const ArtImage&) = delete;
  ArtImage& operator=(const ArtImage&) = delete;
  ~ArtImage();

  // Empty when the file is missing or no PNG.
  static ArtImage ReadPng(const std::string& path);
  bool WritePng(const std::string& path) const;
  // Opaque RGB at the quality (1..100); transparent pixels come out black.
  bool WriteJpeg(const std::string& path, int quality) const;

  // Puts the other image's pixels here with its top left corner at (x, y), replacing what was there.
  void Place(const ArtImage& other, int x, int y);

  bool Empty() const { return Surface == nullptr; }
  int Width() const;
  int Height() const;
  // The straight (not premultiplied) red, green, blue and alpha of a pixel.
  std::uint32_t PixelRgba(int x, int y) const;
  cairo_surface_t* CairoSurface() const { return Surface; }

 private:
  explicit ArtImage(cairo_surface_t* surface);

  cairo_surface_t* Surface = nullptr;
};
