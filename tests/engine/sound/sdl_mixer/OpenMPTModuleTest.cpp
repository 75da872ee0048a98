/*
 * Loads a tiny in-memory module, renders it to float stereo and compares peaks at several volumes;
 * other bytes and empty input must load as null.
 */
#include "engine/sound/sdl_mixer/OpenMPTModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "tests/engine/sound/SoundFileBuilder.h"

namespace {

constexpr int Rate = 44100;
// 4410 frames at 44100 a second are 100 ms.
constexpr std::size_t Frames = 4410;

std::unique_ptr<OpenMPTModule> LoadTinyModule() {
  std::string bytes = SoundFileBuilder::Module();
  return OpenMPTModule::Load(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

float Peak(OpenMPTModule& module, int volume) {
  // Starts each measurement at the same place in the song, so that peaks differ by volume alone.
  module.Rewind();
  // Filled with 0.5 so that a render leaving the buffer untouched can't pass for silence.
  std::vector<float> stereo(2 * Frames, 0.5f);
  module.Render(stereo.data(), Frames, Rate, volume);
  float peak = 0;
  for (float level : stereo) peak = std::max(peak, std::abs(level));
  return peak;
}

}  // namespace

TEST(OpenMPTModule, LoadsOnlyModules) {
  std::string notAModule = SoundFileBuilder::Wav(100);
  EXPECT_FALSE(OpenMPTModule::Load(reinterpret_cast<const unsigned char*>(notAModule.data()), notAModule.size()));
  EXPECT_FALSE(OpenMPTModule::Load(nullptr, 0));
  EXPECT_TRUE(LoadTinyModule());
}

TEST(OpenMPTModule, RendersAtTheGivenVolume) {
  std::unique_ptr<OpenMPTModule> module = LoadTinyModule();
  ASSERT_TRUE(module);
  float full = Peak(*module, 100);
  EXPECT_GT(full, 0.03f) << "the tiny module plays its square wave";
  EXPECT_EQ(Peak(*module, 0), 0) << "volume 0 is silence, also where the buffer held something";
  // Half the volume gives half the peak, within a tenth of that half.
  EXPECT_NEAR(Peak(*module, 50), full / 2, full / 20);
}
