#pragma once

#include <string>
#include <vector>

#include "engine/platform/GameFunctions.h"
#include "engine/platform/SceneInput.h"

// A game and scene double that writes every call it gets as one line, such as "down -100,-100".
class RecordingGame : public GameFunctions, public SceneInput {
 public:
  bool HasScene = true;
  // What the scene answers when asked whether it has answered a release already.
  bool Answered = false;
  int Frames = 0;
  int Draws = 0;
  std::vector<std::string> Calls;

  void StartGame() override { Calls.push_back("start"); }
  void UpdateFrame() override { ++Frames; }
  void RenderFrame() override { ++Draws; }
  void ShutdownGame() override { Calls.push_back("shutdown"); }
  SceneInput* CurrentScene() override { return HasScene ? this : nullptr; }
  void ClearCustomCursorSetting() override { Calls.push_back("cursor setting off"); }

  void OnTouchDown(float x, float y) override { Record("down", x, y); }
  void OnTouchMove(float x, float y) override { Record("move", x, y); }
  void OnTouchUp(float x, float y) override { Record("up", x, y); }
  void OnTouchCancel() override { Calls.push_back("cancel"); }
  void OnPause() override { Calls.push_back("pause"); }
  bool HasAnswered() const override { return Answered; }

 private:
  void Record(const char* what, float x, float y) {
    Calls.push_back(std::string(what) + " " + std::to_string(static_cast<int>(x)) + "," +
                    std::to_string(static_cast<int>(y)));
  }
};
