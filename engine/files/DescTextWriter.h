#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/files/WritableDescValue.h"
#include "engine/text/StringUtilities.h"

// What the narrow and the UTF-16 descriptor writer share: lines of indent, key, "=" and value,
// each ended by a line feed, and blocks nested three blanks deeper per level. Keys and tags are
// narrow; the UTF-16 writer widens them one unit per byte. A text value that would read back
// otherwise (see WritableDescValue.h) is written all the same and noted, so that the owner of the
// text can refuse to save it.
template <typename TextType>
class DescTextWriter {
 public:
  void WriteInt(const std::string& key, int value) { WriteLine(key, FromNarrow(std::to_string(value))); }
  void WriteUInt(const std::string& key, unsigned value) { WriteLine(key, FromNarrow(std::to_string(value))); }
  void WriteInt64(const std::string& key, std::int64_t value) { WriteLine(key, FromNarrow(std::to_string(value))); }
  // A line of indent, "// " and the note, which the reader skips.
  void WriteComment(const std::string& note) { WriteIndented(FromNarrow("// " + note)); }
  void WriteString(const std::string& key, const TextType& value) {
    if (!IsWritableDescValue(value)) NoteUnwritable(key);
    WriteLine(key, value);
  }

  // Writes the tag line and the "{" line here and makes the child an empty writer one level deeper.
  void BeginBlock(DescTextWriter& child, const std::string& tag) {
    WriteIndented(FromNarrow(tag));
    WriteIndented(FromNarrow("{"));
    child.Output.clear();
    child.Indent = Indent + BlockIndent;
    child.UnwritableKey.clear();
  }
  // Appends the child's whole text, then the "}" line.
  void EndBlock(const DescTextWriter& child) {
    Output += child.Output;
    WriteIndented(FromNarrow("}"));
    if (!child.UnwritableKey.empty()) NoteUnwritable(child.UnwritableKey);
  }

  const TextType& Text() const { return Output; }
  // Whether every value written here, and in the blocks ended here, reads back as it was given.
  bool ReadsBackAsWritten() const { return UnwritableKey.empty(); }
  // The key of the first value that would not; empty when there is none.
  const std::string& FirstUnwritableKey() const { return UnwritableKey; }

 protected:
  static TextType FromNarrow(const std::string& narrow) {
    if constexpr (std::is_same_v<TextType, std::string>) {
      return narrow;
    } else {
      return WidenString(narrow);
    }
  }

  void WriteLine(const std::string& key, const TextType& value) { WriteIndented(FromNarrow(key + "=") + value); }
  void NoteUnwritable(const std::string& key) {
    if (UnwritableKey.empty()) UnwritableKey = key;
  }

 private:
  static constexpr int BlockIndent = 3;

  void WriteIndented(const TextType& line) {
    Output.append(static_cast<std::size_t>(Indent), ' ');
    Output += line;
    Output += '\n';
  }

  TextType Output;
  int Indent = 0;
  std::string UnwritableKey;
};
