#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Color.h"
#include "engine/graphics/Point.h"
#include "engine/text/Font.h"

struct FT_LibraryRec_;

// The fonts of "fonts.desc" and the one current font and colour every text is measured and drawn
// with. FreeType is started on first use and closed by ReleaseAll. A current index with no font
// behind it (past the end of the list, or none loaded) draws nothing and measures 0.
class FontManager {
 public:
  static constexpr const char* FontListFile = "fonts.desc";
  static constexpr const char* FontListKey = "Fonts";

  FontManager() = default;
  // Leaves the renderer alone, as the global manager may go after it at exit; ReleaseAll frees the
  // glyph textures.
  ~FontManager();
  FontManager(const FontManager&) = delete;
  FontManager& operator=(const FontManager&) = delete;

  // Appends one font per file name and makes the first current (colours untouched). Fonts of one
  // file name share its bytes.
  void LoadFonts(const std::vector<std::string>& fileNames);
  // Indexes 0 to 5 also set their preset colour: black, green, white, grey, yellow, yellow.
  void SelectFont(int index);
  // White keeps the current font's own colour; any other colour becomes its colour.
  void SetColor(const Color& color);
  // Scale 1 draws at the fonts' nominal 70 pixels.
  void DrawText(float scale, const std::u16string& text, const Point& point, bool centreX, bool centreY);
  void MeasureText(float scale, const std::u16string& text, float& width, float& height);
  // The scale at which the text is that wide, the line that high, or the font's pixel size that many
  // pixels high; 1 when the text or the font has no size to scale.
  float ScaleToWidth(float width, const std::u16string& text);
  float ScaleToLineHeight(float height);
  float ScaleToPixelHeight(float height);
  // Frees every font with its glyph textures on the renderer, and closes FreeType.
  void ReleaseAll();
  // The current font, null when there is none.
  Font* CurrentFont() const;

  std::vector<std::unique_ptr<Font>> Fonts;
  int Current = -1;

 private:
  FT_LibraryRec_* Library();
  FontFile ReadFontFile(const std::string& fileName);
  void FreeFontsAndFreeType();

  FT_LibraryRec_* FreeType = nullptr;
  std::map<std::string, FontFile> FontFiles;
};
