/*
 * Flips y to a bottom-left origin: top 10 and height 20 in a 100-pixel window give Y 70.
 */
#include "engine/graphics/ScissorBox.h"

ScissorBox ScissorBox::FromScreenRect(const Rect& rect, int windowHeight) {
  float height = rect.Height();
  return {static_cast<int>(rect.left), static_cast<int>(static_cast<float>(windowHeight) - rect.top - height),
          static_cast<int>(rect.Width()), static_cast<int>(height)};
}
