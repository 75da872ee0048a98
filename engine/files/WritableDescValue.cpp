/*
 * Decides whether a value survives a trip through descriptor text, and repairs one that would not.
 * The templates hold the rules once for narrow and UTF-16 text, and the overloads at the end
 * choose the width. MakeWritable starts with the test that IsWritableDescValue uses, so the two
 * agree on what needs repair.
 */
#include "engine/files/WritableDescValue.h"

#include <algorithm>

#include "engine/text/StringUtilities.h"

namespace {

template <typename Char>
bool IsLineBreaking(Char character) {
  return character == Char('\n') || character == Char('\r') || character == Char('\0');
}

template <typename Char>
bool IsBrace(Char character) {
  return character == Char('{') || character == Char('}');
}

template <typename Char>
bool IsSlashPair(Char first, Char second) {
  return first == Char('/') && second == Char('/');
}

bool IsWhiteSpace(char character) { return IsSpace(character); }
bool IsWhiteSpace(char16_t unit) { return IsWideSpace(unit); }

template <typename Text>
bool HoldsComment(const Text& text) {
  return std::adjacent_find(text.begin(), text.end(), IsSlashPair<typename Text::value_type>) != text.end();
}

template <typename Text>
bool IsWritable(const Text& value) {
  using Char = typename Text::value_type;
  // An empty value is writable, and front() may not be called on it.
  if (!value.empty() && IsWhiteSpace(value.front())) return false;
  if (HoldsComment(value)) return false;
  return std::none_of(value.begin(), value.end(), [](Char c) { return IsBrace(c) || IsLineBreaking(c); });
}

// The order of the steps matters: removing a brace can join two slashes or bare a blank in front.
// "{ a/}/b" becomes " a//b", then " a/b", then "a/b".
template <typename Text>
bool MakeWritable(Text& value) {
  using Char = typename Text::value_type;
  if (IsWritable(value)) return false;
  std::replace_if(value.begin(), value.end(), IsLineBreaking<Char>, Char(' '));
  std::erase_if(value, IsBrace<Char>);
  // unique compares each character with the last one kept, so a run such as "///" shrinks to a
  // single "/".
  value.erase(std::unique(value.begin(), value.end(), IsSlashPair<Char>), value.end());
  auto first = std::find_if_not(value.begin(), value.end(), [](Char c) { return IsWhiteSpace(c); });
  value.erase(value.begin(), first);
  return true;
}

}  // namespace

bool IsWritableDescValue(const std::string& value) { return IsWritable(value); }

bool IsWritableDescValue(const std::u16string& value) { return IsWritable(value); }

// Unlike a whole value, an item may hold a line feed or start with white space.
bool IsWritableDescListItem(const std::string& item) {
  // A braced list may span lines, and its items are trimmed by the list readers anyway.
  if (HoldsComment(item)) return false;
  return std::none_of(item.begin(), item.end(),
                      [](char c) { return IsBrace(c) || c == '\r' || c == '\0'; });
}

bool MakeWritableDescValue(std::string& value) { return MakeWritable(value); }

bool MakeWritableDescValue(std::u16string& value) { return MakeWritable(value); }
