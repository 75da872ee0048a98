#include "game/state/EffectsDescription.h"

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/text/StringUtilities.h"
#include "game/state/ChipBlinkOffsets.h"

EffectsDescription EffectsDescription::Read(std::string text) {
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
  FileSystemInstance.ReadTextFile(EffectsDescription::FileName, text, true);
  EffectsDescription description = EffectsDescription::Read(std::move(text));
  SetChipBlinkOffsets(description.ChipBlinkOffset);
  return description.PtcFile;
}
