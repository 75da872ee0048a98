/*
 * Keeps a record of every load that succeeds and hands out samples, channels and music from one
 * handle counter, so no number is used twice across the three. Plays and music starts are logged
 * as handles only, and the byte queries look those up in the records later. That works after a
 * free too, because freeing marks a record and never erases it.
 */
#include "engine/sound/recording/SoundHostImpl_Recording.h"

std::vector<std::string> SoundHostImpl_Recording::PlayedSampleBytes() const {
  std::vector<std::string> played;
  for (const SamplePlay& play : SamplePlays) {
    const LoadedSound* sample = Find(Samples, play.Sample);
    played.push_back(sample ? sample->Bytes : std::string());
  }
  return played;
}

std::string SoundHostImpl_Recording::PlayingMusicBytes() const {
  const LoadedSound* music = Find(Musics, PlayingMusic);
  return music ? music->Bytes : std::string();
}

std::vector<std::string> SoundHostImpl_Recording::MusicStartBytes() const {
  std::vector<std::string> started;
  for (int handle : MusicStarts) {
    const LoadedSound* music = Find(Musics, handle);
    started.push_back(music ? music->Bytes : std::string());
  }
  return started;
}

int SoundHostImpl_Recording::LoadSample(const unsigned char* bytes, std::size_t size) {
  return Load(Samples, bytes, size, false);
}

void SoundHostImpl_Recording::FreeSample(int sample) { MarkFreed(Samples, sample); }

// A refused play takes no handle and leaves no entry in SamplePlays.
int SoundHostImpl_Recording::PlaySample(int sample, bool loop) {
  const LoadedSound* loaded = Find(Samples, sample);
  if (FailPlays || !loaded || loaded->Freed) return NoHandle;
  int channel = NextHandle++;
  ActiveChannels.insert(channel);
  SamplePlays.push_back({sample, loop, channel});
  return channel;
}

// The request is logged even for a channel that has already ended; only the erase does nothing
// then.
void SoundHostImpl_Recording::StopChannel(int channel) {
  StoppedChannels.push_back(channel);
  ActiveChannels.erase(channel);
}

int SoundHostImpl_Recording::LoadMusic(const unsigned char* bytes, std::size_t size, bool isModule) {
  return Load(Musics, bytes, size, isModule);
}

void SoundHostImpl_Recording::FreeMusic(int music) {
  // Find also returns freed records, so without this PlayingMusicBytes would go on reporting the
  // freed music.
  if (music == PlayingMusic) PlayingMusic = NoHandle;
  MarkFreed(Musics, music);
}

bool SoundHostImpl_Recording::PlayMusic(int music, int) {
  const LoadedSound* loaded = Find(Musics, music);
  // A refused start leaves the earlier music as the playing one.
  if (FailPlays || !loaded || loaded->Freed) return false;
  PlayingMusic = music;
  MusicStarts.push_back(music);
  return true;
}

void SoundHostImpl_Recording::StopMusic(int music) {
  if (music == PlayingMusic) PlayingMusic = NoHandle;
}

int SoundHostImpl_Recording::Load(std::vector<LoadedSound>& into, const unsigned char* bytes, std::size_t size,
                                  bool isModule) {
  if (FailLoads || !bytes || size == 0) return 0;
  int handle = NextHandle++;
  // The size is passed along because the bytes may contain zeros, which would otherwise cut the
  // string short.
  into.push_back({handle, std::string(reinterpret_cast<const char*>(bytes), size), isModule, false});
  return handle;
}

// The pointer goes into the vector, so a later load into it may leave the pointer dangling.
const SoundHostImpl_Recording::LoadedSound* SoundHostImpl_Recording::Find(const std::vector<LoadedSound>& in,
                                                                          int handle) {
  for (const LoadedSound& loaded : in) {
    if (loaded.Handle == handle) return &loaded;
  }
  return nullptr;
}

void SoundHostImpl_Recording::MarkFreed(std::vector<LoadedSound>& in, int handle) {
  for (LoadedSound& loaded : in) {
    if (loaded.Handle == handle) loaded.Freed = true;
  }
}
