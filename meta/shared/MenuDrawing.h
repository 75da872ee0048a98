#pragma once

#include <functional>

#include "engine/graphics/Rect.h"

class BaseScene;
class ControlLookup;

class Texture;

// Drawing pieces the menus share. The scroll bar of their lists is laid out by the controls
// "scroll_line", "scroll_arrow_up"/"_hl", "scroll_arrow_down"/"_hl", and the knob's
// places at the top ("scroll") and at the bottom ("scroll_hl", which also gives its image and
// size).

// The knob: the size of "scroll_hl", its centre that far of the way from the top place to the
// bottom one.
Rect ScrollKnobRect(ControlLookup& controls, BaseScene& scene, float fraction);
// The line, the arrows lit while the list can move their way, and the knob.
void DrawScrollBar(ControlLookup& controls, BaseScene& scene, float fraction);
// Draws inside the clip rectangle (no clipping for an empty one), then restores the clip before.
void DrawInsideClip(const Rect& clip, const std::function<void()>& draw);
// The picture over the rectangle, white, with those texture coordinates; nothing without one,
// rather than a blank quad.
void DrawPictureOver(Texture* picture, const Rect& rect, const Rect& uv);
