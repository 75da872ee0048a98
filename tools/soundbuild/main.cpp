#include <iostream>
#include <string>
#include <vector>

#include "tools/soundbuild/SoundBuild.h"

// Synthesizes one sound or music piece of the game from its description in data/sound/.
int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  return RunSoundBuild(arguments, std::cerr);
}
