#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

// How the data build turns one source of data/ into the file the game reads.
enum class DataTreatment {
  Omit,      // not game data
  Copy,      // the bytes as they are
  Scramble,  // narrow text scrambled at rest, as the game reads it
  WideText,  // UTF-8 source written as UTF-16 little-endian behind the mark FF FE, not scrambled
};

// Which files a rule of the table covers.
enum class DataFileMatch {
  Name,       // this bare name, in any letter case
  Extension,  // this extension, in any letter case
  NamedIn,    // a file that another data file names under a key
  Hidden,     // a name starting with "."
  Anything,
};

struct DataFileRule {
  DataFileMatch Match;
  const char* Pattern;  // the name, the extension or, for NamedIn, the naming file
  const char* Key;      // NamedIn: the key whose value (a name or a list of names) names the files
  bool BlankLineEnds;   // NamedIn: the game blanks the naming file's line ends before parsing it
  DataTreatment Treatment;
  const char* Covers;
};

// The one table that decides, for every file of the game's data, how it is stored at rest. The
// first rule that matches a file's bare name wins.
const std::vector<DataFileRule>& DataFileRuleTable();

// The table applied to a set of sources, with the names that the naming files list.
class DataFileRules {
 public:
  // readSource gives the source text of a data file by bare name, empty when there is none.
  explicit DataFileRules(const std::function<std::string(const std::string& bareName)>& readSource);

  DataTreatment TreatmentOf(const std::string& bareName) const;

 private:
  bool Matches(std::size_t rule, const std::string& key) const;

  // Per rule of the table: the lower-cased names its naming file lists (NamedIn rules only).
  std::vector<std::set<std::string>> Named;
};
