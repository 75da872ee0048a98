/*
 * Carries a colour as four floats, starting as opaque white and compared exactly.
 */
#pragma once

// Red, green, blue and alpha, each 0 to 1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  bool operator==(const Color&) const = default;

  static const Color White;
  static const Color Black;
  static const Color Green;
  static const Color Grey;
  static const Color Yellow;
  static const Color Red;
};

// Defined out here because Color is incomplete inside its own body; inline allows repeated
// inclusion.
inline const Color Color::White{1, 1, 1, 1};
inline const Color Color::Black{0, 0, 0, 1};
inline const Color Color::Green{0, 1, 0, 1};
inline const Color Color::Grey{0.5f, 0.5f, 0.5f, 1};
inline const Color Color::Yellow{1, 1, 0, 1};
inline const Color Color::Red{1, 0, 0, 1};
