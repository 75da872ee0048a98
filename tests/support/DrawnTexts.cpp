/*
 * Notes each text as the hook reports it, then finds its glyphs among the renderer's recorded
 * draws when Texts is called.
 */
#include "tests/support/DrawnTexts.h"

#include <algorithm>

#include "engine/text/TextDrawnHook.h"

namespace {

// The font's name for each glyph's picture.
constexpr const char* GlyphTextureName = "glyph";

bool IsGlyph(const RecordingRenderer::Draw& draw) { return draw.TextureName == GlyphTextureName; }

}  // namespace

DrawnTexts::DrawnTexts(RecordingRenderer& renderer) : Renderer(renderer) {
  TextDrawnHook = [this](const std::u16string& text, int pixelSize, const Color&) {
    // The draw count at this moment is the index of the text's first glyph, so the renderer's list
    // must not be emptied between here and Texts.
    Seen.push_back({text, pixelSize, Renderer.Draws.size()});
  };
}

DrawnTexts::~DrawnTexts() { TextDrawnHook = nullptr; }

void DrawnTexts::Clear() { Seen.clear(); }

std::vector<DrawnTexts::Text> DrawnTexts::Texts() const {
  std::vector<Text> texts;
  for (std::size_t i = 0; i < Seen.size(); ++i) {
    const Started& started = Seen[i];
    Text& text = texts.emplace_back(Text{started.Words, started.PixelSize});
    // A text's glyphs run until another draw, or the next text's glyphs.
    std::size_t end = i + 1 < Seen.size() ? Seen[i + 1].FirstDraw : Renderer.Draws.size();
    // With texts starting at draws 3 and 7, the first takes draws 3 to 6, fewer if one isn't a
    // glyph.
    for (std::size_t at = started.FirstDraw; at < end && IsGlyph(Renderer.Draws[at]); ++at) {
      for (const Vertex& v : Renderer.Draws[at].Vertices) {
        Rect& ink = text.Ink;
        ink = {std::min(ink.left, v.x), std::min(ink.top, v.y), std::max(ink.right, v.x), std::max(ink.bottom, v.y)};
      }
    }
  }
  return texts;
}
