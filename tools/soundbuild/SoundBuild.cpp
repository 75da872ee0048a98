/*
 * Turns a description file into an Ogg Vorbis file and, on request, a depfile. RunSoundBuild
 * checks the arguments and calls BuildSound, which reads, synthesizes, masters, encodes and writes
 * in that order and stops at the first step that reports failure. The encoding step measures its
 * own result by decoding it and may lower the buffer and try again. Errors travel up as one
 * string, which RunSoundBuild prints.
 */
#include "tools/soundbuild/SoundBuild.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tools/soundbuild/Loudness.h"
#include "tools/soundbuild/OggVorbisDecoder.h"
#include "tools/soundbuild/OggVorbisEncoder.h"
#include "tools/soundbuild/SoundDescriptionReader.h"
#include "tools/soundbuild/SoundSynthesizer.h"
#include "tools/soundbuild/VoiceRenderer.h"

namespace fs = std::filesystem;

namespace {

// The encoder's rounding can lift a peak a little; each retry lowers the level by what the peak
// overshot plus this margin.
constexpr int EncodeTries = 3;
// Without the margin, a retry would aim exactly at the limit, and a peak equal to it is refused.
constexpr double RetryMarginDecibels = 0.5;

bool ReadFile(const fs::path& path, std::string& text) {
  // Binary mode keeps the bytes as they are, with no line-end conversion.
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

bool WriteFileWhole(const fs::path& path, const std::string& bytes) {
  fs::path partial = path;
  // The temporary file sits beside its target, so the rename stays within one file system and
  // doesn't have to copy. The inner scope closes the file first, because Windows may refuse to
  // rename an open one.
  partial += ".part";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file << bytes;
    if (!file.flush()) return false;
  }
  std::error_code failure;
  fs::rename(partial, path, failure);
  if (failure) fs::remove(partial, failure);
  return !failure;
}

// A path as a depfile writes it: blanks, "#" and "$" escaped.
std::string DepfilePath(const std::string& path) {
  std::string escaped;
  for (char character : path) {
    if (character == ' ' || character == '#') escaped += '\\';
    escaped += character == '$' ? std::string("$$") : std::string(1, character);
  }
  return escaped;
}

// The result is one line such as "out.ogg: main.txt shared.txt".
std::string DependencyRule(const std::string& target, const std::vector<std::string>& sources) {
  std::string rule = DepfilePath(target) + ":";
  for (const std::string& source : sources) rule += " " + DepfilePath(source);
  return rule + "\n";
}

std::string FormatDecibels(double decibels) {
  std::ostringstream text;
  text.precision(2);
  text << std::fixed << decibels << " dBFS";
  return text.str();
}

void Scale(StereoBuffer& buffer, double decibels) {
  double gain = DecibelsToGain(decibels);
  for (double& sample : buffer.Left) sample *= gain;
  for (double& sample : buffer.Right) sample *= gain;
}

// The encoded file whose decoded peak stays below the limit, lowering the level where needed.
bool EncodeBelowPeakLimit(StereoBuffer& buffer, std::string& bytes, std::string& error) {
  // Declared outside the loop so that the refusal can name the peak of the last file encoded.
  double peak = 0;
  for (int attempt = 0; attempt < EncodeTries; ++attempt) {
    DecodedSound decoded;
    // Each try encodes the buffer itself, never the decoded samples, so coding losses don't build
    // up from one try to the next.
    if (!EncodeOggVorbis(buffer, bytes, error) || !DecodeOggVorbis(bytes, decoded, error)) return false;
    if (decoded.Samples.Frames() != buffer.Frames()) {
      error = "the encoded file decodes to another length";
      return false;
    }
    peak = GainToDecibels(PeakLevel(decoded.Samples));
    if (peak < WrittenPeakLimit) return true;
    // A decoded peak of -0.4 gives -1 + 0.4 - 0.5 = -1.1 dB, which aims the next try at -1.5. The
    // change stays in the buffer, so reductions add up over the tries.
    Scale(buffer, WrittenPeakLimit - peak - RetryMarginDecibels);
  }
  error = "refused: the encoded file would peak at " + FormatDecibels(peak);
  return false;
}

}  // namespace

bool BuildSound(const std::string& description, const std::string& output, const MasteringTargets& targets,
                std::vector<std::string>& included, std::string& error) {
  std::string text;
  if (!ReadFile(description, text)) {
    error = description + ": can't read the file";
    return false;
  }
  // Included names are resolved against the description's own folder, not the working directory.
  fs::path folder = fs::path(description).parent_path();
  included.clear();
  IncludeReader readInclude = [&folder, &included](const std::string& name, std::string& text) {
    // Recorded before the read, so an include that can't be opened is listed too.
    included.push_back((folder / name).string());
    return ReadFile(folder / name, text);
  };
  SoundDescription sound;
  if (!ReadSoundDescription(text, description, readInclude, sound, error)) return false;
  StereoBuffer buffer = SynthesizeSound(sound);
  if (buffer.Frames() == 0) {
    error = description + ": the sound is empty";
    return false;
  }
  // Levels have to be set before encoding, because the encoder clips everything beyond full scale.
  // The default ceiling of -2 leaves 1 dB for the encoder before the written limit of -1 is
  // reached.
  MasterSound(buffer, targets);
  std::string bytes;
  if (!EncodeBelowPeakLimit(buffer, bytes, error)) {
    // The encoding helpers don't know the description's name, so it is added here.
    error = description + ": " + error;
    return false;
  }
  if (WriteFileWhole(output, bytes)) return true;
  error = description + ": can't write " + output;
  return false;
}

int RunSoundBuild(const std::vector<std::string>& arguments, std::ostream& errors) {
  if (arguments.size() != 2 && arguments.size() != 3) {
    errors << "usage: glowstonetrek-sound <description> <output.ogg> [<depfile>]\n";
    return 1;
  }
  std::string error;
  std::vector<std::string> included;
  if (!BuildSound(arguments[0], arguments[1], MasteringTargets{}, included, error)) {
    errors << error << "\n";
    return 1;
  }
  // The depfile is optional and comes only after BuildSound has succeeded.
  if (arguments.size() == 2) return 0;
  // The description leads the list, so a change to it triggers a rebuild even when it includes
  // nothing.
  included.insert(included.begin(), arguments[0]);
  if (WriteFileWhole(arguments[2], DependencyRule(arguments[1], included))) return 0;
  errors << arguments[0] << ": can't write " << arguments[2] << "\n";
  return 1;
}
