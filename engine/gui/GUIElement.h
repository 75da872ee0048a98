#pragma once

// A touchable on-screen element. The GUI registry owns every element and offers it updates, draws
// and touches only while it is Visible. Coordinates are client pixels, y downwards.
class GUIElement {
 public:
  GUIElement() = default;
  virtual ~GUIElement() = default;
  GUIElement(const GUIElement&) = delete;
  GUIElement& operator=(const GUIElement&) = delete;

  virtual void Update() {}
  virtual void Draw() {}
  // True when the element takes the press; the registry then offers it to no element below.
  virtual bool TouchDown(float x, float y);
  virtual bool TouchMove(float x, float y);
  // True when the release is a click on this element.
  virtual bool TouchUp(float x, float y);

  bool Visible = true;
  // Set while the element's scene lies under a dialog: it is drawn beneath the dialog and takes
  // no touches.
  bool Frozen = false;
};
