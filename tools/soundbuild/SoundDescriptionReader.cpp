#include "tools/soundbuild/SoundDescriptionReader.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "engine/files/DescDocument.h"
#include "tools/soundbuild/DescriptionKeys.h"
#include "tools/soundbuild/PatternStep.h"
#include "tools/soundbuild/Sequencer.h"

namespace {

constexpr double Huge = 1e6;
constexpr double LongestSeconds = 600;
constexpr double HighestHertz = 20000;
constexpr double LowestHertz = 1;
constexpr double MaxEchoFeedback = 0.95;
constexpr double MaxSemitones = 96;
constexpr double MaxGain = 24;
constexpr double MinResonance = 0.1;
constexpr double MaxResonance = 20;
constexpr double LongestTempo = 400;
constexpr double MaxSeed = std::numeric_limits<std::uint32_t>::max();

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
  bool Visit(const std::vector<std::pair<std::string, BodyReader>>& readers, std::string& error) {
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
      if (!readers[reader].second(body, where)) return false;
    }
    return true;
  }

 private:
  DescDocument& Document;
  const std::string& Place;
};

void ReadVoiceSound(DescriptionKeys& keys, VoiceSettings& voice) {
  keys.Choice("Wave", voice.Shape, WaveNames);
  keys.Number("Ratio", voice.Ratio, 0.01, 100);
  keys.Number("Detune", voice.Detune, -1200, 1200);
  keys.Number("Attack", voice.Attack, 0, LongestSeconds);
  keys.Number("Decay", voice.Decay, 0, LongestSeconds);
  keys.Number("Sustain", voice.Sustain, 0, 1);
  keys.Number("Release", voice.Release, 0, LongestSeconds);
  keys.Number("Gain", voice.Gain, -Huge, MaxGain);
  keys.Number("Pan", voice.Pan, -1, 1);
  keys.Number("Sweep", voice.Sweep, -MaxSemitones, MaxSemitones);
  keys.Number("SweepTime", voice.SweepTime, 0, LongestSeconds);
  keys.Number("Vibrato", voice.Vibrato, 0, 12);
  keys.Number("VibratoRate", voice.VibratoRate, 0, 100);
  keys.Number("Duty", voice.Duty, 0.01, 0.99);
  keys.Choice("Filter", voice.Filter, FilterNames);
  keys.Number("Cutoff", voice.Cutoff, LowestHertz, HighestHertz);
  keys.Number("CutoffEnd", voice.CutoffEnd, 0, HighestHertz);
  keys.Number("Resonance", voice.Resonance, MinResonance, MaxResonance);
}

void ReadVoicePitchAndTiming(DescriptionKeys& keys, VoiceSettings& voice) {
  double frequency = 0;
  keys.Note("Note", frequency);
  keys.Number("Frequency", frequency, LowestHertz, HighestHertz);
  std::vector<double> chord;
  keys.NoteList("Chord", chord);
  keys.Number("Strum", voice.Strum, 0, LongestSeconds);
  keys.Number("Start", voice.Start, 0, LongestSeconds);
  keys.Number("Length", voice.Length, 0, LongestSeconds);
  if (!keys.Ok()) return;
  int pitches = (frequency > 0 ? 1 : 0) + (chord.empty() ? 0 : 1);
  if (pitches > 1) return keys.Fail("Chord", "a voice takes one of Note, Frequency and Chord");
  voice.Frequencies = chord.empty() ? std::vector<double>{frequency} : chord;
  if (pitches == 0 && voice.Shape != Wave::Noise) return keys.Fail("Note", "is missing (or Frequency, or Chord)");
  if (voice.Length <= 0) keys.Fail("Length", "is missing");
}

bool ReadVoice(const DescDocument& body, const std::string& place, bool inInstrument, VoiceSettings& voice,
               std::string& error) {
  DescriptionKeys keys(body, place);
  ReadVoiceSound(keys, voice);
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
                                voices.emplace_back();
                                return ReadVoice(body, voicePlace, inInstrument, voices.back(), error);
                              }}},
                            error);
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
  for (const Instrument& known : description.Instruments) {
    if (keys.Ok() && known.Name == instrument.Name) keys.Fail("Name", instrument.Name + " is defined twice");
  }
  if (!keys.Ok()) {
    error = keys.FirstError();
    return false;
  }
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
  if (keys.Ok() && track.Pattern.empty()) keys.Fail("Notes", "is missing");
}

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
  keys.Number("Gain", track.Gain, -Huge, MaxGain);
  keys.Number("Pan", track.Pan, -1, 1);
  keys.Number("Legato", track.Legato, 0.05, 1);
  keys.Number("Transpose", track.Transpose, -MaxSemitones, MaxSemitones);
  ReadPattern(keys, track);
  keys.RejectUnread();
  if (keys.Ok() && track.InstrumentName.empty()) keys.Fail("Instrument", "is missing");
  if (keys.Ok()) CheckPatternFillsThePiece(keys, track, description.Beats);
  if (keys.Ok()) description.Tracks.push_back(track);
  error = keys.FirstError();
  return keys.Ok();
}

void ReadEchoAndSeed(DescriptionKeys& keys, SoundDescription& description) {
  double seed = description.Seed;
  keys.Number("Seed", seed, 0, MaxSeed);
  description.Seed = static_cast<std::uint32_t>(seed);
  keys.Number("Echo", description.Echo.Delay, 0, 10);
  keys.Number("EchoFeedback", description.Echo.Feedback, 0, MaxEchoFeedback);
  keys.Number("EchoMix", description.Echo.Mix, 0, 1);
}

bool ReadSample(DescDocument& document, const std::string& place, SoundDescription& description, std::string& error) {
  DescriptionKeys keys(document, place);
  ReadEchoAndSeed(keys, description);
  keys.Number("Length", description.MaxLength, 0, LongestSeconds);
  keys.RejectUnread();
  if (!keys.Ok()) {
    error = keys.FirstError();
    return false;
  }
  return ReadVoiceBlocks(document, place, false, description.Voices, error);
}

bool IsSafeIncludeName(const std::string& name) {
  return !name.empty() && name.front() != '/' && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

bool ReadIncludedInstruments(const std::vector<std::string>& names, const std::string& place,
                             const IncludeReader& readInclude, SoundDescription& description, std::string& error) {
  for (const std::string& name : names) {
    std::string text;
    if (!IsSafeIncludeName(name) || !readInclude(name, text)) {
      error = place + ": Instruments: can't read \"" + name + "\" beside the description";
      return false;
    }
    DescDocument included(text);
    BlockVisitor visitor(included, name);
    bool read = visitor.Visit({{"Instrument",
                                [&](const DescDocument& body, const std::string& where) {
                                  return ReadInstrument(body, where, description, error);
                                }}},
                              error);
    if (!read) return false;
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
  keys.Number("Tempo", description.Tempo, 1, LongestTempo);
  keys.Number("Beats", description.Beats, 0, Huge);
  std::vector<std::string> includes;
  keys.Items("Instruments", includes);
  keys.RejectUnread();
  if (keys.Ok() && description.Beats <= 0) keys.Fail("Beats", "is missing");
  if (keys.Ok() && PieceSeconds(description) > LongestSeconds) {
    std::ostringstream problem;
    problem << "the piece would last " << PieceSeconds(description) << " s, longer than " << LongestSeconds;
    keys.Fail("Beats", problem.str());
  }
  error = keys.FirstError();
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
  SoundDescription read;
  std::string tempo;
  read.IsMusic = document.GetString("Tempo", tempo);
  bool ok = read.IsMusic ? ReadMusic(document, place, readInclude, read, error) : ReadSample(document, place, read, error);
  if (ok) description = read;
  return ok;
}
