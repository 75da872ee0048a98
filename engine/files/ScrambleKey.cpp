#include "engine/files/ScrambleKey.h"

// The build passes the key in; see engine/files/CMakeLists.txt.
constexpr std::string_view ConfiguredScrambleKey = GLOWSTONETREK_SCRAMBLE_KEY;
static_assert(ConfiguredScrambleKey.size() == ScrambleKeyLength, "the scramble key has 36 characters");

const std::string_view ScrambleKey = ConfiguredScrambleKey;
