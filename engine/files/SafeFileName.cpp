/*
 * Tests a save name byte by byte, as unsigned values so that UTF-8 letters pass; single dots are
 * fine, so "a.txt" passes and "a..b" does not.
 */
#include "engine/files/SafeFileName.h"

#include <algorithm>

namespace {

constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;

bool IsForbiddenCharacter(char character) {
  auto byte = static_cast<unsigned char>(character);
  return byte < FirstPrintable || byte == Delete || character == '/' || character == '\\' || character == ':';
}

}  // namespace

bool IsSafeFileName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  return std::none_of(name.begin(), name.end(), IsForbiddenCharacter);
}
