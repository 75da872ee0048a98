/*
 * Turns descriptor text into a SoundDescription, checking ranges, required keys and references
 * between blocks on the way. The presence of Tempo chooses between the sample path and the music
 * path; both read the keys of their own level first and then walk the child blocks, whose readers
 * add what they find to the description. A failure travels up as false with one line in error.
 * Order matters in music: tracks are checked against Beats, so the keys come before the blocks,
 * and instruments from included files are added before the piece's own, so names are compared
 * across both.
 */
#include "tools/soundbuild/SoundDescriptionReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/files/DescDocument.h"
#include "tools/soundbuild/DescriptionKeys.h"
#include "tools/soundbuild/PatternStep.h"
#include "tools/soundbuild/Sequencer.h"

namespace {

// Bounds single times such as Attack or Start, and also the length of a whole piece in
// ReadMusicKeys.
constexpr double LongestSeconds = 600;
constexpr NumberRange Seconds{0, LongestSeconds};
constexpr NumberRange Hertz{1, 20000};
// Lets CutoffEnd be 0, its mark for no sweep. Cutoff itself uses Hertz, which starts at 1, because
// the sweep divides by it.
constexpr NumberRange HertzOrNone{0, 20000};
constexpr NumberRange Share{0, 1};
constexpr NumberRange Pans{-1, 1};
constexpr NumberRange Decibels{-120, 24};
constexpr NumberRange Semitones{-96, 96};
constexpr NumberRange Ratios{0.01, 100};
constexpr NumberRange Cents{-1200, 1200};
constexpr NumberRange VibratoDepths{0, 12};
constexpr NumberRange VibratoRates{0, 100};
constexpr NumberRange Duties{0.01, 0.99};
// Must stay above zero, since the filter takes its damping as 1 / resonance: 0.1 gives 10 and 20
// gives 0.05.
constexpr NumberRange Resonances{0.1, 20};
constexpr NumberRange Legatos{0.05, 1};
constexpr NumberRange EchoDelays{0, 10};
constexpr NumberRange EchoFeedbacks{0, 0.95};  // below 1, so the repeats die away
constexpr NumberRange Tempos{1, 400};
constexpr NumberRange PieceBeats{0, 1e6};
constexpr NumberRange Seeds{0, std::numeric_limits<std::uint32_t>::max()};

const std::vector<std::pair<const char*, Wave>> WaveNames = {
    {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"square", Wave::Square},
    {"saw", Wave::Saw},   {"noise", Wave::Noise},
};
const std::vector<std::pair<const char*, FilterKind>> FilterNames = {
    {"none", FilterKind::None},
    {"lowpass", FilterKind::LowPass},
    {"highpass", FilterKind::HighPass},
    {"bandpass", FilterKind::BandPass},
};

// Reads the blocks of one level: each tag's reader is called with the body and its place.
class BlockVisitor {
 public:
  BlockVisitor(DescDocument& document, const std::string& place) : Document(document), Place(place) {}

  using BodyReader = std::function<bool(const DescDocument& body, const std::string& place)>;
  // Takes the blocks in document order and stops at the first unknown tag or failed reader. What
  // earlier readers stored stays stored, so callers must treat the result as unusable after false.
  bool Visit(const std::vector<std::pair<std::string, BodyReader>>& readers, std::string& error) {
    // Each tag is numbered by itself: an Instrument, a Track and another Instrument are reported
    // as Instrument 1, Track 1 and Instrument 2.
    std::vector<int> counts(readers.size(), 0);
    while (const TextPair* block = Document.NextBlock()) {
      std::size_t reader = 0;
      while (reader < readers.size() && "<" + readers[reader].first + ">" != block->First) ++reader;
      if (reader == readers.size()) {
        error = Place + ": " + block->First + ": is not a block here";
        return false;
      }
      DescDocument body(block->Second);
      std::string where = Place + ": " + readers[reader].first + " " + std::to_string(++counts[reader]);
      // The reader has set error itself, through the string its lambda captured, so nothing is
      // added here.
      if (!readers[reader].second(body, where)) return false;
    }
    return true;
  }

 private:
  // Both members are references, so the document and the place string must outlive the visitor.
  DescDocument& Document;
  const std::string& Place;
};

void ReadVoiceSound(DescriptionKeys& keys, VoiceSettings& voice) {
  keys.Choice("Wave", voice.Shape, WaveNames);
  keys.Number("Ratio", voice.Ratio, Ratios);
  keys.Number("Detune", voice.Detune, Cents);
  keys.Number("Attack", voice.Attack, Seconds);
  keys.Number("Decay", voice.Decay, Seconds);
  keys.Number("Sustain", voice.Sustain, Share);
  keys.Number("Release", voice.Release, Seconds);
  keys.Number("Gain", voice.Gain, Decibels);
  keys.Number("Pan", voice.Pan, Pans);
  keys.Number("Sweep", voice.Sweep, Semitones);
  keys.Number("SweepTime", voice.SweepTime, Seconds);
  keys.Number("Vibrato", voice.Vibrato, VibratoDepths);
  keys.Number("VibratoRate", voice.VibratoRate, VibratoRates);
  keys.Number("Duty", voice.Duty, Duties);
  keys.Choice("Filter", voice.Filter, FilterNames);
  keys.Number("Cutoff", voice.Cutoff, Hertz);
  keys.Number("CutoffEnd", voice.CutoffEnd, HertzOrNone);
  keys.Number("Resonance", voice.Resonance, Resonances);
}

// Reads what only a sample's voice may say. The pitch ends up in Frequencies as a list in any
// case, with one entry for a plain voice.
void ReadVoicePitchAndTiming(DescriptionKeys& keys, VoiceSettings& voice) {
  double frequency = 0;
  keys.Note("Note", frequency);
  keys.Number("Frequency", frequency, Hertz);
  std::vector<double> chord;
  keys.NoteList("Chord", chord);
  keys.Number("Strum", voice.Strum, Seconds);
  keys.Number("Start", voice.Start, Seconds);
  keys.Number("Length", voice.Length, Seconds);
  // After a bad value the checks below would judge defaults, so the first error stands alone.
  if (!keys.Ok()) return;
  int pitches = (frequency > 0 ? 1 : 0) + (chord.empty() ? 0 : 1);
  if (pitches > 1) return keys.Fail("Chord", "a voice takes one of Note, Frequency and Chord");
  // Noise may leave out its pitch. It then gets the single frequency 0, not an empty list, because
  // the synthesizer renders one note for each entry and would otherwise play nothing.
  voice.Frequencies = chord.empty() ? std::vector<double>{frequency} : chord;
  if (pitches == 0 && voice.Shape != Wave::Noise) return keys.Fail("Note", "is missing (or Frequency, or Chord)");
  // Length starts at 0, so a missing key and a written 0 are refused alike.
  if (voice.Length <= 0) keys.Fail("Length", "is missing");
}

bool ReadVoice(const DescDocument& body, const std::string& place, bool inInstrument, VoiceSettings& voice,
               std::string& error) {
  DescriptionKeys keys(body, place);
  ReadVoiceSound(keys, voice);
  // Inside an instrument these keys stay unread, so RejectUnread below turns down a Note or a
  // Start there as an unknown key. That check must therefore follow all the reads.
  if (!inInstrument) ReadVoicePitchAndTiming(keys, voice);
  keys.RejectUnread();
  if (keys.Ok() && !body.Blocks.empty()) keys.Fail(body.Blocks.front().First, "is not a block here");
  error = keys.FirstError();
  return keys.Ok();
}

// The <Voice> blocks of a sample or an instrument, of which there must be one at least.
bool ReadVoiceBlocks(DescDocument& document, const std::string& place, bool inInstrument,
                     std::vector<VoiceSettings>& voices, std::string& error) {
  BlockVisitor visitor(document, place);
  bool read = visitor.Visit({{"Voice",
                              [&](const DescDocument& body, const std::string& voicePlace) {
                                // The voice joins the list before it is read, so its reader can
                                // fill it in place. One that fails stays in the list, but the
                                // whole read fails with it.
                                voices.emplace_back();
                                return ReadVoice(body, voicePlace, inInstrument, voices.back(), error);
                              }}},
                            error);
  // Looks for missing voices only after a good visit, so that a more exact error is not
  // overwritten.
  if (read && voices.empty()) {
    error = place + ": <Voice>: " + (inInstrument ? "an instrument" : "a sound") + " needs one";
    return false;
  }
  return read;
}

bool ReadInstrument(const DescDocument& body, const std::string& place, SoundDescription& description,
                    std::string& error) {
  DescriptionKeys keys(body, place);
  Instrument instrument;
  keys.Word("Name", instrument.Name);
  keys.RejectUnread();
  if (keys.Ok() && instrument.Name.empty()) keys.Fail("Name", "is missing");
  // The list already holds the instruments of included files and of earlier blocks, so a piece
  // can't redefine an included name.
  for (const Instrument& known : description.Instruments) {
    if (keys.Ok() && known.Name == instrument.Name) keys.Fail("Name", instrument.Name + " is defined twice");
  }
  if (!keys.Ok()) {
    error = keys.FirstError();
    return false;
  }
  // Walking the blocks needs a document that can be changed, and body is const, so a copy is
  // walked.
  DescDocument blocks = body;
  if (!ReadVoiceBlocks(blocks, place, true, instrument.Voices, error)) return false;
  description.Instruments.push_back(instrument);
  return true;
}

void ReadPattern(DescriptionKeys& keys, Track& track) {
  std::vector<std::string> items;
  keys.Items("Notes", items);
  for (const std::string& item : items) {
    PatternStep step;
    if (!ParsePatternStep(item, step)) {
      return keys.Fail("Notes", "\"" + item + "\" is not a step such as A3:1, A3+C#4:2 or r:0.5");
    }
    track.Pattern.push_back(step);
  }
  // Catches both an absent key and an empty list. CheckPatternFillsThePiece relies on it, as it
  // divides by the sum of the steps.
  if (keys.Ok() && track.Pattern.empty()) keys.Fail("Notes", "is missing");
}

// The pattern must fit the piece a whole number of times. In a piece of 16 beats, steps lasting 4
// give 4 repeats and pass; steps lasting 3 give 5.33 and fail. The tolerance absorbs rounding when
// fractional beats are summed, and the test for less than 1 refuses a pattern so long that its
// ratio rounds to 0.
void CheckPatternFillsThePiece(DescriptionKeys& keys, const Track& track, double pieceBeats) {
  double beats = 0;
  for (const PatternStep& step : track.Pattern) beats += step.Beats;
  double repeats = pieceBeats / beats;
  if (std::abs(repeats - std::round(repeats)) > 1e-6 || std::round(repeats) < 1) {
    std::ostringstream problem;
    problem << "the steps last " << beats << " beats, which do not divide the piece's " << pieceBeats;
    keys.Fail("Notes", problem.str());
  }
}

bool ReadTrack(const DescDocument& body, const std::string& place, SoundDescription& description, std::string& error) {
  DescriptionKeys keys(body, place);
  Track track;
  keys.Word("Instrument", track.InstrumentName);
  keys.Number("Gain", track.Gain, Decibels);
  keys.Number("Pan", track.Pan, Pans);
  keys.Number("Legato", track.Legato, Legatos);
  keys.Number("Transpose", track.Transpose, Semitones);
  ReadPattern(keys, track);
  keys.RejectUnread();
  // Only the presence of the name is checked here, because the instrument may be defined further
  // down. CheckTrackInstruments looks it up once all blocks are read.
  if (keys.Ok() && track.InstrumentName.empty()) keys.Fail("Instrument", "is missing");
  if (keys.Ok()) CheckPatternFillsThePiece(keys, track, description.Beats);
  if (keys.Ok()) description.Tracks.push_back(track);
  error = keys.FirstError();
  return keys.Ok();
}

void ReadEchoAndSeed(DescriptionKeys& keys, SoundDescription& description) {
  // Numbers are read as doubles, which hold each 32-bit integer exactly, so a whole seed comes
  // through unchanged; the cast drops a fraction.
  double seed = description.Seed;
  keys.Number("Seed", seed, Seeds);
  description.Seed = static_cast<std::uint32_t>(seed);
  keys.Number("Echo", description.Echo.Delay, EchoDelays);
  keys.Number("EchoFeedback", description.Echo.Feedback, EchoFeedbacks);
  keys.Number("EchoMix", description.Echo.Mix, Share);
}

bool ReadSample(DescDocument& document, const std::string& place, SoundDescription& description, std::string& error) {
  DescriptionKeys keys(document, place);
  ReadEchoAndSeed(keys, description);
  // At this level Length caps the whole sample, while a voice's Length is the time it is held.
  keys.Number("Length", description.MaxLength, Seconds);
  keys.RejectUnread();
  if (!keys.Ok()) {
    error = keys.FirstError();
    return false;
  }
  return ReadVoiceBlocks(document, place, false, description.Voices, error);
}

// Accepts relative names without a backslash or two dots in a row: kit/drums passes, /drums and
// ../drums do not. The dots are looked for anywhere, so a..b is refused too.
bool IsSafeIncludeName(const std::string& name) {
  return !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

bool ReadIncludedInstruments(const std::vector<std::string>& names, const std::string& place,
                             const IncludeReader& readInclude, SoundDescription& description, std::string& error) {
  for (const std::string& name : names) {
    std::string text;
    // The name is tested first, so a refused one is not handed to readInclude. Both failures give
    // the same message.
    if (!IsSafeIncludeName(name) || !readInclude(name, text)) {
      error = place + ": Instruments: can't read \"" + name + "\" beside the description";
      return false;
    }
    DescDocument included(text);
    // Errors inside an included file are placed by that file's name, not by the piece's.
    BlockVisitor visitor(included, name);
    bool read = visitor.Visit({{"Instrument",
                                [&](const DescDocument& body, const std::string& where) {
                                  return ReadInstrument(body, where, description, error);
                                }}},
                              error);
    if (!read) return false;
    // Only Instrument blocks may stand in an included file. As a top-level Instruments key is
    // refused as well, includes can't nest.
    if (!included.Entries.empty()) {
      error = name + ": " + included.Entries.front().First + ": is not a key here";
      return false;
    }
  }
  return true;
}

bool ReadMusicKeys(DescDocument& document, const std::string& place, const IncludeReader& readInclude,
                   SoundDescription& description, std::string& error) {
  DescriptionKeys keys(document, place);
  ReadEchoAndSeed(keys, description);
  keys.Number("Tempo", description.Tempo, Tempos);
  keys.Number("Beats", description.Beats, PieceBeats);
  std::vector<std::string> includes;
  keys.Items("Instruments", includes);
  keys.RejectUnread();
  if (keys.Ok() && description.Beats <= 0) keys.Fail("Beats", "is missing");
  // Tempo and Beats can each be in range and still make too long a piece. At 120 beats a minute,
  // 1200 beats last 600 s and pass, while 1300 last 650 s and fail.
  if (keys.Ok() && PieceSeconds(description) > LongestSeconds) {
    std::ostringstream problem;
    problem << "the piece would last " << PieceSeconds(description) << " s, longer than " << LongestSeconds;
    keys.Fail("Beats", problem.str());
  }
  error = keys.FirstError();
  // The included files are opened only when the piece's own keys are good.
  return keys.Ok() && ReadIncludedInstruments(includes, place, readInclude, description, error);
}

bool CheckTrackInstruments(const SoundDescription& description, const std::string& place, std::string& error) {
  for (std::size_t i = 0; i < description.Tracks.size(); ++i) {
    bool known = false;
    for (const Instrument& instrument : description.Instruments) known |= instrument.Name == description.Tracks[i].InstrumentName;
    if (!known) {
      error = place + ": Track " + std::to_string(i + 1) + ": Instrument: no instrument is named " +
              description.Tracks[i].InstrumentName;
      return false;
    }
  }
  // With no tracks the loop above has nothing to refuse, so an empty piece is caught here.
  if (!description.Tracks.empty()) return true;
  error = place + ": <Track>: a piece needs one";
  return false;
}

bool ReadMusic(DescDocument& document, const std::string& place, const IncludeReader& readInclude,
               SoundDescription& description, std::string& error) {
  if (!ReadMusicKeys(document, place, readInclude, description, error)) return false;
  BlockVisitor visitor(document, place);
  bool read = visitor.Visit(
      {{"Instrument",
        [&](const DescDocument& body, const std::string& where) { return ReadInstrument(body, where, description, error); }},
       {"Track",
        [&](const DescDocument& body, const std::string& where) { return ReadTrack(body, where, description, error); }}},
      error);
  return read && CheckTrackInstruments(description, place, error);
}

}  // namespace

bool ReadSoundDescription(const std::string& text, const std::string& place, const IncludeReader& readInclude,
                          SoundDescription& description, std::string& error) {
  DescDocument document(text);
  // Filled in place of the caller's description, which stays as it was when reading fails.
  SoundDescription read;
  std::string tempo;
  // Read as text because only its presence matters here. A Tempo that is not a number still takes
  // the music path, where ReadMusicKeys checks its value.
  read.IsMusic = document.GetString("Tempo", tempo);
  bool ok = read.IsMusic ? ReadMusic(document, place, readInclude, read, error) : ReadSample(document, place, read, error);
  if (ok) description = read;
  return ok;
}
