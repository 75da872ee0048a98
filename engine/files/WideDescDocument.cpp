/*
 * Splits descriptor text into sections, entries and blocks through callbacks that append to three
 * lists in text order. SetText empties the lists before parsing; Parse itself only rewinds the
 * cursor, so the lists must be empty when it starts.
 */
#include "engine/files/WideDescDocument.h"

#include <utility>

#include "engine/files/DescTextParser.h"
#include "engine/text/StringUtilities.h"

WideDescDocument::WideDescDocument(std::u16string text) { SetText(std::move(text)); }

void WideDescDocument::SetText(std::u16string text) {
  Text = std::move(text);
  Sections.clear();
  Entries.clear();
  Blocks.clear();
  Parse();
}

void WideDescDocument::Parse() {
  BlockCursor = 0;
  desc_text::Parse(
      Text, [this](const std::u16string& section) { Sections.push_back(NarrowString(section)); },
      [this](const std::u16string& key, std::u16string value) {
        Entries.push_back({NarrowString(key), std::move(value)});
      },
      [this](const std::u16string& tag, std::u16string body) {
        Blocks.push_back({NarrowString(tag), std::move(body)});
      });
}

bool WideDescDocument::GetString(const std::string& key, std::u16string& out) const {
  for (const WideTextPair& entry : Entries) {
    if (entry.First != key) continue;
    out = entry.Second;
    return true;
  }
  return false;
}

const WideTextPair* WideDescDocument::NextBlock() {
  // The cursor is a public int, so both ends of its range are checked.
  if (BlockCursor < 0 || BlockCursor >= static_cast<int>(Blocks.size())) return nullptr;
  // The pointer leads into Blocks and holds only until that list changes.
  return &Blocks[BlockCursor++];
}
