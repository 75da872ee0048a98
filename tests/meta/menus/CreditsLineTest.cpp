/*
 * Feeds single lines to ReadCreditsLine and compares the picture, text and scale it returns. The
 * first table covers the kinds of line, the second the scales at and beyond the limits 0 and 8.
 * Both tests start the recording textures first, as a line may name a picture.
 */
#include "meta/menus/CreditsLine.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/text/StringUtilities.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/engine/gui/TinyPng.h"

namespace {

// A name counts as a picture only if its file exists, so missing.png stays text. After a leading %
// the number ends at the blank and the rest is trimmed; with nothing behind it, as in "%0.8", the
// whole line remains the text. A word in the number's place gives 0. Plain lines keep their outer
// spaces.
TEST(CreditsLine, EachLineIsAPictureAScaledTextOrAPlainText) {
  MountedFolders folders;
  folders.Data.WriteFile("logo.png", TinyPng);
  StartRecordingTextures(folders);
  struct Case {
    const char16_t* Line;
    bool Picture;
    const char16_t* Text;
    float Scale;
  };
  const Case cases[] = {
      {u"logo.png", true, u"logo.png", 1},
      {u"logo", false, u"logo", 1},
      {u"missing.png", false, u"missing.png", 1},
      {u"%1.5 Made by us  ", false, u"Made by us", 1.5f},
      {u"%2\t  Tabbed", false, u"Tabbed", 2},
      {u"%0.8", false, u"%0.8", 0.8f},
      {u"%big Title", false, u"Title", 0},
      {u"%", false, u"%", 0},
      {u"Plain text", false, u"Plain text", 1},
      {u"  50% more ", false, u"  50% more ", 1},
      {u"", false, u"", 1},
  };
  for (const Case& c : cases) {
    CreditsLine line = ReadCreditsLine(c.Line);
    std::string label = WideToUtf8(c.Line);
    EXPECT_EQ(line.Picture != nullptr, c.Picture) << label;
    EXPECT_EQ(line.Text, c.Text) << label;
    EXPECT_FLOAT_EQ(line.Scale, c.Scale) << label;
  }
}

TEST(CreditsLine, AScaleIsHeldBetweenNothingAndHalfTheScreen) {
  MountedFolders folders;
  StartRecordingTextures(folders);
  struct Case {
    const char16_t* Line;
    float Scale;
  };
  // NaN compares false with every number, so it needs its own outcome: 0, whatever its sign.
  const Case cases[] = {
      {u"%1e30 Hello", 8}, {u"%inf Hello", 8}, {u"%1e17 Hello", 8}, {u"%nan Hello", 0},
      {u"%-nan Hello", 0}, {u"%-3 Hello", 0},  {u"%-inf Hello", 0}, {u"%8 Hello", 8},
  };
  for (const Case& c : cases) {
    CreditsLine line = ReadCreditsLine(c.Line);
    EXPECT_FLOAT_EQ(line.Scale, c.Scale) << WideToUtf8(c.Line);
    EXPECT_EQ(line.Text, u"Hello") << WideToUtf8(c.Line);
  }
}

}  // namespace
