#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/graphics/Rect.h"
#include "engine/graphics/recording/RecordingRenderer.h"

// The texts the font manager draws over the recording renderer, in order, each with where its
// glyphs landed: what a player reads where, for the tests of a scene's words.
class DrawnTexts {
 public:
  struct Text {
    std::u16string Words;
    int PixelSize = 0;
    // The box around its glyphs; inside out (left above right) when it drew none.
    Rect Ink{1e9f, 1e9f, -1e9f, -1e9f};
  };

  // Follows every text drawn until destroyed.
  explicit DrawnTexts(RecordingRenderer& renderer);
  ~DrawnTexts();
  DrawnTexts(const DrawnTexts&) = delete;
  DrawnTexts& operator=(const DrawnTexts&) = delete;

  // Forgets the texts seen; call before the frame is drawn.
  void Clear();
  // The texts drawn since the last Clear, their ink worked out from the renderer's draws.
  std::vector<Text> Texts() const;

 private:
  struct Started {
    std::u16string Words;
    int PixelSize = 0;
    std::size_t FirstDraw = 0;
  };
  RecordingRenderer& Renderer;
  std::vector<Started> Seen;
};
