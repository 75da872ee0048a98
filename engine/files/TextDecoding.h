#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Narrow text: the bytes as they are, unscrambled when asked; when a carriage return directly
// followed by a line feed occurs, every carriage return is removed. out is replaced.
void DecodeText(const std::uint8_t* bytes, std::size_t count, std::string& out, bool scrambled);

// UTF-16 text, appended to out: little-endian unless it starts with the mark FE FF; the mark is
// skipped and never scrambled. Carriage returns and zero units are dropped. An odd byte count or
// one of 2 or less gives nothing.
void DecodeWideText(const std::uint8_t* bytes, std::size_t count, std::u16string& out, bool scrambled);
