#pragma once

#include "engine/graphics/gl/KeptPicture.h"

// The window's own back buffer as the kept picture, where a swap leaves it holding what it
// showed: the frame is drawn there as on any window and the swap shows it, so nothing is copied.
// The driver gives the buffer a new size of the window only at its first draw after a swap (or
// after the context is made current), so the first frame at a size may go into a buffer of the
// size before; the picture counts as made anew for two frames at a size, the second of which
// follows the first one's swap.
class KeptPictureInBackBuffer : public KeptPicture {
 public:
  bool Fit(int width, int height) override;
  bool CopiedToBeShown() const override { return false; }
  void Release() override;
  void DrawInto() override {}
  void DrawIntoWindow() override {}
  void ReadFrom() override {}
  bool ReadsAsTheWindow() const override { return true; }
  void CopyToWindow() override {}

 private:
  int Width = 0;
  int Height = 0;
  int FitsAtThisSize = 0;
};
