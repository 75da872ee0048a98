#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Color.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/recording/RecordingRenderer.h"

class BaseScene;

// Checks what a frame drawn over the recording renderer writes where, as a player would read it:
// every text inside the screen and inside the plate it stands on (the topmost picture under its
// middle, as far as that picture is opaque along the text's middle lines), at a readable size,
// and in a colour that stands out from that plate as the art really has it (the colours behind
// the text are worked out from the pixels of the pictures drawn before it). Texts beneath a later
// full-screen draw (the dimmed scene under a dialog) and a list's rows cut by its clip as they
// scroll are not judged. A text an effect flies (a chain's score and praise) stands on no plate:
// it is judged for the screen, its size and its contrast only, against the least contrasting spot
// behind it, as it must read over every chip it crosses. A text drawn right after copies of
// itself in one other colour that reach past its ink on every side (a dark edge around it) stands
// on that edge: its contrast is judged against the edge's colour, and the copies are no texts of
// their own. A shade on fewer sides (a drop shadow) leaves the text on what lies beneath.
class TextLayoutCheck {
 public:
  // The smallest pixel size (em) of a text a player can read without effort, at arm's length on
  // the smallest screen the game is laid out for.
  static constexpr int ReadablePixelSize = 12;
  // The least contrast ratio between a text's colour and its plate's, as for body text on screens.
  static constexpr double LeastContrast = 4.5;
  // The room a text keeps from its plate's edges, in ems of its own size.
  static constexpr float MarginInEm = 0.15f;
  // A picture this opaque or more carries the text; a fainter one (a shade, a glow) does not.
  static constexpr float PlateOpacity = 0.5f;
  // How far a text's edge reaches past its ink on every side, at least, to carry the text.
  static constexpr float LeastShadePixels = 1;

  // Follows every text the font manager draws until destroyed.
  explicit TextLayoutCheck(RecordingRenderer& renderer);
  ~TextLayoutCheck();
  TextLayoutCheck(const TextLayoutCheck&) = delete;
  TextLayoutCheck& operator=(const TextLayoutCheck&) = delete;

  // Forgets the texts and draws seen; call before the frame is drawn. The renderer's record of the
  // textures made must be kept from the start (no ClearLog): it holds the pixels of the art.
  void BeginFrame();
  // One line for each fault of the frame drawn since BeginFrame, starting with where (the scene
  // and the state it was in) and naming the plate (the scene's control when one has its picture)
  // and the text.
  std::vector<std::string> Faults(const std::string& where, BaseScene* scene) const;

 private:
  struct DrawnText {
    std::u16string Text;
    int PixelSize = 0;
    Color TextColor;
    std::size_t FirstDraw = 0;
    bool Flying = false;
  };
  struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
  };
  struct Ink {
    Rect Box{1e9f, 1e9f, -1e9f, -1e9f};
    std::size_t Glyphs = 0;
    // The last glyph's draw, for its clip.
    const RecordingRenderer::Draw* Last = nullptr;
  };

  const RecordingRenderer::CreatedTexture* TextureOf(const RecordingRenderer::Draw& draw) const;
  bool IsGlyph(const RecordingRenderer::Draw& draw) const;
  // The draw's colour at the point (its texel times its vertex colour); false when it does not cover it.
  bool Sample(const RecordingRenderer::Draw& draw, float x, float y, Rgba& colour) const;
  // The frame's colour at the point after the draws before the end, glyphs left out.
  Rgba Backdrop(std::size_t end, float x, float y) const;
  // The last draw before the end that covers the point opaquely; -1 when none does.
  long PlateAt(std::size_t end, float x, float y) const;
  // How far the plate reaches from the point along the row and the column through it.
  Rect PlateExtent(const RecordingRenderer::Draw& plate, float x, float y) const;
  std::string PlateName(const RecordingRenderer::Draw& plate, BaseScene* scene) const;
  // The last draw over the whole screen: a background, or the dimmer under a dialog.
  std::size_t LastCover() const;
  // Where the glyphs of the text drawn at the index lie.
  Ink InkOf(std::size_t index) const;
  // The colour of the edge the text at the index is drawn on; none when no edge surrounds it. The
  // copies that draw the edge are marked.
  std::optional<Color> ShadeOf(std::size_t index, std::vector<bool>& copies) const;
  // The contrast of the text with what the frame shows behind its ink: with the middle of it on a
  // plate, with the least of it for a text flying over the busy field, which must read all along.
  double BackdropContrast(const DrawnText& text, const Rect& ink) const;
  void CheckText(std::size_t index, const std::optional<Color>& shade, const std::string& where, BaseScene* scene,
                 std::vector<std::string>& faults) const;

  RecordingRenderer& Renderer;
  std::vector<DrawnText> Texts;
};
