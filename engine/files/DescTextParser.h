#pragma once

#include <string>

#include "engine/text/StringUtilities.h"

// The descriptor grammar, shared by the narrow and the UTF-16 document. It works on the text in
// place (carriage returns and the comments of the lines it parses are removed from it) and hands
// every section line, entry and block to the matching callback, in file order.

namespace desc_text {

inline bool IsBlank(char character) { return IsSpace(character); }
inline bool IsBlank(char16_t unit) { return IsWideSpace(unit); }

template <typename Char>
void TrimBoth(std::basic_string<Char>& text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsBlank(text[last - 1])) --last;
  text = text.substr(first, last - first);
}

// A block's tag line, the "{" that may follow on a later line, and its body up to the matching
// "}". Returns the position just after the last brace scanned, or npos when the block is ignored.
template <typename Char, typename OnBlock>
std::size_t ParseBlock(const std::basic_string<Char>& text, std::size_t lineStart, const std::basic_string<Char>& tag,
                       OnBlock& onBlock) {
  using Text = std::basic_string<Char>;
  std::size_t at = text.find(Char('>'), lineStart) + 1;
  while (at < text.size() && IsBlank(text[at])) ++at;
  if (at >= text.size() || text[at] != Char('{')) return Text::npos;
  const Char braces[] = {'{', '}', 0};
  const std::size_t bodyStart = at + 1;
  std::size_t lastBrace = at;
  int depth = 1;
  // A text that ends while braces are still open is accepted up to its last brace; a body that
  // still needs a brace and has none left is not a block at all.
  for (std::size_t scan = bodyStart; depth > 0 && scan < text.size(); scan = lastBrace + 1) {
    std::size_t brace = text.find_first_of(braces, scan);
    if (brace == Text::npos) return Text::npos;
    depth += text[brace] == Char('{') ? 1 : -1;
    lastBrace = brace;
  }
  onBlock(tag, lastBrace > at ? text.substr(bodyStart, lastBrace - bodyStart) : Text());
  return lastBrace + 1;
}

// A "key = value" line. A value that starts with "{" runs to the first "}", across lines.
// Returns where the line's scan ends: its line end, or the closing brace of a braced value.
template <typename Char, typename OnEntry>
std::size_t ParseEntry(const std::basic_string<Char>& text, std::size_t lineStart, std::size_t lineEnd,
                       const std::basic_string<Char>& line, std::size_t equals, OnEntry& onEntry) {
  using Text = std::basic_string<Char>;
  Text key = line.substr(0, equals);
  while (!key.empty() && IsBlank(key.back())) key.pop_back();
  std::size_t valueStart = equals + 1;
  while (valueStart < line.size() && IsBlank(line[valueStart])) ++valueStart;
  Text value = line.substr(valueStart);
  std::size_t next = lineEnd;
  if (!value.empty() && value.front() == Char('{')) {
    std::size_t open = text.find(Char('{'), lineStart);
    std::size_t close = text.find(Char('}'), open + 1);
    if (close != Text::npos) {
      value = text.substr(open + 1, close - open - 1);
      next = close;
    }
    TrimBoth(value);
  }
  onEntry(std::move(key), std::move(value));
  return next;
}

// One line from lineStart to lineEnd. Returns the line end, the position just behind a block's
// closing brace, or the closing brace of a braced value; the scan goes on one after it.
template <typename Char, typename OnSection, typename OnEntry, typename OnBlock>
std::size_t ParseLine(const std::basic_string<Char>& text, std::size_t lineStart, std::size_t lineEnd,
                      OnSection& onSection, OnEntry& onEntry, OnBlock& onBlock) {
  using Text = std::basic_string<Char>;
  Text line = text.substr(lineStart, lineEnd - lineStart);
  std::size_t first = 0;
  while (first < line.size() && IsBlank(line[first])) ++first;
  line.erase(0, first);
  if (line.empty()) return lineEnd;
  if (line.front() == Char('[')) {
    std::size_t close = line.find(Char(']'));
    if (close != Text::npos) onSection(line.substr(0, close + 1));
    return lineEnd;
  }
  if (line.front() == Char('<')) {
    std::size_t close = line.find(Char('>'));
    if (close == Text::npos) return lineEnd;
    std::size_t afterBlock = ParseBlock(text, lineStart, line.substr(0, close + 1), onBlock);
    return afterBlock != Text::npos ? afterBlock : lineEnd;
  }
  std::size_t equals = line.find(Char('='));
  if (equals == Text::npos) return lineEnd;
  return ParseEntry(text, lineStart, lineEnd, line, equals, onEntry);
}

template <typename Char, typename OnSection, typename OnEntry, typename OnBlock>
void Parse(std::basic_string<Char>& text, OnSection onSection, OnEntry onEntry, OnBlock onBlock) {
  using Text = std::basic_string<Char>;
  RemoveCarriageReturnsIfCrLf(text);
  const Char lineTerminator = LineTerminatorOf(text);
  const Char comment[] = {'/', '/', 0};
  // The next comment is looked for again only once parsing has passed it: looking from every line
  // to the end of a text without comments (as every save is) would take time in its square.
  std::size_t c = text.find(comment);
  std::size_t p = 0;
  while (p < text.size()) {
    std::size_t e = text.find(lineTerminator, p);
    if (e == Text::npos) e = text.size();
    if (c < p) c = text.find(comment, p);
    // A "//" anywhere starts a comment, also inside a value; the line end stays.
    if (c < e) {
      text.erase(c, e - c);
      e = c;
      c = text.find(comment, e);
    }
    // After a block this skips the one character behind its closing brace; after a braced value
    // it resumes right behind the "}".
    p = ParseLine(text, p, e, onSection, onEntry, onBlock) + 1;
  }
}

}  // namespace desc_text
