#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/graphics/Color.h"
#include "engine/graphics/Point.h"

class Texture;
struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

// The bytes of a font file, shared by every font made from it.
using FontFile = std::shared_ptr<const std::vector<std::uint8_t>>;

// One font: a FreeType face over the bytes of its font file, lines shaped by HarfBuzz and
// glyphs rendered into one-byte alpha textures. Sizes are in pixels; a font without a face (file
// missing or unreadable) draws nothing and measures 0.
class Font {
 public:
  static constexpr int NominalPixelSize = 70;
  // FreeType sizes count 64ths of a pixel.
  static constexpr int NominalSize26Dot6 = NominalPixelSize * 64;
  // Shaped lines kept at most; the least recently used goes first.
  static constexpr std::size_t ShapedLineCapacity = 1024;

  // One glyph as a line draws it: offsets as FreeType reports them, advance in whole pixels.
  struct Placement {
    int Left = 0;
    int Top = 0;
    int Advance = 0;
    int Glyph = 0;
  };

  struct ShapedLine {
    std::u16string Text;
    int PixelSize = 0;
    std::vector<Placement> Placements;
  };

  // The file's name is only for the log; an empty or null file gives a font without a face.
  Font(FT_LibraryRec_* library, FontFile file, const std::string& fileName);
  // Leaves the renderer alone, as a font held by a global may go after it at exit: the glyph
  // textures' renderer copies are freed by ClearCaches.
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool HasFace() const { return Face != nullptr; }
  // The face's pixels per em, line height and ascender at its current size.
  int PixelSize() const;
  int LineHeight() const;
  int Baseline() const;
  // Sets the size to the current size times the scale (at least one pixel) until RestoreSize.
  void SetScaledSize(float scale);
  void RestoreSize();

  // Lines split at their breaks, from the point (top left), each centred by itself when asked.
  void DrawLines(const std::u16string& text, const Point& point, bool centreX, bool centreY);
  void DrawLine(const std::u16string& line, const Point& point);
  float LineWidth(const std::u16string& line);
  const ShapedLine* ShapeLine(const std::u16string& line);
  const ShapedLine* FindShapedLine(const std::u16string& line, int pixelSize);
  // Frees the shaped lines and the glyph textures.
  void ClearCaches();
  std::size_t ShapedLineCount() const { return ShapedLines.size(); }

  Color FontColor = Color::White;

 private:
  struct GlyphRecord {
    unsigned GlyphIndex = 0;
    int PixelSize = 0;
    std::unique_ptr<Texture> GlyphTexture;
    int Width = 0;
    int Height = 0;
    int Left = 0;
    int Top = 0;
  };

  const ShapedLine* Shaped(const std::u16string& line);
  int GlyphFor(unsigned glyphIndex);
  std::unique_ptr<Texture> MakeGlyphTexture(int width, int height, int pitch, const std::uint8_t* rows);
  void SetSize26Dot6(long size);
  static std::u16string CacheKey(const std::u16string& line, int pixelSize);

  // The face reads from these bytes for its whole life.
  FontFile FileBytes;
  // The pixel size before SetScaledSize, which RestoreSize returns to.
  int UnscaledPixelSize = 0;
  FT_FaceRec_* Face = nullptr;
  hb_font_t* Shaper = nullptr;
  std::list<ShapedLine> ShapedLines;
  std::unordered_map<std::u16string, std::list<ShapedLine>::iterator> ShapedIndex;
  std::vector<GlyphRecord> Glyphs;
  std::map<std::pair<unsigned, int>, int> GlyphIndex;
};
