#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/text/StringUtilities.h"

// What the narrow and the UTF-16 descriptor writer share: lines of indent, key, "=" and value,
// each ended by a line feed, and blocks nested three blanks deeper per level. Keys and tags are
// narrow; the UTF-16 writer widens them one unit per byte.
template <typename TextType>
class DescTextWriter {
 public:
  void WriteInt(const std::string& key, int value) { WriteLine(key, FromNarrow(std::to_string(value))); }
  void WriteUInt(const std::string& key, unsigned value) { WriteLine(key, FromNarrow(std::to_string(value))); }
  void WriteInt64(const std::string& key, std::int64_t value) { WriteLine(key, FromNarrow(std::to_string(value))); }
  void WriteString(const std::string& key, const TextType& value) { WriteLine(key, value); }

  // Writes the tag line and the "{" line here and makes the child an empty writer one level deeper.
  void BeginBlock(DescTextWriter& child, const std::string& tag) {
    WriteIndented(FromNarrow(tag));
    WriteIndented(FromNarrow("{"));
    child.Output.clear();
    child.Indent = Indent + BlockIndent;
  }
  // Appends the child's whole text, then the "}" line.
  void EndBlock(const DescTextWriter& child) {
    Output += child.Output;
    WriteIndented(FromNarrow("}"));
  }

  const TextType& Text() const { return Output; }

 protected:
  static TextType FromNarrow(const std::string& narrow) {
    if constexpr (std::is_same_v<TextType, std::string>) {
      return narrow;
    } else {
      return WidenString(narrow);
    }
  }

  void WriteLine(const std::string& key, const TextType& value) { WriteIndented(FromNarrow(key + "=") + value); }

 private:
  static constexpr int BlockIndent = 3;

  void WriteIndented(const TextType& line) {
    Output.append(static_cast<std::size_t>(Indent), ' ');
    Output += line;
    Output += '\n';
  }

  TextType Output;
  int Indent = 0;
};
