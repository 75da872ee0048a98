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

 protected:
  ~SceneInput() = default;
};
