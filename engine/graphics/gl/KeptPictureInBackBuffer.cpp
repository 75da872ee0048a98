/*
 * Counts the fits at one size instead of making a buffer.
 */
#include "engine/graphics/gl/KeptPictureInBackBuffer.h"

namespace {

constexpr int FramesMadeAnewAtASize = 2;

}  // namespace

bool KeptPictureInBackBuffer::Fit(int width, int height) {
  if (width != Width || height != Height) FitsAtThisSize = 0;
  Width = width;
  Height = height;
  // The count stops at 3: fits 1 and 2 are anew, later ones are not.
  if (FitsAtThisSize <= FramesMadeAnewAtASize) ++FitsAtThisSize;
  Anew = FitsAtThisSize <= FramesMadeAnewAtASize;
  return width > 0 && height > 0;
}

void KeptPictureInBackBuffer::Release() {
  Width = 0;
  Height = 0;
  FitsAtThisSize = 0;
}
