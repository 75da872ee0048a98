/*
 * Checks how the effects description is parsed and what loading it leaves behind. Read turns a
 * text into raw offsets and a particle file name; LoadEffectsDescription does so for the mounted
 * effects.desc, fills the global ChipBlinkOffsets and returns the file name, or an empty one with
 * a message on stderr.
 */
#include "game/state/EffectsDescription.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ScrambledText.h"

namespace {

TEST(EffectsDescription, ReadsTheFileAsOneLine) {
  struct Case {
    const char* text;
    std::vector<float> offsets;
    std::string particleFile;
  };
  // Line breaks inside the braces do not matter, nor does a missing separator after them. As the
  // text counts as one line, a // comment swallows everything after it, PtcFile included.
  const Case cases[] = {
      {"ChipBlinkOffset = {10, 20,\n\t30, 40}\r\nPtcFile =   effects.ptc  \n", {10, 20, 30, 40}, "effects.ptc"},
      {"ChipBlinkOffset={1,2}PtcFile=a.ptc", {1, 2}, "a.ptc"},
      {"ChipBlinkOffset = {1, 2}\n// line comments end the one line\nPtcFile = a.ptc\n", {1, 2}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    EffectsDescription description = EffectsDescription::Read(c.text);
    EXPECT_EQ(description.ChipBlinkOffset, c.offsets) << c.text;
    EXPECT_EQ(description.PtcFile, c.particleFile) << c.text;
  }
}

TEST(EffectsDescription, LoadingSetsTheBlinkOffsetsAndGivesTheParticleFile) {
  MountedFolders folders;
  folders.Data.WriteFile("effects.desc", Scrambled("ChipBlinkOffset = {39, 39, 60, 18}\nPtcFile = game.ptc\n"));
  folders.Mount();
  TileSize = 156;
  EXPECT_EQ(LoadEffectsDescription(), "game.ptc");
  ASSERT_EQ(ChipBlinkOffsets.size(), 2u);
  // The second pair, 60 and 18, is measured from the middle of a 78-pixel cell, 39, and doubled
  // for tile size 156: 21 becomes 42 and -21 becomes -42.
  EXPECT_FLOAT_EQ(ChipBlinkOffsets[1].x, 42);
  EXPECT_FLOAT_EQ(ChipBlinkOffsets[1].y, -42);
}

TEST(EffectsDescription, AMissingFileGivesNoOffsetsAndNoParticleFile) {
  MountedFolders folders;
  folders.Mount();
  // An offset left from an earlier load, which a failed load must clear.
  ChipBlinkOffsets = {{1, 1}};
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadEffectsDescription(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Effects: no effects.desc; no particle effects\n");
  EXPECT_TRUE(ChipBlinkOffsets.empty());
}

TEST(EffectsDescription, AFileThatNamesNoParticleFileSaysSo) {
  MountedFolders folders;
  folders.Data.WriteFile("effects.desc", Scrambled("ChipBlinkOffset = { 1, 2 }\n"));
  folders.Mount();
  testing::internal::CaptureStderr();
  EXPECT_EQ(LoadEffectsDescription(), "");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Effects: effects.desc names no PtcFile; no particle effects\n");
}

}  // namespace
