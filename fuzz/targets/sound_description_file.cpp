#include <string>

#include "fuzz/FuzzTarget.h"
#include "tools/soundbuild/SoundDescriptionReader.h"

// A sound description of the data build (plain text), read as the sound tool reads one; a file
// it names for more instruments is the same text again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  int includes = 0;
  // A description that names itself would be read forever; one level of files is enough here.
  IncludeReader readInclude = [&](const std::string&, std::string& included) {
    if (includes++ > 0) return false;
    included = text;
    return true;
  };
  SoundDescription description;
  std::string error;
  ReadSoundDescription(text, "fuzzed.sound", readInclude, description, error);
  return 0;
}
