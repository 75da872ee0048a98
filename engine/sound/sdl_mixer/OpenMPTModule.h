#pragma once

#include <cstddef>
#include <memory>

struct openmpt_module;

// A tracker module decoded by libopenmpt, looping forever. libopenmpt keeps its own copy of the
// file's bytes.
class OpenMPTModule {
 public:
  // Null when libopenmpt can't read the bytes as a module.
  static std::unique_ptr<OpenMPTModule> Load(const unsigned char* bytes, std::size_t size);
  ~OpenMPTModule();
  OpenMPTModule(const OpenMPTModule&) = delete;
  OpenMPTModule& operator=(const OpenMPTModule&) = delete;

  void Rewind();
  // Fills frames of interleaved float stereo (levels of full scale) at the rate, scaled by volume
  // (0..100).
  void Render(float* stereo, std::size_t frames, int rate, int volume);

 private:
  explicit OpenMPTModule(openmpt_module* module) : Module(module) {}

  openmpt_module* Module;
};
