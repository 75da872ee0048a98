#pragma once

#include <vector>

#include "engine/graphics/Vertex.h"

// Quads, each given as the four corners of its own triangle strip, gathered into one strip for one
// draw. Neighbouring quads are joined by zero-area triangles and every quad starts at an even place
// in the strip, so each of its two triangles keeps the corner order its own strip gives it: the
// joined strip covers exactly the pixels the quads cover drawn one by one, with the same colours.
class QuadBatch {
 public:
  // Top-left, top-right, bottom-left, bottom-right, as a quad's own strip orders them.
  static constexpr int CornerCount = 4;

  void Add(const Vertex* corners);
  void Clear();
  bool Empty() const { return Quads == 0; }
  int QuadCount() const { return Quads; }
  // The joined strip.
  const Vertex* Vertices() const { return Strip.data(); }
  int VertexCount() const { return static_cast<int>(Strip.size()); }

 private:
  std::vector<Vertex> Strip;
  int Quads = 0;
};
