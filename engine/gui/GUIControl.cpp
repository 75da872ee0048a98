/*
 * Reads one layout block into a rectangle in screen pixels and draws it. The stored rectangle
 * stays without the scene's offset; GetRect adds it at each call, so the centre and the drawn quad
 * follow a moving scene without being read again.
 */
#include "engine/gui/GUIControl.h"

#include <algorithm>
#include <array>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"
#include "engine/gui/BaseScene.h"

void GUIControl::Read(const DescDocument& block, BaseScene* owner) {
  Owner = owner;
  block.GetString("Name", Name);
  std::string textureName;
  if (block.GetString("Texture", textureName) && !textureName.empty()) {
    Texture = TextureManagerInstance.FindTextureVariant(textureName, "");
  }
  std::string rectText;
  std::array<float, 4> corners{};
  // Text that is missing or doesn't parse leaves the rectangle as it was.
  if (block.GetString("Rect", rectText) && ParseFloat4(rectText, corners)) {
    Rect = {corners[0], corners[1], corners[2], corners[3]};
  }
  // On a 1920 by 1080 screen the scale is 1080 / 1536, so a design coordinate of 768 becomes 540.
  float scale = std::min(Graphics.ScreenWidth, Graphics.ScreenHeight) / DesignSide;
  Rect = {Rect.left * scale, Rect.top * scale, Rect.right * scale, Rect.bottom * scale};
}

Rect GUIControl::GetRect() const {
  Point offset = Owner ? Point{Owner->DrawOffsetX, Owner->DrawOffsetY} : Point{};
  return {Rect.left + offset.x, Rect.top + offset.y, Rect.right + offset.x, Rect.bottom + offset.y};
}

Point GUIControl::GetCenter() const { return GetRect().Center(); }

// The offset would cancel out in both differences, so the stored rectangle is enough.
Point GUIControl::GetSize() const { return {Rect.right - Rect.left, Rect.bottom - Rect.top}; }

void GUIControl::DrawAt(const Point& offset) const {
  ::Rect r = GetRect();
  float z = GraphicsLayer::QuadDepth;
  Graphics.BindTexture(Texture);
  Graphics.DrawQuad({r.left + offset.x, r.top + offset.y, z}, {r.right + offset.x, r.top + offset.y, z},
                    {r.left + offset.x, r.bottom + offset.y, z}, {r.right + offset.x, r.bottom + offset.y, z},
                    WholeImage, Color::White, Color::White, Color::White, Color::White);
}

void GUIControl::Draw() const { DrawAt({}); }
