#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/PSFX.h"
#include "engine/fx/ParticleEffects.h"
#include "engine/fx/particles/ParticleEmitter.h"
#include "engine/sound/recording/SoundHostImpl_Recording.h"
#include "game/play/GameFXHost.h"
#include "game/state/SoundCues.h"
#include "tests/game/field/FieldArtFixture.h"

// The field's art on the recording renderer, with the game's effect host as the engine's, a
// particle file of every emitter the game's effects name (each a short burst), the recording
// sound back end and every sound cue's file holding its own name. The field's seams keep their
// recording doubles unless a test installs the game's.
class EffectsFixture : public FieldArtFixture {
 protected:
  static constexpr const char* ParticleFile = "effects.ptc";

  void SetUp() override {
    FieldArtFixture::SetUp();
    FXHostInstance = &GameFXHostInstance;
    InitParticles(ParticleFile);
    auto backEnd = std::make_unique<SoundHostImpl_Recording>();
    Sounds = backEnd.get();
    SoundHostInstance.Init(std::move(backEnd));
  }

  void WriteMoreData() override {
    for (std::string_view name : SoundCues) {
      if (!name.empty()) Folders.Data.WriteFile(std::string(name), std::string(name));
    }
    std::string emitters;
    for (const char* name : {"ElectricFlying", "Bonus Fire", "Bonus Wildcard", "shine", "hit_obstacle",
                             "Score Reached Star 1", "interface_star_2", "Fireworks"}) {
      emitters += "<Emitter>\n{\n   Name = " + std::string(name) + "\n   Rate = 0\n   Count = 5\n   Life = 100, 200\n}\n";
    }
    Folders.Data.WriteFile(ParticleFile, emitters);
  }

  // One frame of the effects, as the frame update runs them.
  static void EffectsFrame(float deltaMs) {
    FrameDeltaMs = deltaMs;
    GameFXHostInstance.Update();
    SoundHostInstance.Update(deltaMs);
  }

  // The field and its effects for a while, in frames of the given length.
  void PlayFor(float totalMs, float frameMs = 50.0f) {
    for (float done = 0.0f; done < totalMs; done += frameMs) {
      field().Update(frameMs);
      EffectsFrame(frameMs);
    }
  }

  // The files of the samples played so far, in order.
  std::vector<std::string> SoundsPlayed() const { return Sounds->PlayedSampleBytes(); }

  // The particle effects on the host, and their emitters' names.
  static std::vector<const PSFX*> ParticleEffects() {
    std::vector<const PSFX*> found;
    for (const auto& effect : GameFXHostInstance.ActiveFX) {
      const PSFX* particles = dynamic_cast<const PSFX*>(effect.get());
      if (particles && particles->Emitter) found.push_back(particles);
    }
    return found;
  }

  SoundHostImpl_Recording* Sounds = nullptr;
};
