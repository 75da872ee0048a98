/*
 * Looks up a layout's controls by name to measure and draw them, and scales and centres text. The
 * methods go through Find, so a missing control is logged in one place and comes back as zeros or
 * draws nothing. A texture is bound before its quad because the quad is drawn with the bound
 * texture.
 */
#include "game/play/HudLayout.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/gui/BaseScene.h"
#include "engine/gui/GUIControl.h"
#include "engine/platform/DebugLog.h"

// The insert's second is true just for a new name, so asking again on each frame adds no further
// log lines.
const GUIControl* HudLayout::Find(const std::string& name) {
  const GUIControl* control = Scene.FindControl(name);
  if (!control && Reported.insert(name).second) DebugLog("HUD: the layout lacks the control %s\n", name.c_str());
  return control;
}

// Asking about an optional control also logs its absence, once, because the question goes through
// Find.
bool HudLayout::Has(const std::string& name) { return Find(name) != nullptr; }

Rect HudLayout::RectOf(const std::string& name) {
  const GUIControl* control = Find(name);
  return control ? control->GetRect() : Rect{};
}

Point HudLayout::CentreOf(const std::string& name) { return RectOf(name).Center(); }

Point HudLayout::SizeOf(const std::string& name) {
  const GUIControl* control = Find(name);
  return control ? control->GetSize() : Point{};
}

void HudLayout::Draw(const std::string& name) {
  if (const GUIControl* control = Find(name)) DrawTextureIn(control->Texture, control->GetRect());
}

void HudLayout::DrawFilledTo(const std::string& name, float x) {
  const GUIControl* control = Find(name);
  if (!control || !control->Texture) return;
  Rect rect = control->GetRect();
  float width = rect.right - rect.left;
  // Keeps the division below from a zero width.
  if (width <= 0) return;
  // With left 100 and width 200, x = 150 gives a share of 0.25, so the quad ends at 150 and shows
  // the texture's left quarter. An x outside the control is held to empty or full.
  float share = std::clamp((x - rect.left) / width, 0.0f, 1.0f);
  float right = rect.left + width * share;
  float z = GraphicsLayer::QuadDepth;
  Graphics.BindTexture(control->Texture);
  Graphics.DrawQuad({rect.left, rect.top, z}, {right, rect.top, z}, {rect.left, rect.bottom, z},
                    {right, rect.bottom, z}, {0, 0, share, 1}, Color::White, Color::White, Color::White,
                    Color::White);
}

void HudLayout::DrawCentredAt(const std::string& name, Point centre, const Color& color) {
  const GUIControl* control = Find(name);
  if (!control || !control->Texture) return;
  Graphics.BindTexture(control->Texture);
  Graphics.DrawQuadCentered(centre, control->GetSize(), WholeImage, color);
}

void DrawTextureIn(Texture* texture, const Rect& rect) {
  if (!texture) return;
  Graphics.BindTexture(texture);
  Graphics.DrawQuadCentered(rect.Center(), {rect.right - rect.left, rect.bottom - rect.top}, WholeImage, Color::White);
}

Rect RectAround(Point centre, Point size) {
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

float FitTextScale(const std::u16string& text, const Rect& rect) {
  return std::min(FontManagerPtr->ScaleToWidth(rect.Width(), text), FontManagerPtr->ScaleToLineHeight(rect.Height()));
}

// The rectangle gives just the centre here; its size limits the text only through a scale such as
// FitTextScale returns.
void DrawTextCentred(const std::u16string& text, const Rect& rect, float scale) {
  FontManagerPtr->DrawText(scale, text, rect.Center(), true, true);
}
