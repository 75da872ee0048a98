#include "engine/sound/sdl_mixer/SoundHostImpl_SDLMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/platform/LargeBlocks.h"
#include "tests/engine/sound/SoundFileBuilder.h"
#include "tests/support/FrameHeapHistory.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/WholeFile.h"

namespace {

using namespace std::chrono_literals;

const unsigned char* Bytes(const std::string& file) { return reinterpret_cast<const unsigned char*>(file.data()); }

// The dummy audio driver plays in real time, so every sample a test checks lasts far longer than a
// loaded machine can stall between two lines, and a wait only ends early.
constexpr int ShortSampleMs = 30;
constexpr int PlayedOnceSampleMs = 600;
constexpr int LongSampleMs = 5000;

// Polls until the condition holds.
bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 10000ms) {
  auto end = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// What the disk driver wrote, in levels of full scale, read in the format the mixer opened.
std::vector<float> OutputLevels(const std::string& bytes, Uint16 format) {
  std::vector<float> levels;
  if (format == AUDIO_F32SYS) {
    levels.resize(bytes.size() / sizeof(float));
    std::memcpy(levels.data(), bytes.data(), levels.size() * sizeof(float));
  } else if (format == AUDIO_S16SYS) {
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    for (std::int16_t sample : samples) levels.push_back(sample / 32768.0f);
  }
  return levels;
}

float Peak(const std::vector<float>& levels) {
  float peak = 0;
  for (float level : levels) peak = std::max(peak, std::abs(level));
  return peak;
}

class SDLMixerBackEnd : public testing::Test {
 protected:
  void SetUp() override { BackEnd.Init(); }

  int LoadWav(int milliseconds) {
    std::string file = SoundFileBuilder::Wav(milliseconds);
    return BackEnd.LoadSample(Bytes(file), file.size());
  }

  // Runs on the dummy driver unless the caller chose another.
  ScopedEnvironment Driver{"SDL_AUDIODRIVER", "dummy", false};
  SoundHostImpl_SDLMixer BackEnd;
};

}  // namespace

TEST(SDLMixerWithoutDevice, IsReadyAndPlaysNothing) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver", true);
  SoundHostImpl_SDLMixer backEnd;
  backEnd.Init();
  backEnd.SetVolumes(50, 50, 50);
  backEnd.Pause();
  backEnd.Resume();
  std::string wav = SoundFileBuilder::Wav(50);
  EXPECT_EQ(backEnd.LoadSample(Bytes(wav), wav.size()), 0);
  EXPECT_EQ(backEnd.LoadMusic(Bytes(wav), wav.size(), false), 0);
  EXPECT_EQ(backEnd.PlaySample(1, false), SoundHostImpl::NoHandle);
  EXPECT_FALSE(backEnd.PlayMusic(1, 0));
  EXPECT_FALSE(backEnd.IsChannelActive(1));
}

TEST_F(SDLMixerBackEnd, SamplesPlayOnceOrLoopUntilStopped) {
  int shortSample = LoadWav(ShortSampleMs);
  int onceSample = LoadWav(PlayedOnceSampleMs);
  int longSample = LoadWav(LongSampleMs);
  ASSERT_NE(shortSample, 0);
  ASSERT_NE(onceSample, 0);
  ASSERT_NE(longSample, 0);
  std::string notASound = "not a sound";
  EXPECT_EQ(BackEnd.LoadSample(Bytes(notASound), notASound.size()), 0);
  EXPECT_EQ(BackEnd.PlaySample(12345, false), SoundHostImpl::NoHandle);

  int once = BackEnd.PlaySample(onceSample, false);
  int looped = BackEnd.PlaySample(shortSample, true);
  int stopped = BackEnd.PlaySample(longSample, false);
  for (int channel : {once, looped, stopped}) EXPECT_TRUE(BackEnd.IsChannelActive(channel)) << channel;

  BackEnd.StopChannel(stopped);
  EXPECT_FALSE(BackEnd.IsChannelActive(stopped));
  EXPECT_TRUE(WaitUntil([&] { return !BackEnd.IsChannelActive(once); })) << "a sample played once ends";
  EXPECT_TRUE(BackEnd.IsChannelActive(looped)) << "a looped one goes on";
  BackEnd.StopChannel(looped);
  EXPECT_FALSE(BackEnd.IsChannelActive(looped));

  int again = BackEnd.PlaySample(shortSample, false);
  std::set<int> handles{shortSample, onceSample, longSample, once, looped, stopped, again};
  EXPECT_EQ(handles.size(), 7u) << "no handle is handed out twice, even after its playback ended";
  BackEnd.FreeSample(shortSample);
  EXPECT_FALSE(BackEnd.IsChannelActive(again)) << "freeing a sample ends its playbacks";
  EXPECT_EQ(BackEnd.PlaySample(shortSample, false), SoundHostImpl::NoHandle);
}

// Samples wait compressed for their first play, so a damaged file behind a sound file's mark only
// shows there: it plays nothing, again and again, and leaves the sound that follows it alone.
TEST_F(SDLMixerBackEnd, ADamagedSoundFileLoadsButNeverPlays) {
  std::string wav = SoundFileBuilder::Wav(PlayedOnceSampleMs);
  for (const std::string& damaged : {std::string("OggS and nothing of a stream"), wav.substr(0, 12)}) {
    int sample = BackEnd.LoadSample(Bytes(damaged), damaged.size());
    ASSERT_NE(sample, 0) << damaged.substr(0, 4);
    EXPECT_EQ(BackEnd.PlaySample(sample, false), SoundHostImpl::NoHandle) << damaged.substr(0, 4);
    EXPECT_EQ(BackEnd.PlaySample(sample, false), SoundHostImpl::NoHandle) << damaged.substr(0, 4);
    BackEnd.FreeSample(sample);
  }
  int whole = BackEnd.LoadSample(Bytes(wav), wav.size());
  EXPECT_TRUE(BackEnd.IsChannelActive(BackEnd.PlaySample(whole, false)));
}

TEST_F(SDLMixerBackEnd, AtMost256PlaybacksOfOneSampleAndTheLongestPlayingMakesRoom) {
  int sample = LoadWav(LongSampleMs);
  int other = BackEnd.PlaySample(LoadWav(LongSampleMs), false);
  std::vector<int> channels;
  for (int i = 0; i <= SoundHostImpl::MaxPlaybacksPerSample; ++i) channels.push_back(BackEnd.PlaySample(sample, false));

  EXPECT_NE(channels.back(), SoundHostImpl::NoHandle);
  EXPECT_FALSE(BackEnd.IsChannelActive(channels.front())) << "the first playback gave way";
  int active = 0;
  for (int channel : channels) active += BackEnd.IsChannelActive(channel);
  EXPECT_EQ(active, SoundHostImpl::MaxPlaybacksPerSample);
  EXPECT_TRUE(BackEnd.IsChannelActive(other)) << "another sample's playback is left alone";
}

TEST_F(SDLMixerBackEnd, PauseHoldsAllOutputUntilResume) {
  int sample = LoadWav(ShortSampleMs);
  BackEnd.Pause();
  int channel = BackEnd.PlaySample(sample, false);
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(BackEnd.IsChannelActive(channel)) << "a sample started while paused waits";

  BackEnd.PauseChannel(channel, true);
  BackEnd.Resume();
  std::this_thread::sleep_for(200ms);
  EXPECT_TRUE(BackEnd.IsChannelActive(channel)) << "a channel paused on its own stays paused";
  BackEnd.PauseChannel(channel, false);
  EXPECT_TRUE(WaitUntil([&] { return !BackEnd.IsChannelActive(channel); }));
}

// A sound decoded on its first play and a stream's copy of its file are let go back to the system
// as they are freed, even where the frames before left a free chunk of the heap that would hold them.
TEST_F(SDLMixerBackEnd, ASoundsLargeBlocksGoBackToTheSystemWhateverTheHeapHeld) {
#if defined(GLOWSTONETREK_ADDRESS_SANITIZER)
  GTEST_SKIP() << "AddressSanitizer keeps every block in the heap it checks";
#endif
  FrameHeapHistory history;
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  std::size_t decodedBytes = static_cast<std::size_t>(PlayedOnceSampleMs) * static_cast<std::size_t>(frequency) / 1000 *
                             static_cast<std::size_t>(channels) * SDL_AUDIO_BITSIZE(format) / 8;
  ASSERT_GE(decodedBytes, static_cast<std::size_t>(SystemBlockBytes));
  ASSERT_TRUE(history.HeapServes(decodedBytes)) << "a free chunk of the heap would hold the decoded sound";
  int sample = LoadWav(PlayedOnceSampleMs);
  BackEnd.StopChannel(BackEnd.PlaySample(sample, false));
  std::size_t mapped = MappedBytes();
  BackEnd.FreeSample(sample);
  EXPECT_LE(MappedBytes() + decodedBytes, mapped) << "the decoded sound";

  std::string wav = SoundFileBuilder::Wav(LongSampleMs, 44100);
  ASSERT_TRUE(history.HeapServes(wav.size())) << "a free chunk of the heap would hold the stream's file";
  int stream = BackEnd.LoadMusic(Bytes(wav), wav.size(), false);
  ASSERT_NE(stream, 0);
  mapped = MappedBytes();
  BackEnd.FreeMusic(stream);
  EXPECT_LE(MappedBytes() + wav.size(), mapped) << "the stream's file";
}

// Decoded sounds that outgrow their budget go back to their files, the one played longest ago first;
// a sound still playing stays decoded whatever it takes, and one let go plays again from its file.
TEST(SDLMixerDecodedSounds, KeepWithinTheirBudgetAndTheOnePlayedLongestAgoGoesFirst) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy", false);
  // At the mixer's own rate a sound is decoded frame for frame: two float channels a frame.
  constexpr int Rate = 44100;
  constexpr int Lengths[] = {600, 700, 800};
  std::size_t decoded[3];
  for (int i = 0; i < 3; ++i) decoded[i] = static_cast<std::size_t>(Lengths[i]) * Rate / 1000 * 2 * sizeof(float);
  auto [a, b, c] = decoded;
  SoundHostImpl_SDLMixer backEnd(a + b + c - 1);
  backEnd.Init();
  int samples[3];
  for (int i = 0; i < 3; ++i) {
    std::string wav = SoundFileBuilder::Wav(Lengths[i], Rate);
    samples[i] = backEnd.LoadSample(Bytes(wav), wav.size());
  }
  auto [first, second, third] = samples;
  auto playAndStop = [&](int sample) {
    int channel = backEnd.PlaySample(sample, false);
    EXPECT_TRUE(backEnd.IsChannelActive(channel)) << sample;
    backEnd.StopChannel(channel);
  };
  EXPECT_EQ(backEnd.DecodedSoundBytes(), 0u) << "nothing is decoded before it plays";

  playAndStop(first);
  playAndStop(second);
  EXPECT_EQ(backEnd.DecodedSoundBytes(), a + b);
  playAndStop(first);
  playAndStop(third);
  EXPECT_EQ(backEnd.DecodedSoundBytes(), a + c) << "the second, played longest ago, went";
  playAndStop(second);
  EXPECT_EQ(backEnd.DecodedSoundBytes(), b + c) << "the second plays again, and the first went";

  int looped = backEnd.PlaySample(second, true);
  int playing = backEnd.PlaySample(third, true);
  playAndStop(first);
  EXPECT_EQ(backEnd.DecodedSoundBytes(), a + b + c) << "two sounds playing stay decoded over the budget";
  EXPECT_TRUE(backEnd.IsChannelActive(looped));
  EXPECT_TRUE(backEnd.IsChannelActive(playing));

  backEnd.FreeSample(second);
  EXPECT_EQ(backEnd.DecodedSoundBytes(), a + c);
}

TEST_F(SDLMixerBackEnd, StreamPlaysFromItsOwnCopyOfTheBytes) {
  std::string wav = SoundFileBuilder::Wav(5000, 44100);
  auto file = std::make_unique<unsigned char[]>(wav.size());
  std::copy(wav.begin(), wav.end(), file.get());
  int stream = BackEnd.LoadMusic(file.get(), wav.size(), false);
  ASSERT_NE(stream, 0);
  file.reset();  // as the file system may release its cached bytes at any time
  EXPECT_TRUE(BackEnd.PlayMusic(stream, 1));
  std::this_thread::sleep_for(200ms);  // the mixer decodes while it plays
  BackEnd.StopMusic(stream);
  BackEnd.FreeMusic(stream);
  EXPECT_FALSE(BackEnd.PlayMusic(stream, 1));
}

TEST_F(SDLMixerBackEnd, ModulesAndStreamsTakeTurns) {
  std::string module = SoundFileBuilder::Module();
  std::string wav = SoundFileBuilder::Wav(1000);
  std::string garbage = "not music at all";
  int moduleMusic = BackEnd.LoadMusic(Bytes(module), module.size(), true);
  int stream = BackEnd.LoadMusic(Bytes(wav), wav.size(), false);
  ASSERT_NE(moduleMusic, 0);
  ASSERT_NE(stream, 0);
  EXPECT_NE(moduleMusic, stream);
  EXPECT_EQ(BackEnd.LoadMusic(Bytes(garbage), garbage.size(), true), 0);
  EXPECT_EQ(BackEnd.LoadMusic(Bytes(garbage), garbage.size(), false), 0);
  EXPECT_FALSE(BackEnd.PlayMusic(SoundHostImpl::NoHandle, 1));

  BackEnd.SetVolumes(50, 50, 50);
  EXPECT_TRUE(BackEnd.PlayMusic(moduleMusic, 1));
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(BackEnd.PlayMusic(stream, 1)) << "the stream takes over from the module";
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(BackEnd.PlayMusic(moduleMusic, 1));
  BackEnd.Pause();
  std::this_thread::sleep_for(50ms);
  BackEnd.Resume();
  BackEnd.FreeMusic(moduleMusic);  // while it plays
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(BackEnd.PlayMusic(moduleMusic, 1));
  EXPECT_TRUE(BackEnd.PlayMusic(stream, 1));
}

// SDL_mixer keeps its after-mix hook across a close of the device: a device opened after the back
// end is gone must not be handed the back end's freed limiter (AddressSanitizer sees the read).
TEST(SDLMixerClosed, LeavesTheNextDeviceNothingOfItsOwnToCall) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy", false);
  {
    SoundHostImpl_SDLMixer backEnd;
    backEnd.Init();
  }
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  ASSERT_EQ(Mix_OpenAudioDevice(MIX_DEFAULT_FREQUENCY, AUDIO_F32SYS, 2, 512, nullptr, 0), 0) << Mix_GetError();
  static std::atomic<int> mixes{0};
  mixes = 0;
  Mix_HookMusic([](void*, Uint8*, int) { ++mixes; }, nullptr);
  EXPECT_TRUE(WaitUntil([] { return mixes >= 3; })) << "the new device mixes";
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(SDLMixerUnderTheSoundHost, PlaysSoundsAndModulesFromTheDataFolder) {
  ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy", false);
  TemporaryFolder data;
  data.WriteFile("sounds/click.wav", SoundFileBuilder::Wav(50));
  data.WriteFile("music/theme.mo3", SoundFileBuilder::Module());
  DataFolderPath = data.Path();
  FileSystemInstance.Mount();

  SoundHostInstance.Init();
  SoundHostInstance.LoadSound("click.wav");
  EXPECT_NE(SoundHostInstance.PlaySound("click.wav"), SoundHostImpl::NoHandle);
  SoundHostInstance.LoadMusic("theme.mo3");
  int theme = SoundHostInstance.MusicHandle("theme.mo3");
  ASSERT_NE(theme, SoundHostImpl::NoHandle);
  SoundHostInstance.PlayMusic(theme, false, 1);
  EXPECT_EQ(SoundHostInstance.CurrentMusic, theme);
  std::this_thread::sleep_for(100ms);
  SoundHostInstance.Update(16);
}

// Five loud effects at once, as when a long chain sets off its bonuses and the stars, add up to three
// times full scale: the player hears them loud, not clipped.
TEST(SDLMixerOnTheDiskDriver, SoundsPlayedTogetherStayLoudAndUnderFullScale) {
  constexpr int SoundsTogether = 5;
  constexpr int LoudSampleMs = 300;
  constexpr std::int16_t LoudLevel = 20000;
  constexpr float HighestUnclipped = 32766.0f / 32768.0f;
  constexpr float StillLoud = 0.7f;
  TemporaryFolder folder;
  std::string outputFile = folder.Path() + "/output.raw";
  ScopedEnvironment driver("SDL_AUDIODRIVER", "disk");
  ScopedEnvironment output("SDL_DISKAUDIOFILE", outputFile.c_str());
  Uint16 format = 0;
  {
    SoundHostImpl_SDLMixer backEnd;
    backEnd.Init();
    ASSERT_EQ(Mix_QuerySpec(nullptr, &format, nullptr), 1);
    std::string loud = SoundFileBuilder::Wav(LoudSampleMs, 44100, LoudLevel);
    std::vector<int> channels;
    for (int i = 0; i < SoundsTogether; ++i) {
      channels.push_back(backEnd.PlaySample(backEnd.LoadSample(Bytes(loud), loud.size()), false));
    }
    EXPECT_TRUE(WaitUntil([&] {
      return std::none_of(channels.begin(), channels.end(), [&](int channel) { return backEnd.IsChannelActive(channel); });
    }));
  }  // closing the device ends the file
  std::vector<float> levels = OutputLevels(ReadWholeFile(outputFile), format);
  ASSERT_FALSE(levels.empty()) << "the mixer opened a format the test doesn't read: " << format;
  EXPECT_LT(Peak(levels), HighestUnclipped) << "clipped";
  EXPECT_GT(Peak(levels), StillLoud) << "turned down too far";
}
