#pragma once

#include <cstddef>
#include <cstdint>

// The entry point of every fuzz target: libFuzzer's, which the replay main calls for each file
// under the ordinary builds. Each target feeds one input to one reader of the game.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
