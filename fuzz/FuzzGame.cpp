/*
 * Gives each fuzz input a freshly reset game whose user files live in one temporary folder, shared
 * by the whole process. Start clears the services and the folder, then sets the clock, the
 * renderer and both folder paths. The Put functions write into that folder, and Mount comes after
 * them.
 */
#include "fuzz/FuzzGame.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>

#include "app/GameComposition.h"
#include "engine/EngineServices.h"
#include "engine/files/Scrambler.h"
#include "engine/graphics/null/NullRenderer.h"
#include "engine/platform/headless/FakeClock.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "meta/MetaServices.h"
#include "social/SocialServices.h"

namespace {

// The screen of a common laptop, so that layouts and effects scale as they do in play.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 720;
// A fixed moment (2026-01-01), so that timers read from a file compare the same in every run.
constexpr std::int64_t FixedNowSeconds = 1767225600;
constexpr char16_t ByteOrderMark = 0xFEFF;

// Named as the tests' temporary folders are, so that a test run removes one a killed fuzzer left.
class UserFolder {
 public:
  UserFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / ("glowstonetrek-test-" + std::to_string(getpid()) + "-fuzz-XXXXXX"))
            .string();
    // mkdtemp replaces the six X characters in place, so it needs the string's own buffer, and the
    // pattern holds the real folder name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("can't make a per-user folder");
    Path = pattern;
  }
  ~UserFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
  }
  // Removes the entries but keeps the folder itself, so Path stays valid from one input to the
  // next.
  void Empty() const {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Path, ignored)) {
      std::filesystem::remove_all(entry.path(), ignored);
    }
  }

  std::string Path;
};

// The folder is made on the first call and removed at normal exit; an abort skips the destructor
// and leaves it on disk.
const UserFolder& TheUserFolder() {
  static UserFolder folder;
  return folder;
}

std::string DataFolder() {
#ifdef GLOWSTONETREK_FUZZ_DATA_DIR
  std::error_code error;
  if (std::filesystem::is_directory(GLOWSTONETREK_FUZZ_DATA_DIR, error)) return GLOWSTONETREK_FUZZ_DATA_DIR;
#endif
  return TheUserFolder().Path + "/no-data";
}

void WriteUserFile(const std::string& name, const std::string& bytes) {
  std::ofstream file(TheUserFolder().Path + "/" + name, std::ios::binary | std::ios::trunc);
  file << bytes;
}

// Low byte first whatever the machine's own order: the mark 0xFEFF becomes the bytes FF FE.
std::string LittleEndian(const std::u16string& units) {
  std::string bytes;
  for (char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

void ResetEverything() {
  ResetSocialServices();
  ResetMetaServices();
  ResetGameServices();
  ResetEngineServices();
}

}  // namespace

namespace FuzzGame {

void Start() {
  // Static because GameClock keeps its address after Start returns; the time is therefore set
  // again on every call.
  static FakeClock clock;
  ResetEverything();
  TheUserFolder().Empty();
  InstallGameServices();
  clock.Set(FixedNowSeconds);
  GameClock = &clock;
  auto renderer = std::make_unique<NullRenderer>();
  // The size is set before the move, which leaves this pointer empty.
  renderer->Width = ScreenWidth;
  renderer->Height = ScreenHeight;
  Graphics.UseRenderer(std::move(renderer));
  Graphics.Init();
  DataFolderPath = DataFolder();
  UserFolderPath = TheUserFolder().Path;
}

void PutUserFile(const std::string& name, const std::string& text, bool scrambled) {
  std::string bytes = text;
  if (scrambled) ScrambleText(bytes);
  WriteUserFile(name, bytes);
}

void PutWideUserFile(const std::string& name, const std::string& utf8) {
  WriteUserFile(name, LittleEndian(ByteOrderMark + Utf8ToWide(utf8)));
}

// Only the text is scrambled; the mark is put in front afterwards and so stays plain on disk.
void PutWideSaveFile(const std::string& name, const std::string& utf8) {
  std::u16string units = Utf8ToWide(utf8);
  ScrambleWideText(units);
  WriteUserFile(name, LittleEndian(ByteOrderMark + units));
}

void Mount() { FileSystemInstance.Mount(); }

// A missing file yields no characters, so it gives the same empty string as a file of no bytes.
std::string UserFileBytes(const std::string& name) {
  std::ifstream file(TheUserFolder().Path + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void RestoreUserFile(const std::string& name, const std::string& bytes) {
  WriteUserFile(name, bytes);
  Mount();
}

// The explicit size keeps zero bytes inside the input, where a plain C string would end at the
// first.
std::string AsText(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace FuzzGame
