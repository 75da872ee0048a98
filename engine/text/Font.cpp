/*
 * Turns lines of text into textured quads, with HarfBuzz choosing and spacing the glyphs and
 * FreeType rendering them. Drawing and measuring both ask for a shaped line at the current pixel
 * size, which comes from a cache or is shaped and stored on the spot. A shaped line refers to its
 * glyphs by index into a shared list of records, which are made the first time a glyph is met at a
 * size. Cache keys include the pixel size, so switching between sizes reuses earlier work.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

#include <cmath>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/decoders/PixelBuffer.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/SplitTextLines.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr FT_UInt Dpi = 72;
constexpr long OnePixel26Dot6 = 64;
constexpr int FixedPointShift = 6;
constexpr std::size_t LanguageCodeLimit = 63;
constexpr const char* DefaultLanguage = "en";
constexpr const char* CyrillicLanguage = "ru";

// Sets what hb_shape reads besides the text, so it must run before shaping. An empty language code
// falls back to "en", and just the exact code "ru" selects Cyrillic; others are shaped as Latin.
void ConfigureBuffer(hb_buffer_t* buffer) {
  std::string language = FileSystemInstance.LanguageCode.empty() ? DefaultLanguage : FileSystemInstance.LanguageCode;
  language = language.substr(0, LanguageCodeLimit);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer, hb_language_from_string(language.c_str(), -1));
  hb_buffer_set_script(buffer, language == CyrillicLanguage ? HB_SCRIPT_CYRILLIC : HB_SCRIPT_LATIN);
}

}  // namespace

Font::Font(FT_LibraryRec_* library, FontFile file, const std::string& fileName) {
  if (!file || file->empty() || !library) {
    DebugLog("Font: can't read the font file %s\n", fileName.c_str());
    return;
  }
  FT_Face face = nullptr;
  if (FT_New_Memory_Face(library, file->data(), static_cast<FT_Long>(file->size()), 0, &face) != 0) {
    DebugLog("Font: %s is not a font FreeType can read\n", fileName.c_str());
    return;
  }
  // FreeType reads a memory face from the given buffer without copying it. Moving the shared
  // pointer leaves the vector where it was, so the address passed above stays good.
  FileBytes = std::move(file);
  Face = face;
  FT_Set_Char_Size(Face, NominalSize26Dot6, NominalSize26Dot6, Dpi, Dpi);
  Shaper = hb_ft_font_create_referenced(Face);
}

Font::~Font() {
  if (Shaper) hb_font_destroy(Shaper);
  if (Face) FT_Done_Face(Face);
}

int Font::PixelSize() const { return Face ? Face->size->metrics.y_ppem : 0; }

int Font::LineHeight() const { return Face ? static_cast<int>(Face->size->metrics.height >> FixedPointShift) : 0; }

int Font::Baseline() const { return Face ? static_cast<int>(Face->size->metrics.ascender >> FixedPointShift) : 0; }

// Needs a face. A width of 0 makes FreeType use the height for both. HarfBuzz keeps scale data
// taken from the face, so without the second call it would go on shaping at the previous size.
void Font::SetSize26Dot6(long size) {
  FT_Set_Char_Size(Face, 0, size, Dpi, Dpi);
  hb_ft_font_changed(Shaper);
}

// Rounds down to whole pixels: 70 at scale 0.33 is 23.1, so 23 pixels, passed on as 1472. A second
// call before RestoreSize would overwrite the remembered size with the scaled one, so calls must
// not nest.
void Font::SetScaledSize(float scale) {
  if (!Face) return;
  UnscaledPixelSize = PixelSize();
  long pixels = static_cast<long>(std::floor(static_cast<float>(UnscaledPixelSize) * scale));
  SetSize26Dot6(std::max(pixels * OnePixel26Dot6, OnePixel26Dot6));
}

void Font::RestoreSize() {
  if (!Face) return;
  long pixels = UnscaledPixelSize;
  SetSize26Dot6(pixels > 0 ? pixels * OnePixel26Dot6 : OnePixel26Dot6);
}

// Appends a 0 and the two halves of the pixel size, so 70 adds the units 0, 70, 0. The tail has a
// fixed length, so different pairs of line and size can't share a key, even when a line holds a 0
// itself.
std::u16string Font::CacheKey(const std::u16string& line, int pixelSize) {
  std::u16string key = line;
  key.push_back(u'\0');
  key.push_back(static_cast<char16_t>(pixelSize));
  key.push_back(static_cast<char16_t>(pixelSize >> 16));
  return key;
}

// Splicing moves the list node without copying it, so the iterators in ShapedIndex and pointers
// handed out earlier stay valid.
const Font::ShapedLine* Font::FindShapedLine(const std::u16string& line, int pixelSize) {
  auto found = ShapedIndex.find(CacheKey(line, pixelSize));
  if (found == ShapedIndex.end()) return nullptr;
  // Recently used lines go to the front, so the ones evicted are the ones no longer shown.
  ShapedLines.splice(ShapedLines.begin(), ShapedLines, found->second);
  return &*found->second;
}

// The pointer holds until the line is evicted or the caches are cleared, so use it before shaping
// further lines.
const Font::ShapedLine* Font::Shaped(const std::u16string& line) {
  if (const ShapedLine* cached = FindShapedLine(line, PixelSize())) return cached;
  return ShapeLine(line);
}

const Font::ShapedLine* Font::ShapeLine(const std::u16string& line) {
  if (!Face) return nullptr;
  ShapedLine shaped{line, PixelSize(), {}};
  std::string utf8 = WideToUtf8(line);
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf8(buffer, utf8.data(), static_cast<int>(utf8.size()), 0, static_cast<int>(utf8.size()));
  ConfigureBuffer(buffer);
  hb_shape(Shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  for (unsigned i = 0; i < count; ++i) {
    int record = GlyphFor(infos[i].codepoint);
    // A glyph that can't be loaded is left out together with its advance, so the rest of the line
    // closes up.
    if (record < 0) continue;
    const GlyphRecord& glyph = Glyphs[record];
    // An index is stored rather than a pointer, because Glyphs may move its records when it grows.
    shaped.Placements.push_back({glyph.Left, glyph.Top, positions[i].x_advance >> FixedPointShift, record});
  }
  hb_buffer_destroy(buffer);

  if (ShapedLines.size() >= ShapedLineCapacity) {
    ShapedIndex.erase(CacheKey(ShapedLines.back().Text, ShapedLines.back().PixelSize));
    ShapedLines.pop_back();
  }
  std::u16string key = CacheKey(shaped.Text, shaped.PixelSize);
  ShapedLines.push_front(std::move(shaped));
  ShapedIndex[key] = ShapedLines.begin();
  return &ShapedLines.front();
}

// The record of a glyph at the current size, rendered on first use; -1 when FreeType can't load it.
int Font::GlyphFor(unsigned glyphIndex) {
  // Size is part of the key, so a glyph has one record for each pixel size it was used at.
  // Evicting a line leaves the records in place, which keeps the indexes in other lines right.
  auto key = std::make_pair(glyphIndex, PixelSize());
  auto found = GlyphIndex.find(key);
  if (found != GlyphIndex.end()) return found->second;
  if (FT_Load_Glyph(Face, glyphIndex, FT_LOAD_DEFAULT) != 0 ||
      FT_Render_Glyph(Face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
    return -1;
  }
  const FT_GlyphSlot slot = Face->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  GlyphRecord record;
  record.GlyphIndex = glyphIndex;
  record.PixelSize = key.second;
  record.Width = static_cast<int>(bitmap.width);
  record.Height = static_cast<int>(bitmap.rows);
  record.Left = slot->bitmap_left;
  record.Top = slot->bitmap_top;
  // A blank such as a space has no image, but its record is needed for the line to keep its
  // advance.
  if (record.Width > 0 && record.Height > 0) {
    record.GlyphTexture = MakeGlyphTexture(record.Width, record.Height, bitmap.pitch, bitmap.buffer);
  }
  Glyphs.push_back(std::move(record));
  int index = static_cast<int>(Glyphs.size()) - 1;
  GlyphIndex[key] = index;
  return index;
}

std::unique_ptr<Texture> Font::MakeGlyphTexture(int width, int height, int pitch, const std::uint8_t* rows) {
  auto texture = std::make_unique<Texture>("glyph");
  texture->ImageWidth = width;
  texture->ImageHeight = height;
  texture->TextureWidth = TextureManagerInstance.PowerOfTwoSize(width);
  texture->TextureHeight = TextureManagerInstance.PowerOfTwoSize(height);
  if (texture->TextureWidth == 0 || texture->TextureHeight == 0) return texture;
  // FreeType rows may be padded (pitch) or stored bottom up (negative pitch); the texture gets
  // them tightly packed, top row first, inside a cleared padded square.
  PixelBuffer pixels(static_cast<std::size_t>(texture->TextureWidth) * texture->TextureHeight, 0);
  for (int row = 0; row < height; ++row) {
    // With a pitch of -24 and 10 rows, row 0 is read from byte 216, the last row in memory.
    const std::uint8_t* from = pitch >= 0 ? rows + static_cast<std::ptrdiff_t>(row) * pitch
                                          : rows + static_cast<std::ptrdiff_t>(height - 1 - row) * -pitch;
    std::copy(from, from + width, pixels.begin() + static_cast<std::ptrdiff_t>(row) * texture->TextureWidth);
  }
  texture->RendererId = Graphics.CreateTexture(texture->TextureWidth, texture->TextureHeight, pixels.data(),
                                               PixelAlpha, Graphics.Wrap, 0);
  texture->BitsPerPixel = BitsPerPixel(PixelAlpha);
  texture->UpdateUV();
  return texture;
}

void Font::DrawLine(const std::u16string& line, const Point& point) {
  const ShapedLine* shaped = Shaped(line);
  if (!shaped) return;
  float x = point.x;
  float baseline = point.y + static_cast<float>(Baseline());
  for (const Placement& placement : shaped->Placements) {
    const GlyphRecord& glyph = Glyphs[placement.Glyph];
    float xr = std::floor(x + 0.5f);
    float yr = std::floor(baseline - static_cast<float>(placement.Top) + 0.5f);
    Texture* texture = glyph.GlyphTexture.get();
    if (texture && texture->RendererId != Texture::NotUploaded) {
      Graphics.BindTexture(texture);
      float right = xr + static_cast<float>(glyph.Width);
      float bottom = yr + static_cast<float>(glyph.Height);
      Graphics.DrawQuad({xr, yr, GraphicsLayer::QuadDepth}, {right, yr, GraphicsLayer::QuadDepth},
                        {xr, bottom, GraphicsLayer::QuadDepth}, {right, bottom, GraphicsLayer::QuadDepth}, WholeImage,
                        FontColor, FontColor, FontColor, FontColor);
    }
    // The step starts from the rounded position and is taken for glyphs without an image too. From
    // 10.4, drawn at 10, an advance of 20 and a Left of 2 lead to 28.
    x = xr + static_cast<float>(placement.Advance - placement.Left);
  }
}

// Adds up the steps DrawLine takes, but ends with the last glyph's image width instead of its
// step. An advance of 20 with a Left of 2, then an image 15 wide, give 33.
float Font::LineWidth(const std::u16string& line) {
  const ShapedLine* shaped = Shaped(line);
  if (!shaped || shaped->Placements.empty()) return 0;
  float width = 0;
  for (std::size_t i = 0; i + 1 < shaped->Placements.size(); ++i) {
    width += static_cast<float>(shaped->Placements[i].Advance - shaped->Placements[i].Left);
  }
  return width + static_cast<float>(Glyphs[shaped->Placements.back().Glyph].Width);
}

void Font::DrawLines(const std::u16string& text, const Point& point, bool centreX, bool centreY) {
  if (!Face) return;
  std::vector<std::u16string> lines;
  SplitTextLines(text, lines);
  float lineHeight = static_cast<float>(LineHeight());
  float y = point.y;
  // Moves up by half the block: three lines of height 80 start 120 above the point.
  if (centreY) y -= static_cast<float>(lines.size()) * lineHeight * 0.5f;
  for (const std::u16string& line : lines) {
    float x = point.x;
    if (centreX) x -= LineWidth(line) * 0.5f;
    DrawLine(line, {x, y});
    y += lineHeight;
  }
}

// Shaped lines hold indexes into Glyphs, so both must be emptied together. Textures are released
// through the renderer before their records go.
void Font::ClearCaches() {
  ShapedLines.clear();
  ShapedIndex.clear();
  for (GlyphRecord& glyph : Glyphs) {
    Texture* texture = glyph.GlyphTexture.get();
    if (!texture) continue;
    Graphics.ForgetTexture(texture);
    if (texture->RendererId != Texture::NotUploaded) Graphics.Renderer->DeleteTexture(texture);
  }
  Glyphs.clear();
  GlyphIndex.clear();
}
