#pragma once

#include <string>
#include <vector>

#include "engine/files/TextPair.h"

// One parsed descriptor text: key-value entries, tagged blocks with their raw bodies, section
// lines. Reading never fails; malformed lines are skipped. The getters return false and leave
// the output as the caller preset it when the key is absent.
class DescDocument {
 public:
  DescDocument() = default;
  explicit DescDocument(std::string text);

  void InitEmpty();
  // Replaces the text and parses it again; this is how a block body is read.
  void SetText(std::string text);
  void Parse();

  // The first entry with exactly that key.
  bool GetString(const std::string& key, std::string& out) const;
  // false also for an empty value; otherwise the value as atoi or atof reads it (non-numbers give 0).
  bool GetInt(const std::string& key, int& out) const;
  bool GetFloat(const std::string& key, float& out) const;
  bool GetIntList(const std::string& key, std::vector<int>& out) const;
  bool GetFloatList(const std::string& key, std::vector<float>& out) const;
  bool GetStringList(const std::string& key, std::vector<std::string>& out) const;

  // The block at the cursor, moving the cursor on; null once every block was visited.
  const TextPair* NextBlock();

  // The text after parsing: carriage returns and the comments of parsed lines are gone.
  std::string Text;
  std::vector<std::string> Sections;
  std::vector<TextPair> Entries;
  // Tags keep their angle brackets; bodies are the raw text between the braces.
  std::vector<TextPair> Blocks;
  int BlockCursor = 0;

 private:
  const std::string* FindValue(const std::string& key) const;
};
