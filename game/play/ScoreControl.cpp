/*
 * Shows the score as separate digits that roll to their new values. Update notices a changed score
 * and queues one target digit per place, and later frames work through the queues one roll at a
 * time. Draw derives the digit in between from the elapsed roll time and changes nothing.
 */
#include "game/play/ScoreControl.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "game/GameServices.h"

namespace {

constexpr int DigitFont = 0;
constexpr int Base = 10;

// The digit of a place (0 the units) of a score.
int DigitAt(long long score, std::size_t place) {
  for (std::size_t i = 0; i < place; ++i) score /= Base;
  return static_cast<int>(score % Base);
}

void SelectDigitFont() {
  FontManagerPtr->SelectFont(DigitFont);
  FontManagerPtr->SetColor(Color::Black);
}

}  // namespace

// The digits start at the current score without rolling. Places beyond the score's length show 0.
ScoreControl::ScoreControl(const std::vector<Rect>& places) : DisplayedScore(CurrentLevel.Score) {
  for (std::size_t place = 0; place < places.size(); ++place) {
    ScoreDigit& digit = Digits.emplace_back();
    digit.Place = places[place];
    digit.Digit = DigitAt(std::max(DisplayedScore, 0), place);
  }
  ComputeScale();
}

void ScoreControl::ComputeScale() {
  SelectDigitFont();
  float scale = NoPlacesScale;
  // All digits share the smallest scale, so that they look alike in places of different width. The
  // digit font must be selected before it is measured.
  for (const ScoreDigit& digit : Digits) scale = std::min(scale, FontManagerPtr->ScaleToWidth(digit.Place.Width(), u"0"));
  for (ScoreDigit& digit : Digits) digit.Scale = scale;
}

void ScoreControl::SetPlaces(const std::vector<Rect>& places) {
  // The number of digits stays as constructed and running rolls go on; surplus places are ignored.
  for (std::size_t place = 0; place < Digits.size() && place < places.size(); ++place) Digits[place].Place = places[place];
  ComputeScale();
}

void ScoreControl::Update() {
  int score = CurrentLevel.Score;
  if (score != DisplayedScore) {
    for (std::size_t place = 0; place < Digits.size(); ++place) {
      // Unchanged digits are queued too, which keeps all queues equally long and the places in
      // step with each other.
      Digits[place].Pending.push_back(DigitAt(std::max(score, 0), place));
    }
    DisplayedScore = score;
  }
  for (ScoreDigit& digit : Digits) {
    if (digit.Pending.empty()) continue;
    digit.RollTime += FrameDeltaMs;
    if (digit.RollTime < RollMs) continue;
    // Time beyond the roll is dropped, so a digit finishes at most one roll per frame.
    digit.RollTime = 0;
    digit.Digit = digit.Pending.front();
    digit.Pending.pop_front();
  }
}

void ScoreControl::Draw() {
  SelectDigitFont();
  for (const ScoreDigit& digit : Digits) DrawDigit(digit);
}

int ScoreControl::ShownDigit(const ScoreDigit& digit) {
  if (digit.Pending.empty() || digit.Pending.front() == digit.Digit) return digit.Digit;
  int next = digit.Pending.front();
  // Digits roll upwards only, past 9 to 0: from 8 to 3 is 3 + 10 - 8 = 5 steps, and halfway
  // through 2 steps are done, showing 0. Equal digits returned above, or they would make a full
  // turn.
  int distance = (digit.Digit < next ? next : next + Base) - digit.Digit;
  int steps = static_cast<int>(static_cast<float>(distance) * digit.RollTime / RollMs);
  return (digit.Digit + steps) % Base;
}

void ScoreControl::DrawDigit(const ScoreDigit& digit) {
  std::u16string text(1, static_cast<char16_t>(u'0' + ShownDigit(digit)));
  FontManagerPtr->DrawText(digit.Scale, text, digit.Place.Center(), true, true);
}
