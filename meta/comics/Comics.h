#pragma once

#include <string>

class DescDocument;

// When a comic is shown ("<Comics>" of "comics.desc"): the level by its file name ("level005.lvl"),
// the sequence by name, and the moment.
struct Comics {
  static constexpr int BeforeLevel = 0;
  static constexpr int AfterLevel = 1;

  std::string Level;
  std::string Sequence;
  int Condition = BeforeLevel;

  void Read(const DescDocument& block);
};
