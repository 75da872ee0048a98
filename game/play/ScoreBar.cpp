/*
 * Turns the level's score and goal into a position on the bar and draws the bar, its end cap and
 * the stars there. Scores are first made shares of the gold score and then points between the
 * bar's two ends, so the fill and the stars use the same scale.
 */
#include "game/play/ScoreBar.h"

#include <algorithm>
#include <string>

#include "engine/fx/PointLerp.h"
#include "game/GameServices.h"
#include "game/field/Field.h"
#include "game/play/HudLayout.h"

namespace {

constexpr const char* Mount = "scp_mount";
constexpr const char* Bar = "scp_green";
constexpr const char* EmptyEnd = "scp_edge1";
constexpr const char* FullEnd = "scp_edge2";
constexpr const char* Stick = "scp_stick1";
constexpr const char* FirstStar = "star1";

Point Minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }

}  // namespace

float ScoreBarShare(long long score) {
  int gold = CurrentLevel.GoldScore;
  // Avoids dividing by zero; every score then counts as full. Otherwise the share is clamped:
  // 12000 of 10000 gives 1.
  if (gold <= 0) return 1.0f;
  return std::clamp(static_cast<float>(score) / static_cast<float>(gold), 0.0f, 1.0f);
}

float ScoreBarFill() {
  float fill = ScoreBarShare(CurrentLevel.Score);
  if (CurrentLevel.Mode != ScoreGoal && CurrentField) {
    // With gold at 10000, one star at 4000, the goal half reached and a score of 1000, the fill is
    // the larger of 0.1 and 0.4 * 0.5, so 0.2.
    fill = std::max(fill, ScoreBarShare(CurrentLevel.CompleteScore) * CurrentLevel.GoalProgress(CurrentField->Grid));
  }
  return std::min(fill, 1.0f);
}

void DrawScoreBar(HudLayout& layout, std::array<Point, 3>& starPositions) {
  layout.Draw(Mount);
  Point empty = layout.CentreOf(EmptyEnd);
  Point full = layout.CentreOf(FullEnd);
  Point marker = LerpPoint(empty, full, ScoreBarFill());
  layout.DrawFilledTo(Bar, marker.x);
  layout.DrawCentredAt(EmptyEnd, marker);
  const Point points[] = {LerpPoint(empty, full, ScoreBarShare(CurrentLevel.CompleteScore)),
                          LerpPoint(empty, full, ScoreBarShare(CurrentLevel.SilverScore)), full};
  // The layout places one stick and the first star relative to the empty end; these offsets are
  // reused at each star's point. The third star stands at the full end and gets no stick.
  Point stickOffset = Minus(layout.CentreOf(Stick), empty);
  Point starOffset = Minus(layout.CentreOf(FirstStar), empty);
  for (int star = 0; star < 3; ++star) {
    if (star < 2) layout.DrawCentredAt(Stick, points[star] + stickOffset);
    starPositions[star] = points[star] + starOffset;
    layout.DrawCentredAt("star" + std::to_string(star + 1), starPositions[star]);
  }
}
