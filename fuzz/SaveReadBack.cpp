/*
 * Compares the bytes of two saves with a complete restart of the game between them. The load and
 * save callbacks must reach the game's state afresh on each call, since Start resets it midway.
 */
#include "fuzz/SaveReadBack.h"

#include <cstdio>
#include <cstdlib>

#include "engine/files/TextDecoding.h"
#include "engine/text/StringUtilities.h"
#include "fuzz/FuzzGame.h"

namespace {

// A save as a person reads it: UTF-16 saves start with the byte-order mark.
std::string Readable(const std::string& bytes) {
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  // Where char is signed, 0xFF reads as -1 and would never equal 0xFF without the casts.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::u16string text;
    DecodeWideText(data, bytes.size(), text, true);
    return WideToUtf8(text);
  }
  std::string text;
  DecodeText(data, bytes.size(), text, true);
  return text;
}

}  // namespace

void CheckSaveReadsBack(const std::string& fileName, const std::function<void()>& load,
                        const std::function<void()>& save) {
  save();
  std::string first = FuzzGame::UserFileBytes(fileName);
  if (first.empty()) return;
  // Start empties the per-user folder, so the first save has to be in memory by now.
  FuzzGame::Start();
  FuzzGame::RestoreUserFile(fileName, first);
  load();
  save();
  std::string second = FuzzGame::UserFileBytes(fileName);
  if (second == first) return;
  std::fprintf(stderr, "%s does not read back as it was saved.\n--- saved:\n%s\n--- read back and saved again:\n%s\n",
               fileName.c_str(), Readable(first).c_str(), Readable(second).c_str());
  std::abort();
}
