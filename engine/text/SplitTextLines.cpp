/*
 * Walks the text once, cutting a piece at each break and storing it trimmed unless it is empty.
 */
#include "engine/text/SplitTextLines.h"

#include "engine/text/StringUtilities.h"

namespace {

// The length of the line break at the position, 0 when there is none.
std::size_t BreakLength(const std::u16string& text, std::size_t at) {
  bool hasNext = at + 1 < text.size();
  if (text[at] == u'\n') return hasNext && text[at + 1] == u'\r' ? 2 : 1;
  if (text[at] == u'\\' && hasNext && text[at + 1] == u'n') return 2;
  return 0;
}

void AddLine(const std::u16string& text, std::size_t start, std::size_t end, std::vector<std::u16string>& lines) {
  if (end <= start) return;
  std::u16string line = text.substr(start, end - start);
  // Trimming also removes a carriage return left before a line feed, so "a\r\nb" gives "a" and
  // "b". It comes after the emptiness test, which is why a line of blanks stays.
  TrimRightWide(line);
  lines.push_back(std::move(line));
}

}  // namespace

void SplitTextLines(const std::u16string& text, std::vector<std::u16string>& lines) {
  lines.clear();
  std::size_t start = 0;
  std::size_t at = 0;
  while (at < text.size() && text[at] != u'\0') {
    std::size_t length = BreakLength(text, at);
    if (length == 0) {
      ++at;
      continue;
    }
    AddLine(text, start, at, lines);
    at += length;
    start = at;
  }
  AddLine(text, start, at, lines);
}
