#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/sound/SoundHostImpl.h"

// A back end that plays nothing and keeps what it was asked: the bytes loaded, the samples
// played, the music started. A channel stays active until it is stopped or the test finishes it.
class SoundHostImpl_Recording : public SoundHostImpl {
 public:
  struct Volumes {
    int Music = -1;
    int Sample = -1;
    int Stream = -1;
  };
  struct LoadedSound {
    int Handle = 0;
    std::string Bytes;
    bool IsModule = false;
    bool Freed = false;
  };
  struct SamplePlay {
    int Sample = 0;
    bool Loop = false;
    int Channel = NoHandle;
  };

  // Set-up by the test.
  bool FailLoads = false;
  bool FailPlays = false;
  // Ends a playback as if the sample had played out.
  void FinishChannel(int channel) { ActiveChannels.erase(channel); }

  // What the back end was asked for.
  bool Initialised = false;
  Volumes LastVolumes;
  bool OutputPaused = false;
  std::vector<LoadedSound> Samples;
  std::vector<SamplePlay> SamplePlays;
  std::vector<int> StoppedChannels;
  std::vector<LoadedSound> Musics;
  // Every start of a music from its beginning, in order.
  std::vector<int> MusicStarts;
  int PlayingMusic = NoHandle;

  // The bytes of each sample played, in order of the plays.
  std::vector<std::string> PlayedSampleBytes() const;
  // The bytes of the music playing; empty when none plays.
  std::string PlayingMusicBytes() const;
  // The bytes of each music start, in order.
  std::vector<std::string> MusicStartBytes() const;

  void Init() override { Initialised = true; }
  void SetVolumes(int music, int sample, int stream) override { LastVolumes = {music, sample, stream}; }
  void Pause() override { OutputPaused = true; }
  void Resume() override { OutputPaused = false; }
  int LoadSample(const unsigned char* bytes, std::size_t size) override;
  void FreeSample(int sample) override;
  int PlaySample(int sample, bool loop) override;
  bool IsChannelActive(int channel) override { return ActiveChannels.count(channel) != 0; }
  void PauseChannel(int, bool) override {}
  void StopChannel(int channel) override;
  int LoadMusic(const unsigned char* bytes, std::size_t size, bool isModule) override;
  void FreeMusic(int music) override;
  bool PlayMusic(int music, int extra) override;
  void StopMusic(int music) override;

 private:
  int Load(std::vector<LoadedSound>& into, const unsigned char* bytes, std::size_t size, bool isModule);
  static const LoadedSound* Find(const std::vector<LoadedSound>& in, int handle);
  static void MarkFreed(std::vector<LoadedSound>& in, int handle);

  std::set<int> ActiveChannels;
  int NextHandle = 1;
};
