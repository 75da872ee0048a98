/*
 * Keeps a short list of boxes that cover every change added to it. Add merges a new box with all
 * it meets, so stored boxes never overlap and PixelCount counts no pixel twice. When the list
 * grows too long, JoinClosestPair gives up the least extra area and goes back through Add.
 */
#include "engine/graphics/ChangedArea.h"

#include <algorithm>

bool BoxesMeet(const ScissorBox& a, const ScissorBox& b) {
  // The comparisons are inclusive: a box from 0 to 10 meets one starting at 10, though SharedBox
  // finds no pixels there.
  return a.X <= b.X + b.Width && b.X <= a.X + a.Width && a.Y <= b.Y + b.Height && b.Y <= a.Y + a.Height;
}

ScissorBox JointBox(const ScissorBox& a, const ScissorBox& b) {
  int left = std::min(a.X, b.X);
  int bottom = std::min(a.Y, b.Y);
  int right = std::max(a.X + a.Width, b.X + b.Width);
  int top = std::max(a.Y + a.Height, b.Y + b.Height);
  return {left, bottom, right - left, top - bottom};
}

ScissorBox SharedBox(const ScissorBox& a, const ScissorBox& b) {
  int left = std::max(a.X, b.X);
  int bottom = std::max(a.Y, b.Y);
  int right = std::min(a.X + a.Width, b.X + b.Width);
  int top = std::min(a.Y + a.Height, b.Y + b.Height);
  if (right <= left || top <= bottom) return {};
  return {left, bottom, right - left, top - bottom};
}

long long BoxPixels(const ScissorBox& box) {
  if (box.Width <= 0 || box.Height <= 0) return 0;
  // Widened before multiplying, as the product of two int sides may not fit an int.
  return static_cast<long long>(box.Width) * box.Height;
}

void ChangedArea::Add(const ScissorBox& box) {
  if (BoxPixels(box) == 0) return;
  ScissorBox joined = box;
  // A box that grows may come to meet others it did not.
  for (bool grew = true; grew;) {
    grew = false;
    for (auto it = Boxes.begin(); it != Boxes.end(); ++it) {
      if (!BoxesMeet(*it, joined)) continue;
      joined = JointBox(*it, joined);
      Boxes.erase(it);
      grew = true;
      // The erase invalidates the iterator, and the larger box may now meet ones already passed,
      // so the search starts over. Each round removes a box, so it ends.
      break;
    }
  }
  Boxes.push_back(joined);
  if (static_cast<int>(Boxes.size()) > MaxBoxes) JoinClosestPair();
}

void ChangedArea::AddWhole(int width, int height) { Add({0, 0, width, height}); }

long long ChangedArea::PixelCount() const {
  long long pixels = 0;
  for (const ScissorBox& box : Boxes) pixels += BoxPixels(box);
  return pixels;
}

void ChangedArea::JoinClosestPair() {
  std::size_t first = 0;
  std::size_t second = 1;
  long long leastWaste = -1;
  for (std::size_t i = 0; i < Boxes.size(); ++i) {
    for (std::size_t j = i + 1; j < Boxes.size(); ++j) {
      // Two 10 by 10 boxes side by side with a gap of 10 have a joint box of 300 pixels, so the
      // waste is 100.
      long long waste = BoxPixels(JointBox(Boxes[i], Boxes[j])) - BoxPixels(Boxes[i]) - BoxPixels(Boxes[j]);
      if (leastWaste >= 0 && waste >= leastWaste) continue;
      leastWaste = waste;
      first = i;
      second = j;
    }
  }
  ScissorBox joined = JointBox(Boxes[first], Boxes[second]);
  // The higher index goes first, so that first still points at its box.
  Boxes.erase(Boxes.begin() + static_cast<long>(second));
  Boxes.erase(Boxes.begin() + static_cast<long>(first));
  // The joint box may meet others. Two boxes are gone by now, so this Add cannot pass the limit
  // again.
  Add(joined);
}
