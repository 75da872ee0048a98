/*
 * Turns file bytes into text, unscrambling before any character is dropped, because the masks
 * depend on position and carriage returns show only in the restored text.
 */
#include "engine/files/TextDecoding.h"

#include <algorithm>

#include "engine/files/Scrambler.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr char16_t ByteOrderMark = 0xFEFF;
constexpr char16_t SwappedByteOrderMark = 0xFFFE;
constexpr std::size_t ShortestWideText = 3;

char16_t ByteSwapped(char16_t unit) { return static_cast<char16_t>((unit << 8) | (unit >> 8)); }

}  // namespace

void DecodeText(const std::uint8_t* bytes, std::size_t count, std::string& out, bool scrambled) {
  out.assign(reinterpret_cast<const char*>(bytes), count);
  if (scrambled) ScrambleText(out);
  RemoveCarriageReturnsIfCrLf(out);
}

void DecodeWideText(const std::uint8_t* bytes, std::size_t count, std::u16string& out, bool scrambled) {
  if (count < ShortestWideText || count % 2 != 0) return;
  std::u16string units(count / 2, u'\0');
  for (std::size_t i = 0; i < units.size(); ++i) {
    units[i] = static_cast<char16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
  // The bytes FE FF, read low byte first, give 0xFFFE, which shows that the units after it need
  // swapping.
  if (units.front() == SwappedByteOrderMark) {
    units.erase(0, 1);
    std::transform(units.begin(), units.end(), units.begin(), ByteSwapped);
  } else if (units.front() == ByteOrderMark) {
    units.erase(0, 1);
  }
  // The mark is already gone, so the first unit of real text gets the mask of index 0.
  if (scrambled) ScrambleWideText(units);
  std::erase_if(units, [](char16_t unit) { return unit == u'\r' || unit == u'\0'; });
  out += units;
}
