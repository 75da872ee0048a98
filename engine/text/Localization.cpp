/*
 * Reads string tables into a vector sorted by key and looks texts up in it by binary search.
 * Loading strips comments, cuts the text into pairs of key and value and stores each through
 * SetText, which keeps the order the search depends on. Texts is public, so changes from outside
 * must keep it sorted and unique too.
 */
#include "engine/text/Localization.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr const char* PlatformSuffix = "_pc";

template <typename Texts>
auto LowerBound(Texts& texts, const std::string& key) {
  return std::lower_bound(texts.begin(), texts.end(), key,
                          [](const WideTextPair& pair, const std::string& wanted) { return pair.First < wanted; });
}

std::size_t SkipSpaces(const std::u16string& text, std::size_t from, std::size_t end) {
  while (from < end && IsWideSpace(text[from])) ++from;
  return from;
}

}  // namespace

void Localization::LoadFile(const std::string& fileName) {
  FileNode* file = FileSystemInstance.FindFile(fileName);
  std::u16string text;
  if (!file || !file->ReadWideText(text, false)) return;
  // Comments go first, and with them the carriage returns of CR LF breaks, so ReadTable deals with
  // line ends of one unit.
  StripComments(text);
  ReadTable(text);
}

// Lines of key = value. A value starting with "{" runs to the next "}", across lines; any other
// value is the rest of its line, trailing blanks included.
void Localization::ReadTable(const std::u16string& text) {
  const char16_t lineEnd = LineTerminatorOf(text);
  std::size_t p = 0;
  while (p < text.size()) {
    p = SkipSpaces(text, p, text.size());
    if (p >= text.size()) return;
    std::size_t q = std::min(text.find(lineEnd, p), text.size());
    // The search isn't held to this line, so an equals sign past q belongs to a later one and this
    // line is skipped.
    std::size_t equals = text.find(u'=', p);
    if (equals == std::u16string::npos || equals >= q) {
      p = q + 1;
      continue;
    }
    std::string key = NarrowString(text.substr(p, equals - p));
    TrimRight(key);
    std::size_t v = SkipSpaces(text, equals + 1, q);
    std::u16string value;
    if (v < q && text[v] == u'{') {
      std::size_t close = text.find(u'}', v + 1);
      // For "a = {x}" v is 4 and close is 6, so one unit is taken from 5. Without a closing brace
      // the rest of the text is the value.
      value = text.substr(v + 1, close == std::u16string::npos ? std::u16string::npos : close - v - 1);
      q = close == std::u16string::npos ? text.size() : std::min(text.find(lineEnd, close), text.size());
    } else if (v < q) {
      value = text.substr(v, q - v);
    }
    SetText(key, value);
    p = q + 1;
  }
}

void Localization::SetText(const std::string& key, const std::u16string& text) {
  auto at = LowerBound(Texts, key);
  if (at != Texts.end() && at->First == key) {
    at->Second = text;
    return;
  }
  // Inserting at the lower bound keeps the order. It may move the stored texts, so pointers from
  // Find don't outlast it.
  Texts.insert(at, {key, text});
}

const std::u16string* Localization::Find(const std::string& key) const {
  auto at = LowerBound(Texts, key);
  return at != Texts.end() && at->First == key ? &at->Second : nullptr;
}

std::u16string Localization::GetText(const std::string& key) const {
  const std::u16string* text = Find(key);
  return text ? *text : WidenString(key);
}

std::u16string Localization::GetPlatformText(const std::string& key) const {
  if (const std::u16string* text = Find(key + PlatformSuffix)) return *text;
  return GetText(key);
}

void Localization::Clear() { Texts.clear(); }
