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
  // 0 while the element's scene is shown. While a dialog covers that scene, the scene's place
  // among the scenes on screen, counted from the bottom one (1): the element is drawn with its
  // scene, beneath the dialog over it, and takes no touches.
  int Frozen = 0;
};
