/*
 * Holds one descriptor text in parsed form and answers typed lookups on it. SetText stores the
 * text, empties the lists and runs the shared grammar, whose callbacks append to Sections, Entries
 * and Blocks in file order. The getters find an entry by key and leave the conversion to the value
 * parsers, while NextBlock walks the blocks with a cursor that each parse sets back to the start.
 */
#include "engine/files/DescDocument.h"

#include <utility>

#include "engine/files/DescTextParser.h"
#include "engine/files/DescValueParsers.h"

DescDocument::DescDocument(std::string text) { SetText(std::move(text)); }

void DescDocument::InitEmpty() { *this = DescDocument(); }

// The text is taken by value, so even the body of one of this document's own blocks may be passed:
// it is copied before Blocks is cleared. The lists must be emptied here because Parse only
// appends.
void DescDocument::SetText(std::string text) {
  Text = std::move(text);
  Sections.clear();
  Entries.clear();
  Blocks.clear();
  Parse();
}

void DescDocument::Parse() {
  BlockCursor = 0;
  desc_text::Parse(
      Text, [this](std::string section) { Sections.push_back(std::move(section)); },
      [this](std::string key, std::string value) {
        Entries.push_back({std::move(key), std::move(value)});
      },
      [this](std::string tag, std::string body) {
        Blocks.push_back({std::move(tag), std::move(body)});
      });
}

// A linear search in file order, so of duplicate keys the first wins. The pointer holds only until
// Entries changes.
const std::string* DescDocument::FindValue(const std::string& key) const {
  for (const TextPair& entry : Entries) {
    if (entry.First == key) return &entry.Second;
  }
  return nullptr;
}

bool DescDocument::GetString(const std::string& key, std::string& out) const {
  const std::string* value = FindValue(key);
  if (!value) return false;
  out = *value;
  return true;
}

bool DescDocument::GetInt(const std::string& key, int& out) const {
  const std::string* value = FindValue(key);
  // An empty value ("key=") keeps the caller's preset, while "key=abc" returns true and sets 0.
  if (!value || value->empty()) return false;
  out = ParseInt(*value);
  return true;
}

bool DescDocument::GetFloat(const std::string& key, float& out) const {
  const std::string* value = FindValue(key);
  if (!value || value->empty()) return false;
  out = ParseFloat(*value);
  return true;
}

bool DescDocument::GetIntList(const std::string& key, std::vector<int>& out) const {
  const std::string* value = FindValue(key);
  // Only an absent key keeps the preset list; a key with an empty value returns true and empties
  // it.
  return value && ParseIntList(*value, out);
}

bool DescDocument::GetFloatList(const std::string& key, std::vector<float>& out) const {
  const std::string* value = FindValue(key);
  return value && ParseFloatList(*value, out);
}

bool DescDocument::GetStringList(const std::string& key, std::vector<std::string>& out) const {
  const std::string* value = FindValue(key);
  return value && ParseStringList(*value, out);
}

// The block returned lives in Blocks, so a later SetText on this document invalidates it.
const TextPair* DescDocument::NextBlock() {
  if (BlockCursor < 0 || BlockCursor >= static_cast<int>(Blocks.size())) return nullptr;
  return &Blocks[BlockCursor++];
}
