/*
 * Reads the effects descriptor, hands its blink offsets to the chip code and returns the particle
 * file's name. Read only parses text and touches no globals; LoadEffectsDescription does the file
 * access and applies the result.
 */
#include "game/state/EffectsDescription.h"

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/DebugLog.h"
#include "engine/text/StringUtilities.h"
#include "game/state/ChipBlinkOffsets.h"

EffectsDescription EffectsDescription::Read(std::string text) {
  // Must come before the document is built, because the parser is to see the text as one line.
  BlankControlChars(text);
  DescDocument document(std::move(text));
  EffectsDescription description;
  document.GetFloatList("ChipBlinkOffset", description.ChipBlinkOffset);
  document.GetString("PtcFile", description.PtcFile);
  TrimLeft(description.PtcFile);
  TrimRight(description.PtcFile);
  return description;
}

std::string LoadEffectsDescription() {
  std::string text;
  bool read = FileSystemInstance.ReadTextFile(EffectsDescription::FileName, text, true);
  EffectsDescription description = EffectsDescription::Read(std::move(text));
  // Runs even when the file was not read: an empty list clears earlier offsets. TileSize must be
  // set by now, as the values are scaled here.
  SetChipBlinkOffsets(description.ChipBlinkOffset);
  // Without a particle file the game plays on with no particle effects; say why.
  if (!read) {
    DebugLog("Effects: no %s; no particle effects\n", EffectsDescription::FileName);
  } else if (description.PtcFile.empty()) {
    DebugLog("Effects: %s names no PtcFile; no particle effects\n", EffectsDescription::FileName);
  }
  return description.PtcFile;
}
