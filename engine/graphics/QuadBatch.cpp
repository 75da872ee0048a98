#include "engine/graphics/QuadBatch.h"

void QuadBatch::Add(const Vertex* corners) {
  if (Quads > 0) {
    // The last corner and the next quad's first, repeated: four triangles without area, and an even
    // count of joining corners keeps the next quad's triangles in their own order.
    Strip.push_back(Strip.back());
    Strip.push_back(corners[0]);
  }
  Strip.insert(Strip.end(), corners, corners + CornerCount);
  ++Quads;
}

void QuadBatch::Clear() {
  // The storage stays for the next batch: a frame gathers batches of like sizes.
  Strip.clear();
  Quads = 0;
}
