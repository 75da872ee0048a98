/*
 * Keeps the loaded fonts and runs each draw or measurement on the current one at a temporary size.
 * A guard object sets the scaled size and puts the old one back on scope exit, so the ScaleTo
 * methods can count on the font standing at its unscaled size. A full release has a fixed order:
 * glyph textures, then fonts, then FreeType.
 */
#include "engine/text/FontManager.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/SplitTextLines.h"
#include "engine/text/TextDrawnHook.h"

namespace {

constexpr int PresetCount = 6;
const Color Presets[PresetCount] = {Color::Black, Color::Green, Color::White,
                                    Color::Grey,  Color::Yellow, Color::Yellow};

// Restores the font's size however the measurement or draw ends.
class ScaledSize {
 public:
  ScaledSize(Font& font, float scale) : Scaled(font) { Scaled.SetScaledSize(scale); }
  ~ScaledSize() { Scaled.RestoreSize(); }
  ScaledSize(const ScaledSize&) = delete;
  ScaledSize& operator=(const ScaledSize&) = delete;

 private:
  Font& Scaled;
};

}  // namespace

std::function<void(const std::u16string& text, int pixelSize, const Color& color)> TextDrawnHook;

FontManager::~FontManager() { FreeFontsAndFreeType(); }

FT_LibraryRec_* FontManager::Library() {
  if (!FreeType && FT_Init_FreeType(&FreeType) != 0) {
    DebugLog("FontManager: FreeType could not start\n");
    FreeType = nullptr;
  }
  return FreeType;
}

// A file that can't be read still takes a place in the list, so indexes match the order of the
// names.
void FontManager::LoadFonts(const std::vector<std::string>& fileNames) {
  for (const std::string& name : fileNames) {
    Fonts.push_back(std::make_unique<Font>(Library(), ReadFontFile(name), name));
  }
  Current = 0;
}

FontFile FontManager::ReadFontFile(const std::string& fileName) {
  FontFile& file = FontFiles[fileName];
  // An empty result is stored as well, behind a non-null pointer, so the name isn't read again.
  if (!file) file = std::make_shared<const std::vector<std::uint8_t>>(FileSystemInstance.TakeFileBytes(fileName));
  return file;
}

Font* FontManager::CurrentFont() const {
  if (Current < 0 || Current >= static_cast<int>(Fonts.size())) return nullptr;
  Font* font = Fonts[Current].get();
  return font->HasFace() ? font : nullptr;
}

// Current changes first, so the preset goes to the newly chosen font. Index 2 passes white, which
// SetColor ignores, leaving that font's colour as it was.
void FontManager::SelectFont(int index) {
  Current = index;
  if (index >= 0 && index < PresetCount) SetColor(Presets[index]);
}

void FontManager::SetColor(const Color& color) {
  if (color == Color::White) return;
  if (Current >= 0 && Current < static_cast<int>(Fonts.size())) Fonts[Current]->FontColor = color;
}

void FontManager::DrawText(float scale, const std::u16string& text, const Point& point, bool centreX, bool centreY) {
  Font* font = CurrentFont();
  if (!font) return;
  ScaledSize size(*font, scale);
  // Runs while the guard is active, so the hook gets the scaled pixel size.
  if (TextDrawnHook) TextDrawnHook(text, font->PixelSize(), font->FontColor);
  font->DrawLines(text, point, centreX, centreY);
}

void FontManager::MeasureText(float scale, const std::u16string& text, float& width, float& height) {
  width = 0;
  height = 0;
  Font* font = CurrentFont();
  if (!font) return;
  std::vector<std::u16string> lines;
  SplitTextLines(text, lines);
  ScaledSize size(*font, scale);
  for (const std::u16string& line : lines) width = std::max(width, font->LineWidth(line));
  // Empty pieces aren't counted: "A", two breaks and "B" measure two lines high.
  height = static_cast<float>(font->LineHeight()) * static_cast<float>(lines.size());
}

// A target of 300 for a text measuring 200 gives 1.5. The fit is approximate, as drawing rounds
// the font size down to whole pixels.
float FontManager::ScaleToWidth(float width, const std::u16string& text) {
  float measuredWidth = 0;
  float measuredHeight = 0;
  MeasureText(1, text, measuredWidth, measuredHeight);
  return measuredWidth > 0 ? width / measuredWidth : 1;
}

float FontManager::ScaleToLineHeight(float height) {
  Font* font = CurrentFont();
  int lineHeight = font ? font->LineHeight() : 0;
  return lineHeight > 0 ? height / static_cast<float>(lineHeight) : 1;
}

float FontManager::ScaleToPixelHeight(float height) {
  Font* font = CurrentFont();
  int pixelSize = font ? font->PixelSize() : 0;
  return pixelSize > 0 ? height / static_cast<float>(pixelSize) : 1;
}

void FontManager::ReleaseAll() {
  for (const auto& font : Fonts) font->ClearCaches();
  FreeFontsAndFreeType();
}

void FontManager::FreeFontsAndFreeType() {
  // Fonts go before FreeType, since closing the library frees the faces that their destructors
  // would still release.
  Fonts.clear();
  FontFiles.clear();
  Current = -1;
  if (FreeType) FT_Done_FreeType(FreeType);
  FreeType = nullptr;
}
