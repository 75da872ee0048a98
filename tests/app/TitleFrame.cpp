/*
 * Works out where the title's logo, loading fill and knob belong in a window of a given size, and
 * measures how much of a picture is visible at a place in a captured frame. FindTitlePlaces takes
 * the rectangles from the layout text, then scales and shifts them to the window. ShareShown
 * samples a picture on a grid, drops the points that cannot be judged and compares the rest with
 * the frame. The two share no state; the rectangles of the first can serve the second as the place
 * or as covered areas.
 */
#include "tests/app/TitleFrame.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"

namespace {

constexpr float DesignSide = 1536;
constexpr int GridColumns = 64;
constexpr int GridRows = 16;
// Texture pixels around a sample that must match it, so that filtering cannot change its colour.
constexpr int EvenRadius = 3;
constexpr int EvenTolerance = 12;
constexpr int ShownTolerance = 20;
constexpr std::uint8_t Opaque = 255;

Rect Scaled(const Rect& rect, float scale) {
  return {rect.left * scale, rect.top * scale, rect.right * scale, rect.bottom * scale};
}

Rect Moved(const Rect& rect, float dx, float dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

Rect CentredOn(const Point& centre, float width, float height) {
  return {centre.x - width / 2, centre.y - height / 2, centre.x + width / 2, centre.y + height / 2};
}

// A control without a name or a rectangle of four numbers is left out, and a repeated name keeps
// its last rectangle.
std::map<std::string, Rect> ReadControlRects(const std::string& layoutText) {
  std::map<std::string, Rect> rects;
  DescDocument layout(layoutText);
  while (const TextPair* block = layout.NextBlock()) {
    if (block->First != "<GUIControl>") continue;
    DescDocument control(block->Second);
    std::string name, rectText;
    std::array<float, 4> corners{};
    if (control.GetString("Name", name) && control.GetString("Rect", rectText) && ParseFloat4(rectText, corners)) {
      rects[name] = {corners[0], corners[1], corners[2], corners[3]};
    }
  }
  return rects;
}

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

Rgba PixelOf(const DecodedImage& image, int x, int y) {
  int channels = image.Format == PixelRgba ? 4 : 3;
  // Rows are TextureWidth pixels apart, which may differ from the picture's Width. The caller
  // keeps x and y in range.
  const std::uint8_t* p = &image.Pixels[(static_cast<std::size_t>(y) * image.TextureWidth + x) * channels];
  return {p[0], p[1], p[2], channels == 4 ? p[3] : Opaque};
}

bool Near(const Rgba& a, int r, int g, int b, int tolerance) {
  return std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance;
}

// Opaque and of one colour all around, so that it reads the same however the image is scaled.
bool IsEvenOpaque(const DecodedImage& image, int x, int y) {
  // A thin picture (the bar's fill) has sample points nearer its edge than the radius.
  if (x < EvenRadius || y < EvenRadius || x + EvenRadius >= image.Width || y + EvenRadius >= image.Height) {
    return false;
  }
  Rgba centre = PixelOf(image, x, y);
  for (int dy = -EvenRadius; dy <= EvenRadius; ++dy) {
    for (int dx = -EvenRadius; dx <= EvenRadius; ++dx) {
      Rgba around = PixelOf(image, x + dx, y + dy);
      if (around.a != Opaque || !Near(around, centre.r, centre.g, centre.b, EvenTolerance)) return false;
    }
  }
  return true;
}

bool Inside(const Rect& rect, float x, float y) {
  // Accepts mirrored rectangles, whose left exceeds their right, and counts the edges as inside.
  return x >= std::min(rect.left, rect.right) && x <= std::max(rect.left, rect.right) &&
         y >= std::min(rect.top, rect.bottom) && y <= std::max(rect.top, rect.bottom);
}

}  // namespace

bool FindTitlePlaces(const std::string& layoutText, int width, int height, TitlePlaces& places) {
  std::map<std::string, Rect> rects = ReadControlRects(layoutText);
  for (const char* name : {"game_logo", "loading_mount", "loading", "loading_edge1", "loading_edge2"}) {
    if (!rects.count(name)) return false;
  }
  // The shorter side sets the scale: a window of 1024 x 768 gives 768 / 1536 = 0.5.
  float scale = std::min(width, height) / DesignSide;
  Rect logo = Scaled(rects["game_logo"], scale);
  places.Logo = CentredOn({width / 2.0f, logo.Center().y}, logo.Width(), logo.Height());
  Rect mount = Scaled(rects["loading_mount"], scale);
  float dx = width / 2.0f - mount.Center().x;
  // Puts the mount's bottom on the window's bottom. With a scaled height of 100 and a centre at
  // 700 in a window 768 high, the shift is 768 - 50 - 700 = 18. The fill and the knob's centre
  // take the same shift, so they keep their places on the mount.
  float dy = height - mount.Height() / 2 - mount.Center().y;
  places.Fill = Moved(Scaled(rects["loading"], scale), dx, dy);
  Rect knob = Scaled(rects["loading_edge1"], scale);
  Point end = Moved(Scaled(rects["loading_edge2"], scale), dx, dy).Center();
  places.Knob = CentredOn(end, knob.Width(), knob.Height());
  return true;
}

double ShareShown(const WindowFrame& frame, const DecodedImage& image, const Rect& place,
                  const std::vector<Rect>& covered, int& samples) {
  samples = 0;
  int shown = 0;
  // Starting at 1 skips the picture's first row and column, leaving at most 15 x 63 = 945 samples.
  for (int row = 1; row < GridRows; ++row) {
    for (int column = 1; column < GridColumns; ++column) {
      int x = column * image.Width / GridColumns;
      int y = row * image.Height / GridRows;
      // Maps the pixel's centre into the place: x = 10 of 640, in a place 320 wide from 100, lands
      // at 105.25.
      float screenX = place.left + (x + 0.5f) / image.Width * place.Width();
      float screenY = place.top + (y + 0.5f) / image.Height * place.Height();
      bool hidden = std::any_of(covered.begin(), covered.end(),
                                [&](const Rect& rect) { return Inside(rect, screenX, screenY); });
      // Points dropped here or outside the frame count neither for nor against the picture.
      if (hidden || !IsEvenOpaque(image, x, y)) continue;
      int sx = static_cast<int>(screenX);
      int sy = static_cast<int>(screenY);
      if (sx < 0 || sy < 0 || sx >= frame.Width || sy >= frame.Height) continue;
      ++samples;
      Rgba expected = PixelOf(image, x, y);
      const std::uint8_t* seen = frame.At(sx, sy);
      if (Near(expected, seen[0], seen[1], seen[2], ShownTolerance)) ++shown;
    }
  }
  // Zero also results when no point could be judged; samples tells that from a picture that is not
  // seen.
  return samples ? static_cast<double>(shown) / samples : 0;
}
