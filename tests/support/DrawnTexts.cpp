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
    Seen.push_back({text, pixelSize, Renderer.Draws.size()});
  };
}

DrawnTexts::~DrawnTexts() { TextDrawnHook = nullptr; }

void DrawnTexts::Clear() { Seen.clear(); }

std::vector<DrawnTexts::Text> DrawnTexts::Texts() const {
  std::vector<Text> texts;
  for (const Started& started : Seen) {
    Text& text = texts.emplace_back(Text{started.Words, started.PixelSize});
    for (std::size_t at = started.FirstDraw; at < Renderer.Draws.size() && IsGlyph(Renderer.Draws[at]); ++at) {
      for (const Vertex& v : Renderer.Draws[at].Vertices) {
        Rect& ink = text.Ink;
        ink = {std::min(ink.left, v.x), std::min(ink.top, v.y), std::max(ink.right, v.x), std::max(ink.bottom, v.y)};
      }
    }
  }
  return texts;
}
