#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound/SoundHostImpl.h"

// The sound manager: samples and music addressed by file name, loaded through the file system and
// played through the back end. A sound plays at most once per name within RepeatGuardMs of its own
// clock, which advances only with the frame delta. Nothing is reported: a name that did not load
// simply stays silent.
class SoundHost {
 public:
  static constexpr double RepeatGuardMs = 75;

  SoundHost() = default;
  ~SoundHost();
  SoundHost(const SoundHost&) = delete;
  SoundHost& operator=(const SoundHost&) = delete;

  // Installs the SDL_mixer back end; the other form installs the given one (tests).
  void Init();
  void Init(std::unique_ptr<SoundHostImpl> backEnd);

  // Loads a sample once per name; the file's cached bytes are released afterwards.
  void LoadSound(const std::string& name);
  // The channel of a loaded sound, -1 when sounds are off, the name isn't loaded or it started
  // less than RepeatGuardMs ago. Never loads.
  int PlaySound(const std::string& name);
  // Plays after delayMs of frame time, without loading then; at once, loading first, for a delay of 0.
  void PlaySoundDelayed(const std::string& name, float delayMs);
  void StopAllSounds();
  void UnloadAllSounds();

  // Loads a music once per name: a tracker module for the extension "mo3" (any letter case), a
  // stream otherwise.
  void LoadMusic(const std::string& name);
  // The handle of a loaded music, -1 when the name isn't loaded.
  int MusicHandle(const std::string& name) const;
  // Makes the music the requested one and starts it when music is on and it isn't the one playing
  // already (force restarts it). extra goes to the back end.
  void PlayMusic(int handle, bool force, int extra);
  // Loads and plays the music after delayMs of frame time; replaces an earlier pending one.
  void PlayMusicDelayed(const std::string& name, float delayMs);
  // Off stops the music; on starts the requested music again from its beginning.
  void SetMusicEnabled(bool on);
  void UnloadAllMusic();

  // Once per frame: delayed sounds and music, finished channels, the clock.
  void Update(float frameDeltaMs);

  // All output, for the window's deactivation and quitting; nothing before Init.
  void PauseOutput();
  void ResumeOutput();

  // Back to the just-constructed state: everything unloaded, the back end dropped.
  void Reset();

  // Sounds may start; sounds already playing go on when it is switched off.
  bool SoundOn = true;
  // Read only; change it through SetMusicEnabled.
  bool MusicOn = true;
  // Null before Init.
  std::unique_ptr<SoundHostImpl> Impl;
  int RequestedMusic = SoundHostImpl::NoHandle;
  // Scenes that stop the music themselves stop this handle and set it to -1.
  int CurrentMusic = SoundHostImpl::NoHandle;

 private:
  struct DelayedSound {
    std::string Name;
    float DelayMs = 0;
  };

  void StartRequestedMusic(int extra);
  void PlayLoadedMusic(const std::string& name);
  void UpdateDelayedSounds(float frameDeltaMs);
  void UpdateDelayedMusic(float frameDeltaMs);
  void ForgetFinishedChannels();

  // Milliseconds of frame time since Init. A float would stop advancing after about six days at
  // 60 frames a second, and from then on every sound would stay guarded.
  double Clock = 0;
  std::map<std::string, int> Samples;
  std::map<std::string, int> Musics;
  std::vector<int> Channels;
  std::map<std::string, double> LastStarts;
  std::vector<DelayedSound> DelayedSounds;
  std::string DelayedMusicName;
  float DelayedMusicMs = 0;
};
