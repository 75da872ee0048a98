/*
 * Splits a pattern item at its last ":" into a chord and a duration and parses each half. Both
 * fill a local step that is copied out only when both succeed, so a chord that fails halfway
 * leaves the caller's step alone.
 */
#include "tools/soundbuild/PatternStep.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "tools/soundbuild/NoteName.h"

namespace {

constexpr char RestMark[] = "r";
constexpr char ChordJoin = '+';
constexpr char BeatsMark = ':';

bool ParseBeats(const std::string& text, double& beats) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod sets errno only on failure, so an old error has to be cleared first.
  errno = 0;
  beats = std::strtod(text.c_str(), &end);
  // The end check rejects trailing text such as "1x"; isfinite is needed because strtod also
  // accepts "inf" and "nan".
  return errno == 0 && end == text.c_str() + text.size() && std::isfinite(beats) && beats > 0;
}

bool ParseChord(const std::string& text, std::vector<double>& frequencies) {
  // A rest succeeds with no frequencies and still keeps its beats.
  if (text == RestMark) return true;
  std::size_t start = 0;
  while (true) {
    std::size_t join = text.find(ChordJoin, start);
    double frequency = 0;
    // Without a further "+", the length runs past the end and substr stops at the end of the text.
    // A doubled "+" gives an empty name, which is refused.
    if (!ParseNoteName(text.substr(start, join - start), frequency)) return false;
    frequencies.push_back(frequency);
    if (join == std::string::npos) return true;
    start = join + 1;
  }
}

}  // namespace

bool ParsePatternStep(const std::string& item, PatternStep& step) {
  std::size_t mark = item.rfind(BeatsMark);
  if (mark == std::string::npos) return false;
  PatternStep parsed;
  if (!ParseBeats(item.substr(mark + 1), parsed.Beats) || !ParseChord(item.substr(0, mark), parsed.Frequencies)) {
    return false;
  }
  step = parsed;
  return true;
}
