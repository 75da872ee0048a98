#include "engine/sound/sdl_mixer/SoundHostImpl_SDLMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <deque>

#include "engine/platform/DebugLog.h"
#include "engine/platform/SystemBlockAllocator.h"
#include "engine/platform/sdl/SDLSystemBlocks.h"
#include "engine/sound/PeakLimiter.h"
#include "engine/sound/sdl_mixer/OpenMPTModule.h"

namespace {

constexpr int OutputRate = 44100;
constexpr int StereoChannels = 2;
// The mixer adds floats without clipping them, so that sounds played together may add up beyond
// full scale and the limiter, not the mixer, brings them back under it.
constexpr SDL_AudioFormat MixFormat = AUDIO_F32SYS;
constexpr int BytesPerStereoFrame = 2 * sizeof(float);
constexpr int BufferFrames = 1024;
constexpr int InitialMixerChannels = 32;
constexpr int MaxMixerChannels = 2048;
constexpr int AnyFreeMixerChannel = -1;
constexpr int AllMixerChannels = -1;
constexpr int LoopForever = -1;
constexpr int PlayOnce = 0;
constexpr int FullVolume = 100;

int MixerVolume(int percent) { return std::clamp(percent, 0, FullVolume) * MIX_MAX_VOLUME / FullVolume; }

bool FitsMemoryReader(const unsigned char* bytes, std::size_t size) {
  return bytes && size > 0 && size <= static_cast<std::size_t>(INT_MAX);
}

SDL_RWops* ReadOnlyMemory(const unsigned char* bytes, std::size_t size) {
  if (!FitsMemoryReader(bytes, size)) return nullptr;
  return SDL_RWFromConstMem(bytes, static_cast<int>(size));
}

// Sound files, each large one in a system block of its own.
using SoundBytes = std::vector<unsigned char, SystemBlockAllocator<unsigned char>>;

Mix_Chunk* DecodeChunk(const SoundBytes& file) {
  SDL_RWops* source = ReadOnlyMemory(file.data(), file.size());
  return source ? Mix_LoadWAV_RW(source, 1) : nullptr;
}

bool StartsWith(const SoundBytes& file, std::size_t at, const char* mark) {
  std::size_t length = std::strlen(mark);
  return file.size() >= at + length && std::memcmp(file.data() + at, mark, length) == 0;
}

// Ogg Vorbis, WAV, FLAC and AIFF files, by the marks at their start. Only these wait compressed for
// their first play; anything else is decoded at once, so that a file the mixer cannot read still
// fails its load.
bool HasKnownSoundMark(const SoundBytes& file) {
  constexpr std::size_t WaveMarkAt = 8;
  return StartsWith(file, 0, "OggS") || (StartsWith(file, 0, "RIFF") && StartsWith(file, WaveMarkAt, "WAVE")) ||
         StartsWith(file, 0, "fLaC") || StartsWith(file, 0, "FORM");
}

}  // namespace

// A sample keeps its compressed file and is decoded on its first play; the decoded sound is kept
// while it fits the budget. Decoded, a second of sound takes about 353 kB at the mixer's format,
// often forty times its file, and many sounds never play in a session. The mixer decodes through
// SDL's allocator, so a decoded sound of SystemBlockBytes and more is a system block of its own.
struct SoundHostImpl_SDLMixer::Sample {
  Sample() = default;
  ~Sample() { Mix_FreeChunk(Chunk); }
  Sample(const Sample&) = delete;
  Sample& operator=(const Sample&) = delete;

  SoundBytes File;
  // Null while only the file is held.
  Mix_Chunk* Chunk = nullptr;
  // A file the mixer could not decode is let go and never offered again.
  bool Undecodable = false;
  std::uint64_t LastPlay = 0;
  // Channel handles in start order: the front one has played longest.
  std::deque<int> Playbacks;
};

struct SoundHostImpl_SDLMixer::Music {
  Music() = default;
  ~Music() {
    if (Stream) Mix_FreeMusic(Stream);
  }
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  // SDL_mixer decodes a stream from these bytes while it plays, so they are our own copy.
  SoundBytes Bytes;
  Mix_Music* Stream = nullptr;
  std::unique_ptr<OpenMPTModule> Module;
};

// What the mixer's thread reads while a module is hooked in. Module and Rate change only while
// nothing is hooked; SDL_mixer takes the device lock around hooking, so the thread never sees a
// half change.
struct SoundHostImpl_SDLMixer::ModuleOutput {
  OpenMPTModule* Module = nullptr;
  int Rate = OutputRate;
  std::atomic<int> Volume{FullVolume};
  std::atomic<bool> Paused{false};
};

SoundHostImpl_SDLMixer::SoundHostImpl_SDLMixer(std::size_t decodedSoundBudget)
    : SampleVolume(MIX_MAX_VOLUME),
      DecodedSoundBudget(decodedSoundBudget),
      ModuleHook(std::make_unique<ModuleOutput>()) {}

SoundHostImpl_SDLMixer::~SoundHostImpl_SDLMixer() {
  if (DeviceOpen) {
    StopPlayingMusic();
    Mix_HaltChannel(AllMixerChannels);
    Musics.clear();
    Samples.clear();
    // SDL_mixer keeps the hook past the close and calls it from the next device it opens, which
    // would read the limiter freed with this back end.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
  }
  if (AudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundHostImpl_SDLMixer::Init() {
  if (Ready) return;
  Ready = true;
  OpenDevice();
}

void SoundHostImpl_SDLMixer::OpenDevice() {
  // A sound decoded during play must not pin the C library's heap, nor must the blocks the mixer
  // takes for a while to decode it stay in the heap's memory.
  TakeSDLsLargeBlocksFromTheSystem();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    DebugLog("SoundHostImpl_SDLMixer: no audio, playing nothing: %s\n", SDL_GetError());
    return;
  }
  AudioStarted = true;
  // No format change allowed: SDL converts to the device, and modules and the limiter take float
  // stereo.
  if (Mix_OpenAudioDevice(OutputRate, MixFormat, StereoChannels, BufferFrames, nullptr, 0) != 0) {
    DebugLog("SoundHostImpl_SDLMixer: can't open the sound device, playing nothing: %s\n", Mix_GetError());
    return;
  }
  DeviceOpen = true;
  Mix_QuerySpec(&ModuleHook->Rate, nullptr, nullptr);
  MixerChannelOwners.assign(Mix_AllocateChannels(InitialMixerChannels), NoHandle);
  Limiter = std::make_unique<PeakLimiter>(ModuleHook->Rate);
  Mix_SetPostMix(&SoundHostImpl_SDLMixer::LimitOutput, Limiter.get());
}

void SoundHostImpl_SDLMixer::SetVolumes(int music, int sample, int stream) {
  if (!DeviceOpen) return;
  ModuleHook->Volume = std::clamp(music, 0, FullVolume);
  SampleVolume = MixerVolume(sample);
  Mix_Volume(AllMixerChannels, SampleVolume);
  Mix_VolumeMusic(MixerVolume(stream));
}

void SoundHostImpl_SDLMixer::Pause() {
  if (!DeviceOpen) return;
  OutputPaused = true;
  Mix_Pause(AllMixerChannels);
  Mix_PauseMusic();
  ModuleHook->Paused = true;
}

void SoundHostImpl_SDLMixer::Resume() {
  if (!DeviceOpen) return;
  OutputPaused = false;
  for (int mixerChannel = 0; mixerChannel < static_cast<int>(MixerChannelOwners.size()); ++mixerChannel) {
    Playback* playback = FindPlaying(MixerChannelOwners[mixerChannel]);
    if (!playback || !playback->PausedByCaller) Mix_Resume(mixerChannel);
  }
  std::vector<int> waiting;
  for (auto& [channel, playback] : Playbacks) {
    if (playback.MixerChannel == NotStarted && !playback.PausedByCaller) waiting.push_back(channel);
  }
  std::sort(waiting.begin(), waiting.end());
  for (int channel : waiting) StartWaiting(channel, Playbacks[channel]);
  Mix_ResumeMusic();
  ModuleHook->Paused = false;
}

int SoundHostImpl_SDLMixer::LoadSample(const unsigned char* bytes, std::size_t size) {
  if (!DeviceOpen || !FitsMemoryReader(bytes, size)) return 0;
  auto sample = std::make_unique<Sample>();
  sample->File.assign(bytes, bytes + size);
  if (!HasKnownSoundMark(sample->File) && !Decoded(*sample)) return 0;
  int handle = NextHandle++;
  Samples[handle] = std::move(sample);
  return handle;
}

void SoundHostImpl_SDLMixer::FreeSample(int sample) {
  auto found = Samples.find(sample);
  if (found == Samples.end()) return;
  for (int channel : found->second->Playbacks) StopChannel(channel);
  LetDecodedSoundGo(*found->second);
  Samples.erase(found);
}

int SoundHostImpl_SDLMixer::PlaySample(int sample, bool loop) {
  auto found = Samples.find(sample);
  if (found == Samples.end() || !Decoded(*found->second)) return NoHandle;
  found->second->LastPlay = ++Plays;
  MakeRoomForPlayback(*found->second);
  Playback playback{NotStarted, sample, false, loop};
  if (!OutputPaused) {
    playback.MixerChannel = StartOnFreeMixerChannel(*found->second, loop);
    if (playback.MixerChannel < 0) return NoHandle;
    Forget(MixerChannelOwners[playback.MixerChannel]);
  }
  int channel = NextHandle++;
  Playbacks[channel] = playback;
  if (playback.MixerChannel != NotStarted) MixerChannelOwners[playback.MixerChannel] = channel;
  found->second->Playbacks.push_back(channel);
  return channel;
}

bool SoundHostImpl_SDLMixer::IsChannelActive(int channel) { return FindPlaying(channel) != nullptr; }

void SoundHostImpl_SDLMixer::PauseChannel(int channel, bool pause) {
  Playback* playback = FindPlaying(channel);
  if (!playback) return;
  playback->PausedByCaller = pause;
  if (playback->MixerChannel == NotStarted) {
    if (!pause && !OutputPaused) StartWaiting(channel, *playback);
  } else if (pause) {
    Mix_Pause(playback->MixerChannel);
  } else if (!OutputPaused) {
    Mix_Resume(playback->MixerChannel);
  }
}

void SoundHostImpl_SDLMixer::StopChannel(int channel) {
  Playback* playback = FindPlaying(channel);
  if (!playback) return;
  if (playback->MixerChannel != NotStarted) Mix_HaltChannel(playback->MixerChannel);
  Forget(channel);
}

int SoundHostImpl_SDLMixer::LoadMusic(const unsigned char* bytes, std::size_t size, bool isModule) {
  if (!DeviceOpen || !bytes || size == 0) return 0;
  auto music = std::make_unique<Music>();
  if (isModule) {
    music->Module = OpenMPTModule::Load(bytes, size);
    if (!music->Module) return 0;
  } else {
    music->Bytes.assign(bytes, bytes + size);
    SDL_RWops* source = ReadOnlyMemory(music->Bytes.data(), music->Bytes.size());
    music->Stream = source ? Mix_LoadMUS_RW(source, 1) : nullptr;
    if (!music->Stream) return 0;
  }
  int handle = NextHandle++;
  Musics[handle] = std::move(music);
  return handle;
}

void SoundHostImpl_SDLMixer::FreeMusic(int music) {
  auto found = Musics.find(music);
  if (found == Musics.end()) return;
  if (music == PlayingMusic) StopPlayingMusic();
  Musics.erase(found);
}

bool SoundHostImpl_SDLMixer::PlayMusic(int music, int) {
  auto found = Musics.find(music);
  if (found == Musics.end()) return false;
  StopPlayingMusic();
  if (found->second->Module) {
    StartModule(*found->second);
  } else if (!StartStream(*found->second)) {
    return false;
  }
  PlayingMusic = music;
  return true;
}

void SoundHostImpl_SDLMixer::StopMusic(int music) {
  if (music != NoHandle && music == PlayingMusic) StopPlayingMusic();
}

SoundHostImpl_SDLMixer::Playback* SoundHostImpl_SDLMixer::FindPlaying(int channel) {
  auto found = Playbacks.find(channel);
  if (found == Playbacks.end()) return nullptr;
  if (found->second.MixerChannel == NotStarted || Mix_Playing(found->second.MixerChannel)) return &found->second;
  Forget(channel);
  return nullptr;
}

void SoundHostImpl_SDLMixer::Forget(int channel) {
  auto found = Playbacks.find(channel);
  if (found == Playbacks.end()) return;
  if (found->second.MixerChannel != NotStarted) MixerChannelOwners[found->second.MixerChannel] = NoHandle;
  Playbacks.erase(found);
}

void SoundHostImpl_SDLMixer::StartWaiting(int channel, Playback& playback) {
  auto sample = Samples.find(playback.Sample);
  int mixerChannel = sample == Samples.end() ? -1 : StartOnFreeMixerChannel(*sample->second, playback.Loop);
  if (mixerChannel < 0) {
    Forget(channel);
    return;
  }
  Forget(MixerChannelOwners[mixerChannel]);
  playback.MixerChannel = mixerChannel;
  MixerChannelOwners[mixerChannel] = channel;
}

Mix_Chunk* SoundHostImpl_SDLMixer::Decoded(Sample& sample) {
  if (sample.Chunk || sample.Undecodable) return sample.Chunk;
  sample.Chunk = DecodeChunk(sample.File);
  if (!sample.Chunk) {
    sample.Undecodable = true;
    sample.File = {};
    return nullptr;
  }
  DecodedBytes += sample.Chunk->alen;
  KeepDecodedSoundsWithinBudget(sample);
  return sample.Chunk;
}

void SoundHostImpl_SDLMixer::KeepDecodedSoundsWithinBudget(const Sample& kept) {
  while (DecodedBytes > DecodedSoundBudget) {
    Sample* oldest = nullptr;
    for (auto& [handle, sample] : Samples) {
      if (sample.get() == &kept || !sample->Chunk || IsPlaying(*sample)) continue;
      if (!oldest || sample->LastPlay < oldest->LastPlay) oldest = sample.get();
    }
    if (!oldest) return;
    LetDecodedSoundGo(*oldest);
  }
}

void SoundHostImpl_SDLMixer::LetDecodedSoundGo(Sample& sample) {
  if (!sample.Chunk) return;
  DecodedBytes -= sample.Chunk->alen;
  Mix_FreeChunk(sample.Chunk);
  sample.Chunk = nullptr;
}

bool SoundHostImpl_SDLMixer::IsPlaying(Sample& sample) {
  ForgetEndedPlaybacks(sample);
  return !sample.Playbacks.empty();
}

void SoundHostImpl_SDLMixer::ForgetEndedPlaybacks(Sample& sample) {
  std::erase_if(sample.Playbacks, [this](int channel) { return !FindPlaying(channel); });
}

void SoundHostImpl_SDLMixer::MakeRoomForPlayback(Sample& sample) {
  ForgetEndedPlaybacks(sample);
  if (static_cast<int>(sample.Playbacks.size()) < MaxPlaybacksPerSample) return;
  StopChannel(sample.Playbacks.front());
  sample.Playbacks.pop_front();
}

int SoundHostImpl_SDLMixer::StartOnFreeMixerChannel(Sample& sample, bool loop) {
  if (Mix_Playing(AllMixerChannels) >= static_cast<int>(MixerChannelOwners.size()) && !GrowMixerChannels()) {
    return -1;
  }
  return Mix_PlayChannel(AnyFreeMixerChannel, Decoded(sample), loop ? LoopForever : PlayOnce);
}

bool SoundHostImpl_SDLMixer::GrowMixerChannels() {
  int count = static_cast<int>(MixerChannelOwners.size());
  if (count >= MaxMixerChannels) return false;
  count = Mix_AllocateChannels(std::min(std::max(1, 2 * count), MaxMixerChannels));
  MixerChannelOwners.resize(count, NoHandle);
  // New mixer channels start at full volume.
  Mix_Volume(AllMixerChannels, SampleVolume);
  return true;
}

void SoundHostImpl_SDLMixer::StartModule(Music& music) {
  music.Module->Rewind();
  ModuleHook->Module = music.Module.get();
  ModuleHook->Paused = OutputPaused;
  Mix_HookMusic(&SoundHostImpl_SDLMixer::RenderModule, ModuleHook.get());
}

bool SoundHostImpl_SDLMixer::StartStream(Music& music) {
  if (Mix_PlayMusic(music.Stream, LoopForever) != 0) return false;
  if (OutputPaused) Mix_PauseMusic();
  return true;
}

void SoundHostImpl_SDLMixer::StopPlayingMusic() {
  auto found = Musics.find(PlayingMusic);
  PlayingMusic = NoHandle;
  if (found == Musics.end()) return;
  if (found->second->Module) {
    Mix_HookMusic(nullptr, nullptr);
    ModuleHook->Module = nullptr;
  } else {
    Mix_HaltMusic();
  }
}

// Runs on the mixer's thread. Whatever the hook leaves in the stream is heard under the samples.
void SoundHostImpl_SDLMixer::RenderModule(void* output, unsigned char* stream, int length) {
  auto* hook = static_cast<ModuleOutput*>(output);
  if (hook->Paused || !hook->Module) {
    SDL_memset(stream, 0, static_cast<std::size_t>(length));
    return;
  }
  hook->Module->Render(reinterpret_cast<float*>(stream), static_cast<std::size_t>(length) / BytesPerStereoFrame,
                       hook->Rate, hook->Volume);
}

// Runs on the mixer's thread, over the whole mix: the music, then every channel added.
void SoundHostImpl_SDLMixer::LimitOutput(void* limiter, unsigned char* stream, int length) {
  static_cast<PeakLimiter*>(limiter)->Limit(reinterpret_cast<float*>(stream),
                                            static_cast<std::size_t>(length) / BytesPerStereoFrame);
}
