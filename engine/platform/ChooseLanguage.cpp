/*
 * Probes the string files in list order and stops at the first that reads, so with several present
 * the earlier code wins, "de" before "fr".
 */
#include "engine/platform/ChooseLanguage.h"

#include <string>

#include "engine/EngineServices.h"

namespace {
constexpr const char* LanguageCodes[] = {"de", "es", "fr", "it", "ja", "ko", "nl", "pl", "pt", "ru", "sv"};
}

void ChooseLanguage() {
  for (const char* code : LanguageCodes) {
    FileNode* strings = FileSystemInstance.FindFile("strings_" + std::string(code) + ".txt");
    std::u16string text;
    if (!strings || !strings->ReadWideText(text, false)) continue;
    FileSystemInstance.LanguageCode = code;
    return;
  }
}
