#pragma once

#include <vector>

#include "engine/graphics/ScissorBox.h"

// Where a frame may differ from the one before, in frame-buffer pixels, as a few boxes: each one is
// drawn again by itself, so two small changes far apart do not cost the screen between them. Boxes
// that meet are joined, and past MaxBoxes the two whose joint box wastes least are joined.
class ChangedArea {
 public:
  static constexpr int MaxBoxes = 12;

  // A box of no pixels adds nothing.
  void Add(const ScissorBox& box);
  // The whole screen of that size.
  void AddWhole(int width, int height);
  void Clear() { Boxes.clear(); }

  bool Empty() const { return Boxes.empty(); }
  long long PixelCount() const;
  const std::vector<ScissorBox>& List() const { return Boxes; }

 private:
  void JoinClosestPair();

  std::vector<ScissorBox> Boxes;
};

// Whether the boxes share a pixel or touch along an edge.
bool BoxesMeet(const ScissorBox& a, const ScissorBox& b);
// The smallest box holding both.
ScissorBox JointBox(const ScissorBox& a, const ScissorBox& b);
// The pixels both hold; a box of no pixels where they hold none.
ScissorBox SharedBox(const ScissorBox& a, const ScissorBox& b);
long long BoxPixels(const ScissorBox& box);
