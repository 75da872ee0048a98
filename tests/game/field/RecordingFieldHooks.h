/*
 * Lets tests watch the field's effects, sounds and scene calls without drawing or playing
 * anything. The field reaches the recorders through the global hook pointers, and most calls
 * simply become a line in Events. Bonus flights go further: a spawn call stores a flight, Advance
 * counts it down, and its landing calls back into the field. Nothing here moves time by itself, so
 * whoever holds the effects recorder has to call Advance for flights to land.
 */
#pragma once

#include <string>
#include <vector>

#include "game/GameServices.h"
#include "game/field/Field.h"

// Doubles for the seams the field shows, plays and reports through. Each installs itself for its
// lifetime and keeps what it was told as plain lines a test can compare; the effects double also
// flies its bonus flights and lands them on CurrentField when their delay and time have run out.
class RecordingFieldEffects : public FieldEffects {
 public:
  // DelayMs runs down first, and TimeLeftMs starts only after it.
  struct Flight {
    Cell Target;
    int Kind;
    float DelayMs;
    float TimeLeftMs;
  };

  RecordingFieldEffects() { GameFieldEffects = this; }
  // Puts back the pointer found at construction, so recorders of one kind that overlap must be
  // destroyed in the reverse order of their making.
  ~RecordingFieldEffects() override { GameFieldEffects = Previous; }

  void SpawnLightning(const LightningRequest& bolt) override {
    Bolts.push_back(bolt);
    // The line names only the tint; the full request, with its ends and sizes, is kept in Bolts.
    Events.push_back("bolt tint " + std::to_string(bolt.TintChipKind));
  }
  void SpawnScoreText(const std::u16string& text, Point position) override {
    ScoreTexts.push_back(text);
    // The position is cut to whole numbers, so 39.9 is written as 39 and the expected lines need
    // no fractions.
    Events.push_back("score text at " + std::to_string(static_cast<int>(position.x)) + "," +
                     std::to_string(static_cast<int>(position.y)));
  }
  void SpawnChipBlink(Point, int chipKind) override { Events.push_back("blink " + std::to_string(chipKind)); }
  // This call brings no duration, so the fixed LightningFlightMs is used, with no delay.
  void SpawnLightningBonusFX(Field&, Cell target, int kind, Point) override { Launch(target, kind, 0.0f, LightningFlightMs); }
  void SpawnFireballBonusFX(Field&, Cell target, int kind, float durationMs, float delayMs) override {
    Launch(target, kind, delayMs, durationMs);
  }
  void SpawnWildcardBonusFX(Field&, Cell target, float durationMs, float delayMs) override {
    // The call names no kind, so WildcardSlot is recorded and later handed to LandBonus.
    Launch(target, WildcardSlot, delayMs, durationMs);
  }
  // A flight still waiting out its delay counts as in flight.
  bool HasBonusFXInFlight(const Field&) override { return !Flights.empty(); }
  void CollectBonusFXTargets(const Field&, std::vector<Cell>& targets) override {
    // The caller's list is emptied first, so it holds just the current targets; two flights to one
    // cell give that cell twice.
    targets.clear();
    for (const Flight& flight : Flights) targets.push_back(flight.Target);
  }
  void SpawnTutorialPointer(const std::vector<Point>& path, bool buttonPointer) override {
    Events.push_back(std::string(buttonPointer ? "button" : "cell") + " pointer of " + std::to_string(path.size()));
  }
  void RemoveTutorialPointers() override { Events.push_back("pointers removed"); }
  void IntroAnimation(const Field&) override { Events.push_back("intro"); }
  void ShuffleAnimation(const Field&) override { Events.push_back("shuffle animation"); }
  void ChipsFlyOut(const Field&) override { Events.push_back("fly out"); }

  // Flights move on by a frame; those done land in launch order.
  void Advance(float deltaMs) {
    // The finished flights are taken out before any of them lands. LandBonus runs field code, and
    // a new launch from there would add to Flights and break the iterator of the loop.
    std::vector<Flight> landing;
    for (auto flight = Flights.begin(); flight != Flights.end();) {
      // A frame counts against the delay or the flight, not both, and the rest is not carried
      // over. With a delay of 10 ms, a flight of 20 ms and frames of 16 ms, the first frame ends
      // the delay and the third lands the bonus.
      if (flight->DelayMs > 0.0f) {
        flight->DelayMs -= deltaMs;
      } else {
        flight->TimeLeftMs -= deltaMs;
      }
      if (flight->DelayMs <= 0.0f && flight->TimeLeftMs <= 0.0f) {
        landing.push_back(*flight);
        flight = Flights.erase(flight);
      } else {
        ++flight;
      }
    }
    for (const Flight& flight : landing) {
      // Without a current field the flight is simply dropped.
      if (CurrentField) CurrentField->LandBonus(flight.Target, flight.Kind);
    }
  }

  static constexpr float LightningFlightMs = 550.0f;
  std::vector<std::string> Events;
  std::vector<LightningRequest> Bolts;
  std::vector<std::u16string> ScoreTexts;
  std::vector<Flight> Flights;
  // Keeps flights after they have landed, with the delay and duration they started with, as
  // Advance changes only the entries in Flights.
  std::vector<Flight> Launched;

 private:
  void Launch(Cell target, int kind, float delayMs, float durationMs) {
    Flights.push_back({target, kind, delayMs, durationMs});
    Launched.push_back(Flights.back());
    Events.push_back("flight " + std::to_string(kind) + " to " + std::to_string(target.Row) + "," +
                     std::to_string(target.Column));
  }
  // This initializer runs before the constructor's body, so it still sees the earlier hook and not
  // this object.
  FieldEffects* Previous = GameFieldEffects;
};

class RecordingFieldAssets : public FieldAssets {
 public:
  RecordingFieldAssets() { GameFieldAssets = this; }
  ~RecordingFieldAssets() override { GameFieldAssets = Previous; }

  void PlayTileSelectSound() override { Events.push_back("select sound"); }
  void PlayTilesMatchSound() override { Events.push_back("match sound"); }
  void PlayWowSound() override { Events.push_back("wow sound"); }
  void PlayMusicCue(int cue) override { Events.push_back("music " + std::to_string(cue)); }

  std::vector<std::string> Events;

 private:
  FieldAssets* Previous = GameFieldAssets;
};

class RecordingFieldScene : public FieldScene {
 public:
  RecordingFieldScene() { GameFieldScene = this; }
  ~RecordingFieldScene() override { GameFieldScene = Previous; }

  void SetWildcardMeter(const MeterAnimation& meter) override { WildcardMeters.push_back(meter); }
  void SetFireballMeter(const MeterAnimation& meter) override { FireballMeters.push_back(meter); }
  void ResetFireballButton(int keep) override { Events.push_back("fireball button " + std::to_string(keep)); }
  void LogSpending(int eventCode, int value, int price) override {
    Events.push_back("event " + std::to_string(eventCode) + " " + std::to_string(value) + " " + std::to_string(price));
  }

  // Meter calls are kept as whole values rather than lines, so a test can look at their fields.
  std::vector<MeterAnimation> WildcardMeters;
  std::vector<MeterAnimation> FireballMeters;
  std::vector<std::string> Events;

 private:
  FieldScene* Previous = GameFieldScene;
};
