/*
 * Decides by bare name how a data file is stored. The constructor settles the rules that depend on
 * other files by reading the naming file of each and keeping the names it lists; TreatmentOf then
 * walks the table from the top, with Matches testing one row at a time. Named and the table share
 * their row index.
 */
#include "tools/databuild/DataFileRules.h"

#include "engine/files/DescDocument.h"
#include "engine/files/FileSystem.h"
#include "engine/text/StringUtilities.h"

const std::vector<DataFileRule>& DataFileRuleTable() {
  using enum DataFileMatch;
  using enum DataTreatment;
  // Special cases stand above the general rows that would otherwise catch them: "autotests.desc"
  // is copied because its row comes before the one for "desc", which scrambles. A row put below
  // Anything would never be reached.
  static const std::vector<DataFileRule> table = {
      {Name, "CMakeLists.txt", "", false, Omit, "the data folder's build script"},
      {Hidden, "", "", false, Omit, "version-control and editor files"},
      {Extension, "svg", "", false, Omit, "the drawings of data/art, which the art build renders"},
      {Extension, "css", "", false, Omit, "the drawings' shared style sheet"},
      {Name, "art.manifest", "", false, Omit, "what the art build makes of each drawing"},
      {Extension, "md", "", false, Omit, "notes for the people who add data"},
      {Extension, "sound", "", false, Omit, "sound and music descriptions, synthesized by tools/soundbuild"},
      {Name, "autotests.desc", "", false, Copy, "the autotest list, read as plain text"},
      {Name, "textures.atlases", "", false, Copy, "the atlas list, read as plain text"},
      {NamedIn, "textures.atlases", "TextureAtlases", true, Copy, "atlas descriptions, read as plain text"},
      {NamedIn, "effects.desc", "PtcFile", true, Copy, "the particle effects file, read as bytes"},
      {NamedIn, "sprites.preload", "PreloadedSprites", false, Scramble, "sprite descriptions"},
      {Extension, "desc", "", false, Scramble,
       "scene and comic layouts, \"fonts.desc\", \"gameplay.desc\", \"levelpacks.desc\", \"obstacles.desc\", "
       "\"effects.desc\", \"ar.desc\", \"comics.desc\", \"offers.desc\""},
      {Extension, "lvl", "", false, Scramble, "level files"},
      {Extension, "preload", "", false, Scramble,
       "the start-up lists \"sounds.preload\", \"textures.preload\", \"sprites.preload\""},
      {Extension, "txt", "", false, WideText, "the string tables and \"credits.txt\" (UTF-16, plain)"},
      {Anything, "", "", false, Copy, "images, sounds, music, fonts, the cursor"},
  };
  return table;
}

namespace {

// Works on its own copy of the text, which the blanking changes in place. The names go through
// FileNameKey, as the argument of TreatmentOf does, so that the lookup compares like with like.
std::set<std::string> ReadNamedFiles(std::string text, const DataFileRule& rule) {
  if (rule.BlankLineEnds) BlankControlChars(text);
  std::vector<std::string> names;
  DescDocument(text).GetStringList(rule.Key, names);
  std::set<std::string> keys;
  for (const std::string& name : names) {
    if (!name.empty()) keys.insert(FileNameKey(name));
  }
  return keys;
}

}  // namespace

DataFileRules::DataFileRules(const std::function<std::string(const std::string& bareName)>& readSource) {
  const std::vector<DataFileRule>& table = DataFileRuleTable();
  // One slot per row, left empty for the other kinds of rule, so that Matches can index it by rule
  // number.
  Named.resize(table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i].Match == DataFileMatch::NamedIn) Named[i] = ReadNamedFiles(readSource(table[i].Pattern), table[i]);
  }
}

bool DataFileRules::Matches(std::size_t rule, const std::string& key) const {
  const DataFileRule& row = DataFileRuleTable()[rule];
  switch (row.Match) {
    case DataFileMatch::Name:
      return key == FileNameKey(row.Pattern);
    case DataFileMatch::Extension:
      // Unlike a Name pattern, this one is compared as written, so a new row needs its extension
      // in lower case and without the dot.
      return FileExtension(key) == row.Pattern;
    case DataFileMatch::NamedIn:
      return Named[rule].contains(key);
    case DataFileMatch::Hidden:
      return !key.empty() && key.front() == '.';
    case DataFileMatch::Anything:
      return true;
  }
  return false;
}

DataTreatment DataFileRules::TreatmentOf(const std::string& bareName) const {
  std::string key = FileNameKey(bareName);
  // A file that "effects.desc" names under "PtcFile" is copied even if it ends in ".txt", as the
  // NamedIn row is met before the one for that extension.
  for (std::size_t rule = 0; rule < DataFileRuleTable().size(); ++rule) {
    if (Matches(rule, key)) return DataFileRuleTable()[rule].Treatment;
  }
  return DataTreatment::Copy;  // not reached: the table ends with a rule for anything
}
