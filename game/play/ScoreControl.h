#pragma once

#include <deque>
#include <vector>

#include "engine/graphics/Rect.h"
#include "engine/gui/GUIElement.h"

// The level's score as a row of digits, each rolling upward to its new value, one step per
// RollMs for every change of the score; quick changes queue up. It takes no touch.
class ScoreControl : public GUIElement {
 public:
  static constexpr float RollMs = 900.0f;
  // The scale of a control without digit places.
  static constexpr float NoPlacesScale = 10000.0f;

  struct ScoreDigit {
    Rect Place;
    float Scale = 1.0f;
    float RollTime = 0.0f;  // ms into the current step
    int Digit = 0;
    // The digits still to roll to, the next first.
    std::deque<int> Pending;
  };

  // One digit place per rectangle, units first, showing the level's score at once.
  explicit ScoreControl(const std::vector<Rect>& places);

  void Update() override;
  void Draw() override;

  // Every place gets the scale at which a "0" fills the narrowest place.
  void ComputeScale();
  // New places (after a change of screen size), keeping the digits.
  void SetPlaces(const std::vector<Rect>& places);
  // The digit a place shows now: during a step it counts upward from the current digit to the
  // next, through 9 and 0 when the next is smaller.
  static int ShownDigit(const ScoreDigit& digit);

  int DisplayedScore = 0;
  std::vector<ScoreDigit> Digits;

 private:
  void DrawDigit(const ScoreDigit& digit);
};
