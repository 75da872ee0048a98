/*
 * Wraps one libopenmpt module from load to destruction: Load creates it and sets it to repeat, and
 * Render pulls the next frames from wherever the last call or Rewind left the position.
 */
#include "engine/sound/sdl_mixer/OpenMPTModule.h"

#include <libopenmpt/libopenmpt.h>

#include <algorithm>

namespace {

constexpr std::int32_t RepeatForever = -1;
constexpr int FullVolume = 100;

}  // namespace

std::unique_ptr<OpenMPTModule> OpenMPTModule::Load(const unsigned char* bytes, std::size_t size) {
  if (!bytes || size == 0) return nullptr;
  openmpt_module* module = openmpt_module_create_from_memory2(bytes, size, openmpt_log_func_silent, nullptr,
                                                              openmpt_error_func_ignore, nullptr, nullptr,
                                                              nullptr, nullptr);
  if (!module) return nullptr;
  openmpt_module_set_repeat_count(module, RepeatForever);
  return std::unique_ptr<OpenMPTModule>(new OpenMPTModule(module));
}

OpenMPTModule::~OpenMPTModule() { openmpt_module_destroy(Module); }

void OpenMPTModule::Rewind() { openmpt_module_set_position_seconds(Module, 0); }

void OpenMPTModule::Render(float* stereo, std::size_t frames, int rate, int volume) {
  std::size_t rendered = openmpt_module_read_interleaved_float_stereo(Module, rate, frames, stereo);
  // The read may return fewer frames than asked. With 1000 of 1024 rendered, floats 2000 to 2047
  // are silenced.
  std::fill(stereo + 2 * rendered, stereo + 2 * frames, 0.0f);
  if (volume >= FullVolume) return;
  // The cast keeps the division in floats: volume 50 gives 0.5, where integers would give 0.
  float scale = static_cast<float>(volume) / FullVolume;
  for (std::size_t i = 0; i < 2 * rendered; ++i) stereo[i] *= scale;
}
