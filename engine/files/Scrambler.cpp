/*
 * XORs text in place with a repeating key; the wide form also multiplies by position, so k = 65
 * gives the mask 650 at unit 0 and 24050 at unit 36.
 */
#include "engine/files/Scrambler.h"

#include <cstdint>

#include "engine/files/ScrambleKey.h"

namespace {
constexpr std::uint32_t WideKeyFactor = 10;
}

void ScrambleText(std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) text[i] ^= ScrambleKey[i % ScrambleKeyLength];
}

void ScrambleWideText(std::u16string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The sign is extended before multiplying; zero extension would give key bytes above 127 other
    // masks.
    auto k = static_cast<std::int32_t>(static_cast<signed char>(ScrambleKey[i % ScrambleKeyLength]));
    // Unsigned arithmetic wraps where the product would overflow; only the low 16 bits count.
    std::uint32_t mask = static_cast<std::uint32_t>(i + 1) * static_cast<std::uint32_t>(k) * WideKeyFactor;
    text[i] ^= static_cast<char16_t>(mask & 0xFFFFu);
  }
}
