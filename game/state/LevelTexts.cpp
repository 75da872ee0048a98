/*
 * Builds string-table keys from the current level's stem, a suffix and an index, and returns the
 * platform text with its outer blanks trimmed. Tutorial and comic lookups both go through
 * GetLevelText, so CurrentLevelId must be right before the call.
 */
#include "game/state/LevelTexts.h"

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/level/LevelNames.h"

namespace {

const std::string TutorialSuffix = "_Tutorial";
const std::string ComicsSuffix = "_Comics";
const std::string BeforeLevelMark = "b";
const std::string AfterLevelMark = "e";

// A missing key shows as the key itself.
bool IsMissing(const LevelText& text) { return text.Text == WidenString(text.Key); }

}  // namespace

LevelText GetLevelText(int index, const std::string& suffix) {
  LevelText text;
  text.Key = LevelStem(CurrentLevelId) + suffix + std::to_string(index);
  text.Text = LocalizationInstance.GetPlatformText(text.Key);
  TrimLeftWide(text.Text);
  TrimRightWide(text.Text);
  return text;
}

std::u16string GetTutorialText(int index) { return GetLevelText(index, TutorialSuffix).Text; }

std::u16string GetComicsText(int index, bool after) {
  LevelText text = GetLevelText(index, (after ? AfterLevelMark : BeforeLevelMark) + ComicsSuffix);
  // The mark separates the two comics: for index 1 before a level, the suffix "b_Comics" is tried
  // first, then plain "_Comics".
  if (IsMissing(text)) text = GetLevelText(index, ComicsSuffix);
  if (IsMissing(text)) return {};
  return text.Text;
}
