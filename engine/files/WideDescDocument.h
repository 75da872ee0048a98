#pragma once

#include <string>
#include <vector>

#include "engine/files/WideTextPair.h"

// The descriptor reader over UTF-16 text: sections, keys and tags are narrowed ("?" for every
// unit above 127), values and block bodies stay UTF-16.
class WideDescDocument {
 public:
  WideDescDocument() = default;
  explicit WideDescDocument(std::u16string text);

  void SetText(std::u16string text);
  void Parse();

  // The first entry with exactly that key; false and out unchanged when there is none.
  bool GetString(const std::string& key, std::u16string& out) const;
  // The block at the cursor, moving the cursor on; null once every block was visited.
  const WideTextPair* NextBlock();

  std::u16string Text;
  std::vector<std::string> Sections;
  std::vector<WideTextPair> Entries;
  std::vector<WideTextPair> Blocks;
  int BlockCursor = 0;
};
