/*
 * Turns a descriptor text into the automatic player's global list, replacing what an earlier read
 * left there. LoadAutoTests fetches the text and ReadAutoTests parses it; a block becomes a test
 * only after its pack name passes IsSafePackName, and it then starts its report with the header.
 */
#include "game/state/AutoTestList.h"

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/DebugLog.h"
#include "game/GameServices.h"
#include "game/state/AutoTest.h"
#include "game/state/DescGetters.h"

namespace {
constexpr const char* AutoTestTag = "<AutoTest>";
}

void LoadAutoTests(const std::string& fileName) {
  std::string text;
  FileSystemInstance.ReadTextFile(fileName, text, false);
  ReadAutoTests(text);
}

void ReadAutoTests(const std::string& text) {
  DescDocument document(text);
  // GetBool leaves its target alone when the key is absent, so without this reset an earlier
  // list's setting would survive.
  AutoTestsEnabled = false;
  GetBool(document, "Enabled", AutoTestsEnabled);
  AutoTests.clear();
  DescDocument block;
  for (const TextPair& entry : document.Blocks) {
    if (entry.First != AutoTestTag) continue;
    block.SetText(entry.Second);
    AutoTest test;
    test.Read(block);
    if (!IsSafePackName(test.Pack)) {
      DebugLog("AutoTests: the pack \"%s\" of level %d may hold letters, digits, _ and - only; the test is left out\n",
               test.Pack.c_str(), test.Level);
      continue;
    }
    test.AddHeader();
    AutoTests.push_back(std::move(test));
  }
  AutoTestIndex = 0;
  AutoTestStop = false;
}
