/*
 * Checks which language code ChooseLanguage sets from the strings files it finds in the mounted
 * folders. Each case writes its files into fresh folders, mounts them and compares the global
 * code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/platform/ChooseLanguage.h"
#include "tests/support/MountedFolders.h"

namespace {

// A little-endian UTF-16 mark and one letter. The literal is split because "a" is a hex digit and
// would join the \xFE escape; the length is given because the text holds a zero byte.
const std::string WideA(
    "\xFF\xFE"
    "a\0",
    4);

struct LanguageFile {
  std::string Name;
  std::string Bytes;
  bool InUserFolder = false;
};

}  // namespace

TEST(ChooseLanguage, TakesTheFirstLanguageWithNonEmptyStrings) {
  struct Case {
    const char* Label;
    std::vector<LanguageFile> Files;
    std::string Expected;
  };
  // French is written first in the second case, so "de" shows that the order of the files does not
  // decide.
  const std::vector<Case> cases = {
      {"no language files", {{"strings.txt", WideA}}, ""},
      {"German before French", {{"strings_fr.txt", WideA}, {"strings_de.txt", WideA}}, "de"},
      {"an empty German file is skipped", {{"strings_de.txt", ""}, {"strings_fr.txt", WideA}}, "fr"},
      {"a mark alone is no text", {{"strings_de.txt", "\xFF\xFE"}, {"strings_sv.txt", WideA}}, "sv"},
      {"carriage returns alone are no text", {{"strings_de.txt", std::string("\xFF\xFE\r\0\r\0", 6)}}, ""},
      {"odd length is no text", {{"strings_es.txt", WideA + "x"}}, ""},
      {"a language not on the list", {{"strings_en.txt", WideA}}, ""},
      {"any letter case, in the per-user folder", {{"Strings_PT.TXT", WideA, true}}, "pt"},
      {"in a subfolder", {{"lang/strings_ru.txt", WideA}}, "ru"},
  };
  for (const Case& row : cases) {
    MountedFolders folders;
    for (const LanguageFile& file : row.Files)
      (file.InUserFolder ? folders.User : folders.Data).WriteFile(file.Name, file.Bytes);
    folders.Mount();
    // The code is global and would carry over from the case before.
    FileSystemInstance.LanguageCode.clear();
    ChooseLanguage();
    EXPECT_EQ(FileSystemInstance.LanguageCode, row.Expected) << row.Label;
  }
}

TEST(ChooseLanguage, AnUnmountedFileSystemChoosesNothing) {
  ChooseLanguage();
  EXPECT_EQ(FileSystemInstance.LanguageCode, "");
}
