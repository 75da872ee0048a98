#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/DescDocument.h"

// Reads the keys of one level of a sound description (the file itself or one block's body)
// strictly: each value must be well formed and in range, and every key that no read asked for is
// an unknown key. The first fault is kept as one line naming the place and the key; later reads
// then change nothing.
// The values a number may take, both ends included.
struct NumberRange {
  double Min;
  double Max;
};

class DescriptionKeys {
 public:
  // place names the file, and the block within it ("click.sound: Voice 2").
  DescriptionKeys(const DescDocument& document, std::string place);

  // Each leaves out unchanged when the key is absent.
  void Number(const std::string& key, double& out, NumberRange range);
  void Note(const std::string& key, double& frequency);
  void NoteList(const std::string& key, std::vector<double>& frequencies);
  void Word(const std::string& key, std::string& out);
  // The values of a braced list, whose items may run over several lines with comments between.
  void Items(const std::string& key, std::vector<std::string>& out);
  template <typename Option>
  void Choice(const std::string& key, Option& out, const std::vector<std::pair<const char*, Option>>& choices);

  // Records the first key that no read asked for, or that is given twice.
  void RejectUnread();
  void Fail(const std::string& key, const std::string& problem);

  bool Ok() const { return Error.empty(); }
  const std::string& FirstError() const { return Error; }
  const std::string& Place() const { return Where; }

 private:
  // The trimmed value, false when the key is absent or an error is already recorded.
  bool ValueOf(const std::string& key, std::string& value);

  const DescDocument& Document;
  std::string Where;
  std::set<std::string> Read;
  std::string Error;
};

template <typename Option>
void DescriptionKeys::Choice(const std::string& key, Option& out,
                             const std::vector<std::pair<const char*, Option>>& choices) {
  std::string word;
  if (!ValueOf(key, word)) return;
  std::string names;
  for (const auto& [name, value] : choices) {
    if (word == name) {
      out = value;
      return;
    }
    names += names.empty() ? name : std::string(", ") + name;
  }
  Fail(key, "\"" + word + "\" is not one of " + names);
}
