/*
 * Loads sounds and music by name, keeps the back end's handles for them and starts them at once or
 * after a delay. Playing looks a name up among the loaded handles, so loading comes first, and
 * without a back end nothing is loaded or started. Update has to run regularly: it counts the
 * delays down, drops finished channels and moves the clock that the repeat guard reads.
 */
#include "engine/sound/SoundHost.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/EngineServices.h"
#include "engine/sound/sdl_mixer/SoundHostImpl_SDLMixer.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr int FullVolume = 100;
constexpr int MusicExtra = 1;
constexpr const char* ModuleExtension = "mo3";
// The handle kept for a sound or music whose file the back end could not load: the file is not
// read and offered again at every play (the null back end loads nothing, and a level plays
// hundreds of sounds).
constexpr int FailedLoad = 0;

bool IsModuleName(const std::string& name) {
  std::string stem;
  std::string extension;
  SplitExtension(name, stem, extension);
  return extension == ModuleExtension;
}

}  // namespace

// The handles are freed through the back end, which is still alive here because members are
// destroyed only after this body.
SoundHost::~SoundHost() {
  UnloadAllSounds();
  UnloadAllMusic();
}

void SoundHost::Init() { Init(std::make_unique<SoundHostImpl_SDLMixer>()); }

// The back end must not be null: it is used unchecked below.
void SoundHost::Init(std::unique_ptr<SoundHostImpl> backEnd) {
  // Handles of an earlier back end mean nothing to the new one.
  UnloadAllSounds();
  UnloadAllMusic();
  Impl = std::move(backEnd);
  Impl->Init();
  Impl->SetVolumes(FullVolume, FullVolume, FullVolume);
  // Starts taken on the old clock would hold their names back until the new one caught up.
  Clock = 0;
  LastStarts.clear();
}

void SoundHost::LoadSound(const std::string& name) {
  if (!Impl || Samples.count(name)) return;
  // The back end keeps a copy of what it needs, of a stream too, so the file is not cached.
  std::vector<std::uint8_t> bytes = FileSystemInstance.TakeFileBytes(name);
  // An empty read leaves no entry, so the next call reads the file again, unlike a failed load,
  // whose entry stays.
  if (bytes.empty()) return;
  Samples[name] = Impl->LoadSample(bytes.data(), bytes.size());
}

int SoundHost::PlaySound(const std::string& name) {
  if (!SoundOn) return SoundHostImpl::NoHandle;
  auto lastStart = LastStarts.find(name);
  // Clock stands still between Updates, so a second start of a name in that time measures 0 ms
  // since the first.
  bool guarded = lastStart != LastStarts.end() && Clock - lastStart->second < RepeatGuardMs;
  auto sample = Samples.find(name);
  if (!Impl || sample == Samples.end() || sample->second == FailedLoad || guarded) return SoundHostImpl::NoHandle;
  int channel = Impl->PlaySample(sample->second, false);
  if (channel == SoundHostImpl::NoHandle) return SoundHostImpl::NoHandle;
  Channels.push_back(channel);
  // Noted only after a real start, so a play the back end turned down doesn't hold the next one
  // back.
  LastStarts[name] = Clock;
  return channel;
}

void SoundHost::PlaySoundDelayed(const std::string& name, float delayMs) {
  if (delayMs > 0) {
    DelayedSounds.push_back({name, delayMs});
    return;
  }
  LoadSound(name);
  PlaySound(name);
}

void SoundHost::StopAllSounds() {
  if (Impl) {
    for (int channel : Channels) Impl->StopChannel(channel);
  }
  Channels.clear();
}

void SoundHost::UnloadAllSounds() {
  // Channels are stopped before the samples they play are freed.
  StopAllSounds();
  if (Impl) {
    for (const auto& [name, sample] : Samples) {
      if (sample != FailedLoad) Impl->FreeSample(sample);
    }
  }
  Samples.clear();
}

void SoundHost::LoadMusic(const std::string& name) {
  if (!Impl || Musics.count(name)) return;
  std::vector<std::uint8_t> bytes = FileSystemInstance.TakeFileBytes(name);
  if (bytes.empty()) return;
  Musics[name] = Impl->LoadMusic(bytes.data(), bytes.size(), IsModuleName(name));
}

int SoundHost::MusicHandle(const std::string& name) const {
  auto music = Musics.find(name);
  return music == Musics.end() || music->second == FailedLoad ? SoundHostImpl::NoHandle : music->second;
}

void SoundHost::PlayMusic(int handle, bool force, int extra) {
  // Kept even while music is off, so that SetMusicEnabled can start it later.
  RequestedMusic = handle;
  if (!MusicOn || !Impl || (!force && handle == CurrentMusic)) return;
  StartRequestedMusic(extra);
}

void SoundHost::PlayMusicDelayed(const std::string& name, float delayMs) {
  if (delayMs > 0) {
    // Only one piece waits at a time: a later call replaces the name and the delay.
    DelayedMusicName = name;
    DelayedMusicMs = delayMs;
    return;
  }
  PlayLoadedMusic(name);
}

void SoundHost::SetMusicEnabled(bool on) {
  MusicOn = on;
  if (!on) {
    if (Impl) Impl->StopMusic(CurrentMusic);
    CurrentMusic = SoundHostImpl::NoHandle;
    return;
  }
  // Starts the requested music from anew even if music was already on.
  if (Impl) StartRequestedMusic(0);
}

void SoundHost::UnloadAllMusic() {
  if (Impl) {
    Impl->StopMusic(CurrentMusic);
    for (const auto& [name, music] : Musics) {
      if (music != FailedLoad) Impl->FreeMusic(music);
    }
  }
  // Otherwise a new piece given the same handle would pass for the one already playing, and
  // PlayMusic would skip it.
  CurrentMusic = SoundHostImpl::NoHandle;
  Musics.clear();
}

void SoundHost::Update(float frameDeltaMs) {
  UpdateDelayedSounds(frameDeltaMs);
  UpdateDelayedMusic(frameDeltaMs);
  ForgetFinishedChannels();
  Clock += frameDeltaMs;
}

void SoundHost::PauseOutput() {
  if (Impl) Impl->Pause();
}

void SoundHost::ResumeOutput() {
  if (Impl) Impl->Resume();
}

void SoundHost::Reset() {
  // Unloading needs the back end, so it comes before Impl is reset.
  UnloadAllSounds();
  UnloadAllMusic();
  Impl.reset();
  SoundOn = true;
  MusicOn = true;
  RequestedMusic = SoundHostImpl::NoHandle;
  CurrentMusic = SoundHostImpl::NoHandle;
  Clock = 0;
  LastStarts.clear();
  DelayedSounds.clear();
  DelayedMusicName.clear();
  DelayedMusicMs = 0;
}

// Callers check Impl first. When the start fails, CurrentMusic stays NoHandle, so the same handle
// can be tried again without force, and music waiting on a delay keeps waiting; a successful start
// cancels it.
void SoundHost::StartRequestedMusic(int extra) {
  Impl->StopMusic(CurrentMusic);
  CurrentMusic = SoundHostImpl::NoHandle;
  if (!Impl->PlayMusic(RequestedMusic, extra)) return;
  CurrentMusic = RequestedMusic;
  DelayedMusicName.clear();
}

void SoundHost::PlayLoadedMusic(const std::string& name) {
  LoadMusic(name);
  int handle = MusicHandle(name);
  if (handle != SoundHostImpl::NoHandle) PlayMusic(handle, false, MusicExtra);
}

// From the last entry to the first, so that removing one doesn't skip the next.
void SoundHost::UpdateDelayedSounds(float frameDeltaMs) {
  for (std::size_t i = DelayedSounds.size(); i-- > 0;) {
    // With frames of 16 ms, a delay of 40 goes to 24, 8 and -8, so the sound starts in the third
    // Update.
    DelayedSounds[i].DelayMs -= frameDeltaMs;
    if (DelayedSounds[i].DelayMs > 0) continue;
    PlaySound(DelayedSounds[i].Name);
    DelayedSounds.erase(DelayedSounds.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void SoundHost::UpdateDelayedMusic(float frameDeltaMs) {
  if (DelayedMusicName.empty()) return;
  DelayedMusicMs -= frameDeltaMs;
  if (DelayedMusicMs > 0) return;
  std::string name = std::move(DelayedMusicName);
  // Cleared before playing, so a piece that fails to load isn't tried again at every Update.
  DelayedMusicName.clear();
  PlayLoadedMusic(name);
}

void SoundHost::ForgetFinishedChannels() {
  // Without this the list would grow with every sound played until the next StopAllSounds.
  std::erase_if(Channels, [this](int channel) { return !Impl || !Impl->IsChannelActive(channel); });
}
