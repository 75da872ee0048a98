#pragma once

// The current scene's operations that window input drives; every scene provides them.
// Coordinates are client pixels.
class SceneInput {
 public:
  virtual void OnTouchDown(float x, float y) = 0;
  virtual void OnTouchMove(float x, float y) = 0;
  virtual void OnTouchUp(float x, float y) = 0;
  virtual void OnTouchCancel() = 0;
  virtual void OnPause() = 0;
  // True while the scene takes no release: it has answered one already, and what it answered is
  // not carried out yet. The window procedure then drops the press with a cancel instead.
  virtual bool HasAnswered() const = 0;

 protected:
  ~SceneInput() = default;
};
