/*
 * Checks which storage treatment the rules choose for a file name. The rules get a callback that
 * returns the text of a naming file, and the files named there can be treated differently from
 * what their extension suggests. One test supplies such texts and walks a table of names; the
 * other supplies none, so that the extension alone decides.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tools/databuild/DataFileRules.h"

TEST(DataFileRules, DecidesHowEveryKindOfGameFileIsStored) {
  // The naming files as a data folder holds them; atlases and the particle file have names that
  // the extension rules alone would get wrong.
  const std::map<std::string, std::string> naming = {
      {"textures.atlases", "TextureAtlases={ chips_78.desc,\n\tMap.Atlas }"},
      {"sprites.preload", "PreloadedSprites={ chips.sprites, bonus.desc }"},
      {"effects.desc", "ChipBlinkOffset={ 1, 2 }\nPtcFile= Effects.desc \n"},
  };
  // An absent naming file is reported as an empty string, not as an error.
  DataFileRules rules([&naming](const std::string& name) {
    auto found = naming.find(name);
    return found == naming.end() ? std::string() : found->second;
  });
  struct Case {
    std::string Name;
    DataTreatment Expected;
  };
  using enum DataTreatment;
  // Matching must ignore case and surrounding spaces: " Effects.desc " after PtcFile has to make
  // effects.desc a copied file. Being named is not enough by itself, as bonus.desc is listed in
  // sprites.preload and is still scrambled.
  const std::vector<Case> cases = {
      {"gameplay.desc", Scramble},
      {"levelpacks.desc", Scramble},
      {"obstacles.desc", Scramble},
      {"effects.desc", Copy},
      {"fonts.desc", Scramble},
      {"ar.desc", Scramble},
      {"comics.desc", Scramble},
      {"offers.desc", Scramble},
      {"mapscene.desc", Scramble},
      {"gamescene_h.desc", Scramble},
      {"comics12.desc", Scramble},
      {"Level001.LVL", Scramble},
      {"sounds.preload", Scramble},
      {"textures.preload", Scramble},
      {"sprites.preload", Scramble},
      {"chips.sprites", Scramble},
      {"bonus.desc", Scramble},
      {"autotests.desc", Copy},
      {"textures.atlases", Copy},
      {"chips_78.desc", Copy},
      {"map.atlas", Copy},
      {"strings.txt", WideText},
      {"strings_de.txt", WideText},
      {"credits.txt", WideText},
      {"achievements.txt", WideText},
      {"cursor.cur", Copy},
      {"button.png", Copy},
      {"music_menu.ogg", Copy},
      {"DejaVuSans.ttf", Copy},
      {"CMakeLists.txt", Omit},
      {".gitkeep", Omit},
      {"meadow_1.svg", Omit},
      {"palette.css", Omit},
      {"art.manifest", Omit},
      {"README.md", Omit},
      {"click.sound", Omit},
      {"noextension", Copy},
  };
  for (const Case& row : cases) EXPECT_EQ(rules.TreatmentOf(row.Name), row.Expected) << row.Name;
}

TEST(DataFileRules, WithoutNamingFilesTheExtensionsDecide) {
  DataFileRules rules([](const std::string&) { return std::string(); });
  // Both names are copied in the table above, so that result comes from the naming files and not
  // from the extension.
  EXPECT_EQ(rules.TreatmentOf("effects.desc"), DataTreatment::Scramble);
  EXPECT_EQ(rules.TreatmentOf("chips_78.desc"), DataTreatment::Scramble);
}
