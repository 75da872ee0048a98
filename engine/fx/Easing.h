#pragma once

// The easing curves of spline effects: progress u in 0..1 mapped onto eased progress in 0..1.
enum EasingKind : int {
  EaseLinear = 0,
  // Starts slowly: u squared.
  EaseIn = 1,
  // Starts fast and slows down: 2u / (u + 1).
  EaseOut = 2,
  // Slow at both ends: a quadratic start joined at the middle to a hyperbolic end.
  EaseInOut = 3,
};

// Any value other than the named curves behaves as linear.
float ApplyEasing(int easing, float u);
