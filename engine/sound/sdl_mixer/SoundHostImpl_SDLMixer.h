#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/sound/SoundHostImpl.h"

class PeakLimiter;
struct Mix_Chunk;

// The sound back end on SDL2_mixer: samples on mixer channels, streams as SDL_mixer music and
// tracker modules decoded by libopenmpt into SDL_mixer's music hook, so one music plays at a
// time; the mix is limited under full scale. Without a sound device it is ready all the same and
// every load fails.
class SoundHostImpl_SDLMixer : public SoundHostImpl {
 public:
  // What the decoded samples may take together, unless more of them are playing at once. A level
  // plays some 5.5 to 6 MB of them, so its sounds stay decoded while it plays, and the memory
  // they take stays the same from level to level instead of growing with every sound a session
  // has ever played (some 19 MB of them).
  static constexpr std::size_t DecodedSoundBudgetBytes = 6 << 20;

  explicit SoundHostImpl_SDLMixer(std::size_t decodedSoundBudget = DecodedSoundBudgetBytes);
  // Frees everything it loaded and closes the device.
  ~SoundHostImpl_SDLMixer() override;
  SoundHostImpl_SDLMixer(const SoundHostImpl_SDLMixer&) = delete;
  SoundHostImpl_SDLMixer& operator=(const SoundHostImpl_SDLMixer&) = delete;

  void Init() override;
  void SetVolumes(int music, int sample, int stream) override;
  void Pause() override;
  void Resume() override;
  int LoadSample(const unsigned char* bytes, std::size_t size) override;
  void FreeSample(int sample) override;
  int PlaySample(int sample, bool loop) override;
  bool IsChannelActive(int channel) override;
  void PauseChannel(int channel, bool pause) override;
  void StopChannel(int channel) override;
  int LoadMusic(const unsigned char* bytes, std::size_t size, bool isModule) override;
  void FreeMusic(int music) override;
  bool PlayMusic(int music, int extra) override;
  void StopMusic(int music) override;

  // The bytes the decoded samples take now.
  std::size_t DecodedSoundBytes() const { return DecodedBytes; }

 private:
  struct Sample;
  struct Music;
  // A playback asked for while the output is paused waits unstarted (mixer channel -1) until the
  // output resumes: started and paused at once, the mixer could play a short sound out between the
  // two calls.
  struct Playback {
    int MixerChannel = NotStarted;
    int Sample = 0;
    bool PausedByCaller = false;
    bool Loop = false;
  };
  static constexpr int NotStarted = -1;
  struct ModuleOutput;

  void OpenDevice();
  // The playback of a channel handle that is still playing; forgets it once it has finished.
  Playback* FindPlaying(int channel);
  void Forget(int channel);
  // The sample's decoded sound, decoding it first where it has none.
  Mix_Chunk* Decoded(Sample& sample);
  // Lets the decoded sounds played longest ago and not playing go back to their files until the
  // decoded samples fit the budget again or only the kept one and those playing are left.
  void KeepDecodedSoundsWithinBudget(const Sample& kept);
  void LetDecodedSoundGo(Sample& sample);
  bool IsPlaying(Sample& sample);
  void ForgetEndedPlaybacks(Sample& sample);
  void MakeRoomForPlayback(Sample& sample);
  // Starts a waiting playback on a mixer channel; a playback that can't start is forgotten.
  void StartWaiting(int channel, Playback& playback);
  // The mixer channel now playing the sample, -1 when every channel is busy.
  int StartOnFreeMixerChannel(Sample& sample, bool loop);
  bool GrowMixerChannels();
  void StartModule(Music& music);
  bool StartStream(Music& music);
  void StopPlayingMusic();
  static void RenderModule(void* output, unsigned char* stream, int length);
  static void LimitOutput(void* limiter, unsigned char* stream, int length);

  bool Ready = false;
  bool AudioStarted = false;
  bool DeviceOpen = false;
  bool OutputPaused = false;
  int SampleVolume;
  int NextHandle = 1;
  std::size_t DecodedSoundBudget;
  std::size_t DecodedBytes = 0;
  // Counts the plays of samples, so that the one played longest ago has the lowest number.
  std::uint64_t Plays = 0;
  std::map<int, std::unique_ptr<Sample>> Samples;
  std::unordered_map<int, Playback> Playbacks;
  // The channel handle each mixer channel last started, or -1.
  std::vector<int> MixerChannelOwners;
  std::map<int, std::unique_ptr<Music>> Musics;
  int PlayingMusic = NoHandle;
  std::unique_ptr<ModuleOutput> ModuleHook;
  // Keeps what the player hears under full scale; the mixer's thread uses it while the device is
  // open.
  std::unique_ptr<PeakLimiter> Limiter;
};
