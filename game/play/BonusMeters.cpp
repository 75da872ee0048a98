#include "game/play/BonusMeters.h"

#include <cmath>
#include <string>

#include "engine/fx/PointLerp.h"
#include "game/GameServices.h"
#include "game/play/HudLayout.h"

namespace {

// A share this small shows no bar.
constexpr float EmptyShare = 0.01f;
// Around the moment the meter is full it glows fully for this share of the animation on each side.
constexpr float FullGlowShare = 0.05f;

struct MeterControls {
  const char* Icon;
  // The groove the bar fills, drawn also while the meter is empty.
  const char* Track;
  const char* Bar;
  const char* EmptyEnd;
  const char* FullEnd;
  const char* Glow;
  const char* SecondGlow;
};

constexpr MeterControls WildcardMeter{"bonus_wildcard", "bp_track", "bp", "bp_edge1", "bp_edge2", "bp_glow1",
                                      "bp_glow2"};
constexpr MeterControls FireballMeter{"bonus_bomb", "bp_bomb_track", "bp_bomb", "bp_bomb_edge1", "bp_bomb_edge2",
                                      "bp_bomb_glow1", "bp_bomb_glow2"};

// The part of a count towards the next step; 0 for a step that cannot divide.
float StepShare(long long count, long long step) {
  if (step <= 0) return 0.0f;
  return static_cast<float>(count % step) / static_cast<float>(step);
}

void DrawGlow(HudLayout& layout, const char* name, float alpha) {
  layout.DrawCentredAt(name, layout.CentreOf(name), {1, 1, 1, alpha});
}

void DrawBonusMeter(HudLayout& layout, const MeterControls& meter, float share, const MeterAnimation& animation) {
  layout.Draw(meter.Icon);
  layout.Draw(meter.Track);
  float shown = ShownMeterShare(share, animation);
  if (shown <= EmptyShare) return;
  Point marker = LerpPoint(layout.CentreOf(meter.EmptyEnd), layout.CentreOf(meter.FullEnd), shown);
  layout.DrawFilledTo(meter.Bar, marker.x);
  layout.DrawCentredAt(meter.EmptyEnd, marker);
  if (animation.TimeLeft > 0 && animation.To >= 1) {
    float alpha = MeterGlowAlpha(animation);
    DrawGlow(layout, meter.Glow, alpha);
    DrawGlow(layout, meter.SecondGlow, alpha);
  }
}

}  // namespace

float ShownMeterShare(float share, const MeterAnimation& animation) {
  if (animation.TimeLeft <= 0) return share;
  float e = animation.Duration > 0
                ? animation.To + (animation.From - animation.To) * animation.TimeLeft / animation.Duration
                : animation.From;
  if (e <= 1) return e;
  // Past full the meter falls back to what the earned bonus left over.
  if (animation.To <= 1) return 1;
  return 1 - (2 - animation.To) * (e - 1) / (animation.To - 1);
}

float MeterGlowAlpha(const MeterAnimation& animation) {
  float rise = animation.To - animation.From;
  if (animation.To < 1 || rise <= 0 || animation.Duration <= 0) return 0.0f;
  float t = animation.Duration - animation.TimeLeft;
  float full = (1 - animation.From) * animation.Duration / rise;
  if (std::fabs(t - full) <= FullGlowShare * animation.Duration) return 1.0f;
  if (t < full) return full > 0 ? t / full : 1.0f;
  float after = animation.Duration - full;
  return after > 0 ? 1 - (t - full) / after : 0.0f;
}

void DrawBonusMeters(HudLayout& layout, const MeterAnimation& wildcard, const MeterAnimation& fireball) {
  if (!CurrentLevel.ModeHasRefill()) return;
  const GameplaySettingsTable& settings = GameplaySettings;
  if (settings.EarnsWildcards()) {
    DrawBonusMeter(layout, WildcardMeter, StepShare(CurrentLevel.Score, settings.WildcardScoreStep()), wildcard);
  }
  if (settings.EarnsFireballs()) {
    DrawBonusMeter(layout, FireballMeter, StepShare(CurrentLevel.BombMeter, settings.TilesPerBombValue()), fireball);
  }
}
