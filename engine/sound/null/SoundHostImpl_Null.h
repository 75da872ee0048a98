#pragma once

#include "engine/sound/SoundHostImpl.h"

// A back end that plays nothing: every load fails and every play returns no channel.
class SoundHostImpl_Null : public SoundHostImpl {
 public:
  void Init() override {}
  void SetVolumes(int, int, int) override {}
  void Pause() override {}
  void Resume() override {}
  int LoadSample(const unsigned char*, std::size_t) override { return 0; }
  void FreeSample(int) override {}
  int PlaySample(int, bool) override { return NoHandle; }
  bool IsChannelActive(int) override { return false; }
  void PauseChannel(int, bool) override {}
  void StopChannel(int) override {}
  int LoadMusic(const unsigned char*, std::size_t, bool) override { return 0; }
  void FreeMusic(int) override {}
  bool PlayMusic(int, int) override { return false; }
  void StopMusic(int) override {}
};
