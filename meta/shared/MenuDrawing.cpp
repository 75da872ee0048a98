/*
 * Draws the menus' scroll bar, clipped content and single pictures. DrawScrollBar takes the knob's
 * place from ScrollKnobRect, and both expect a fraction of 0 at the top of the list and 1 at its
 * bottom. DrawPictureOver does the drawing for the knob.
 */
#include "meta/shared/MenuDrawing.h"

#include "engine/EngineServices.h"
#include "engine/gui/GUIControl.h"
#include "meta/shared/ControlLookup.h"

namespace {

constexpr const char* KnobTop = "scroll";
constexpr const char* KnobBottom = "scroll_hl";
constexpr float ListTop = 0;
constexpr float ListBottom = 1;

}  // namespace

Rect ScrollKnobRect(ControlLookup& controls, BaseScene& scene, float fraction) {
  const GUIControl* top = controls.Find(scene, KnobTop);
  const GUIControl* bottom = controls.Find(scene, KnobBottom);
  if (!top || !bottom) return {};
  Point from = top->GetCenter();
  Point to = bottom->GetCenter();
  Point size = bottom->GetSize();
  // A linear step between the two centres: from y 100 to y 300, a fraction of 0.25 gives 150. The
  // fraction is not clamped here, so one outside 0 to 1 puts the knob past its end places.
  Point centre{from.x + (to.x - from.x) * fraction, from.y + (to.y - from.y) * fraction};
  return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2, centre.y + size.y / 2};
}

void DrawScrollBar(ControlLookup& controls, BaseScene& scene, float fraction) {
  controls.Draw(scene, "scroll_line");
  controls.Draw(scene, fraction > ListTop ? "scroll_arrow_up_hl" : "scroll_arrow_up");
  controls.Draw(scene, fraction < ListBottom ? "scroll_arrow_down_hl" : "scroll_arrow_down");
  const GUIControl* knob = controls.Find(scene, KnobBottom);
  if (knob) DrawPictureOver(knob->Texture, ScrollKnobRect(controls, scene, fraction), WholeImage);
}

void DrawInsideClip(const Rect& clip, const std::function<void()>& draw) {
  // A rectangle without area or with swapped edges becomes the empty one, which turns clipping
  // off.
  Graphics.PushClipRect(clip.Width() > 0 && clip.Height() > 0 ? clip : Rect{});
  draw();
  Graphics.PopClipRect();
}

void DrawPictureOver(Texture* picture, const Rect& rect, const Rect& uv) {
  if (!picture) return;
  Graphics.BindTexture(picture);
  Graphics.DrawQuadCentered(rect.Center(), {rect.Width(), rect.Height()}, uv, Color::White);
}
