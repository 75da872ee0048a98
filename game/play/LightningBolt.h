#pragma once

#include <array>

#include "engine/graphics/Color.h"
#include "engine/graphics/Point.h"

// A lightning bolt of a strike: a jagged line between two points, jagged anew every frame of its
// short life, drawn as a wide glow pass and a narrow white core. Points are pixels, times ms.
struct LightningBolt {
  static constexpr float LifeMs = 310.0f;
  static constexpr int MaxPoints = 64;

  float TimeLeft = LifeMs;
  Point From;
  Point To;
  // Half-widths of the two passes.
  float CoreWidth = 0.0f;
  float GlowWidth = 0.0f;
  Color CoreColor = Color::White;
  Color GlowColor = Color::White;
  // How far inner points may stray sideways from the straight line.
  float Amplitude = 0.0f;
  // 1 to MaxPoints; Points[0] is From and Points[PointCount - 1] is To.
  int PointCount = 1;
  std::array<Point, MaxPoints> Points{};
};

// One point per segment length of the distance, plus one, at most MaxPoints. A bolt that can't be
// cut into segments (no positive segment length, ends that are no numbers) gets one point and
// draws nothing.
int LightningPointCount(Point from, Point to, float segmentLength);

// New inner points: each on the straight line, moved sideways by up to the amplitude and jittered
// by up to 3 pixels either way on both axes.
void RegenerateLightningPoints(LightningBolt& bolt);

// The glow pass ("lightning.png", additive) and then the core pass ("lightning2.png", alpha), each
// a quad per segment straight through the renderer; a pass whose texture is missing is drawn
// untextured in its colour.
void DrawLightning(const LightningBolt& bolt);
