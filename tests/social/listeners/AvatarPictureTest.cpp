/*
 * Checks which downloaded pictures SaveAvatarPicture keeps in the user folder and under what name.
 * The player id becomes part of the file name, so ids with path characters are refused along with
 * data that is too large or does not start like a JPEG. The tests look at the return value, at the
 * files really present, and at the texture manager, which must find a kept picture without a
 * restart.
 */
#include "social/listeners/AvatarPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/EngineServices.h"
#include "tests/game/state/SavedGameTest.h"

namespace {

using AvatarPictureTest = SavedGameTest;

// Builds data that starts with the JPEG marker FF D8 unless told otherwise, with filler behind it.
// The size must be at least 2, because the first two bytes are written without a check.
std::vector<std::uint8_t> Picture(std::size_t size, std::uint8_t first = 0xFF, std::uint8_t second = 0xD8) {
  std::vector<std::uint8_t> bytes(size, 0x42);
  bytes[0] = first;
  bytes[1] = second;
  return bytes;
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

TEST_F(AvatarPictureTest, OnlyAJpegOfAPlayerIdWithinTheCapIsKept) {
  struct Case {
    const char* Label;
    std::string Id;
    std::vector<std::uint8_t> Bytes;
    bool Kept;
  };
  // The cap is 1024 * 1024 = 1048576 bytes and is itself allowed; one byte more is refused.
  const Case cases[] = {
      {"a picture", "17", Picture(64), true},
      {"a VKontakte picture at the cap", "vk9", Picture(1024 * 1024), true},
      {"one byte over the cap", "vk10", Picture(1024 * 1024 + 1), false},
      {"not a JPEG", "18", Picture(64, 0x89, 'P'), false},
      {"half a marker", "19", Picture(2, 0xFF, 0x00), false},
      {"a path upwards", "../settings", Picture(64), false},
      {"a folder", "a/b", Picture(64), false},
      {"a dot", "a.b", Picture(64), false},
      {"no id", "", Picture(64), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SaveAvatarPicture(c.Id, c.Bytes.data(), c.Bytes.size()), c.Kept) << c.Label;
  }
  std::vector<std::string> files = FilesIn(folders.User.Path());
  // A directory iterator gives entries in no fixed order, so the names are sorted before the
  // comparison.
  std::sort(files.begin(), files.end());
  // An exact list also proves that the refused cases left no file behind.
  EXPECT_EQ(files, (std::vector<std::string>{"avatar-17.jpg", "avatar-vk9.jpg"}));
  const std::vector<std::uint8_t>& kept = cases[0].Bytes;
  EXPECT_EQ(folders.User.ReadFile("avatar-17.jpg"), std::string(kept.begin(), kept.end()));
  EXPECT_NE(TextureManagerInstance.FindTextureExact("avatar-17.jpg"), nullptr) << "found as a texture at once";
  EXPECT_EQ(TextureManagerInstance.FindTextureExact("18.jpg"), nullptr);
}

TEST_F(AvatarPictureTest, NothingOrAnEmptyPictureIsIgnored) {
  // A null pointer is refused even with a plausible size, and a valid pointer is refused with size
  // 0.
  EXPECT_FALSE(SaveAvatarPicture("17", nullptr, 64));
  const std::uint8_t none[] = {0xFF};
  EXPECT_FALSE(SaveAvatarPicture("17", none, 0));
  EXPECT_TRUE(FilesIn(folders.User.Path()).empty());
}

}  // namespace
