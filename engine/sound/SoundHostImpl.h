#pragma once

#include <cstddef>

// The sound back end under the sound manager. Handles of samples, channels and music are the
// back end's own: 0 from a load means it failed, -1 means none, and a handle is never handed out
// twice. Loads copy what they need, so the caller may free the bytes right after.
class SoundHostImpl {
 public:
  // Opens the output. The back end counts as ready afterwards even without a sound device; every
  // later call then fails quietly.
  virtual void Init() = 0;
  // Global volumes of tracker modules, samples and streams, each 0..100.
  virtual void SetVolumes(int music, int sample, int stream) = 0;
  // Pauses and resumes all output at once.
  virtual void Pause() = 0;
  virtual void Resume() = 0;

  // Up to MaxPlaybacksPerSample playbacks of one sample at a time; one more replaces the
  // longest-playing.
  virtual int LoadSample(const unsigned char* bytes, std::size_t size) = 0;
  virtual void FreeSample(int sample) = 0;
  // The channel that plays the sample, -1 on failure.
  virtual int PlaySample(int sample, bool loop) = 0;
  virtual bool IsChannelActive(int channel) = 0;
  virtual void PauseChannel(int channel, bool pause) = 0;
  virtual void StopChannel(int channel) = 0;

  // A tracker module or a stream decoded while it plays; both loop.
  virtual int LoadMusic(const unsigned char* bytes, std::size_t size, bool isModule) = 0;
  virtual void FreeMusic(int music) = 0;
  // Starts the music from its beginning; false when it can't play.
  virtual bool PlayMusic(int music, int extra) = 0;
  virtual void StopMusic(int music) = 0;

  virtual ~SoundHostImpl() = default;

  static constexpr int MaxPlaybacksPerSample = 256;
  static constexpr int NoHandle = -1;
};
