/*
 * Converts, trims, splits and formats strings, with no state kept between calls. Trimming and
 * line-end handling share templates between narrow and wide text, so both follow the same rules.
 * Character tests use fixed ASCII ranges rather than the locale. Comment stripping and line
 * splitting first normalise CR LF breaks, and the file extension helpers are built on
 * SplitExtension.
 */
#include "engine/text/StringUtilities.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr char16_t ReplacementCharacter = 0xFFFD;
constexpr int SecondsPerMinute = 60;
constexpr int MinutesPerHour = 60;
constexpr int SecondsPerHour = SecondsPerMinute * MinutesPerHour;
// 359999 seconds, or 99:59:59, the largest time that two hour digits can show.
constexpr int LargestFormattedTime = 99 * SecondsPerHour + 59 * SecondsPerMinute + 59;
// The mark of a number in the texts of the string tables.
constexpr const char16_t* NumberMark = u"%i";
constexpr std::size_t NumberMarkLength = 2;

template <typename Text, typename IsBlank>
void TrimLeftOf(Text& text, IsBlank isBlank) {
  auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  text.erase(text.begin(), first);
}

template <typename Text, typename IsBlank>
void TrimRightOf(Text& text, IsBlank isBlank) {
  auto last = std::find_if_not(text.rbegin(), text.rend(), isBlank);
  text.erase(last.base(), text.end());
}

// One CR LF pair is enough for each carriage return to go, lone ones included. Without a pair the
// text stays as it is, so breaks made of single carriage returns survive.
template <typename Char>
void RemoveCarriageReturnsIfCrLfOf(std::basic_string<Char>& text) {
  const Char crLf[] = {'\r', '\n', 0};
  if (text.find(crLf) == std::basic_string<Char>::npos) return;
  std::erase(text, Char('\r'));
}

// A text with no line feed is taken to break at carriage returns. With neither, the result is a
// carriage return that a search won't find, so the text counts as one line.
template <typename Char>
Char LineTerminatorIn(const std::basic_string<Char>& text) {
  return text.find(Char('\n')) != std::basic_string<Char>::npos ? Char('\n') : Char('\r');
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

char LowerAscii(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool IsSpace(char character) {
  return character == ' ' || (character >= '\t' && character <= '\r');
}

bool IsWideSpace(char16_t unit) {
  return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

void WidenBytes(const char* bytes, std::size_t count, std::u16string& out) {
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Sign extension keeps ASCII as it is but turns the byte 0xE9 into 0xFFE9, so this doesn't
    // decode UTF-8.
    out[i] = static_cast<char16_t>(static_cast<signed char>(bytes[i]));
  }
}

std::u16string WidenString(const std::string& narrow) {
  std::u16string wide;
  WidenBytes(narrow.data(), narrow.size(), wide);
  return wide;
}

void NarrowAscii(const char16_t* units, std::size_t count, std::string& out) {
  out.resize(count);
  // Works unit by unit, so the length stays the same and a surrogate pair becomes two question
  // marks.
  for (std::size_t i = 0; i < count; ++i) out[i] = units[i] <= 127 ? static_cast<char>(units[i]) : '?';
}

std::string NarrowString(const std::u16string& wide) {
  std::string narrow;
  NarrowAscii(wide.data(), wide.size(), narrow);
  return narrow;
}

std::u16string Utf8ToWide(const std::string& utf8) {
  std::string valid;
  // The unchecked conversion below doesn't validate its input, so malformed bytes are replaced
  // first.
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid));
  std::u16string wide;
  utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(wide));
  return wide;
}

std::string WideToUtf8(const std::u16string& wide) {
  std::string utf8;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    char32_t codePoint = wide[i];
    if (IsHighSurrogate(wide[i]) && i + 1 < wide.size() && IsLowSurrogate(wide[i + 1])) {
      // Each surrogate carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200, which is
      // 0x1F600.
      codePoint = 0x10000 + ((wide[i] - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
      ++i;
    } else if (IsHighSurrogate(wide[i]) || IsLowSurrogate(wide[i])) {
      codePoint = ReplacementCharacter;
    }
    utf8::unchecked::append(codePoint, std::back_inserter(utf8));
  }
  return utf8;
}

void TrimLeft(std::string& text) { TrimLeftOf(text, IsSpace); }
void TrimRight(std::string& text) { TrimRightOf(text, IsSpace); }
void TrimLeftWide(std::u16string& text) { TrimLeftOf(text, IsWideSpace); }
void TrimRightWide(std::u16string& text) { TrimRightOf(text, IsWideSpace); }

void BlankControlChars(std::string& text) {
  for (char& character : text) {
    if (character == '\n' || character == '\r' || character == '\t') character = ' ';
  }
}

void RemoveCarriageReturnsIfCrLf(std::string& text) { RemoveCarriageReturnsIfCrLfOf(text); }
void RemoveCarriageReturnsIfCrLf(std::u16string& text) { RemoveCarriageReturnsIfCrLfOf(text); }

char LineTerminatorOf(const std::string& text) { return LineTerminatorIn(text); }
char16_t LineTerminatorOf(const std::u16string& text) { return LineTerminatorIn(text); }

std::string FileExtension(const std::string& name) {
  std::string stem;
  std::string extension;
  SplitExtension(name, stem, extension);
  return extension;
}

// Cuts at the last dot, which goes to neither part: "a.b.PNG" gives "a.b" and "png".
void SplitExtension(const std::string& name, std::string& stem, std::string& extension) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) {
    stem = name;
    extension.clear();
    return;
  }
  stem = name.substr(0, dot);
  extension = name.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(), LowerAscii);
}

// The new extension must bring its own dot, since the stem has lost it.
std::string ReplaceExtension(const std::string& name, const std::string& extension) {
  std::string stem;
  std::string oldExtension;
  SplitExtension(name, stem, oldExtension);
  return stem + extension;
}

std::u16string ReplaceFirstNumber(std::u16string text, long long number) {
  std::size_t at = text.find(NumberMark);
  if (at != std::u16string::npos) text.replace(at, NumberMarkLength, WidenString(std::to_string(number)));
  return text;
}

void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement) {
  if (pattern.empty()) return;
  std::size_t at = text.find(pattern);
  while (at != std::string::npos) {
    text.replace(at, pattern.size(), replacement);
    // Continues after the inserted text, so a replacement that contains the pattern isn't replaced
    // again without end.
    at = text.find(pattern, at + replacement.size());
  }
}

// p stays at the start of a line's text while comments that open before its end are erased one by
// one, then moves to the next line. A line comment keeps its line break; a block comment takes the
// breaks inside it along, and an unclosed one erases the rest. Markers inside values count as
// well.
void StripComments(std::u16string& text) {
  RemoveCarriageReturnsIfCrLf(text);
  const char16_t lineEnd = LineTerminatorOf(text);
  std::size_t p = 0;
  for (;;) {
    while (p < text.size() && IsWideSpace(text[p])) ++p;
    if (p >= text.size()) return;
    for (;;) {
      std::size_t end = text.find(lineEnd, p);
      if (end == std::u16string::npos) end = text.size();
      std::size_t line = text.find(u"//", p);
      std::size_t block = text.find(u"/*", p);
      bool lineInside = line != std::u16string::npos && line + 1 < end;
      bool blockInside = block != std::u16string::npos && block + 1 < end;
      if (!lineInside && !blockInside) {
        if (end >= text.size()) return;
        p = end + 1;
        break;
      }
      if (blockInside && (!lineInside || block < line)) {
        std::size_t close = text.find(u"*/", block + 2);
        text.erase(block, close == std::u16string::npos ? std::u16string::npos : close + 2 - block);
      } else {
        text.erase(line, end - line);
      }
    }
  }
}

void SplitLines(const std::u16string& text, std::vector<std::u16string>& lines) {
  lines.clear();
  std::u16string copy = text;
  RemoveCarriageReturnsIfCrLf(copy);
  std::size_t start = 0;
  for (std::size_t end = copy.find(u'\n'); end != std::u16string::npos; end = copy.find(u'\n', start)) {
    lines.push_back(copy.substr(start, end - start));
    start = end + 1;
  }
}

// Counts breaks plus one, so an empty text gives 1 and, unlike in SplitTextLines, empty lines
// count.
int CountLines(const std::u16string& text) {
  int lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\n') {
      ++lines;
    } else if (text[i] == u'\\' && i + 1 < text.size() && text[i + 1] == u'n') {
      ++lines;
      ++i;
    }
  }
  return lines;
}

std::u16string FormatTime(int seconds) {
  // The clamp keeps hours below 100, so each digit stays between 0 and 9. 65 gives "01:05" and
  // 3725 gives "01:02:05".
  seconds = std::clamp(seconds, 0, LargestFormattedTime);
  auto digit = [](int value) { return static_cast<char16_t>(u'0' + value); };
  int hours = seconds / SecondsPerHour;
  int minutes = seconds / SecondsPerMinute % MinutesPerHour;
  int secondsOfMinute = seconds % SecondsPerMinute;
  std::u16string minutesAndSeconds{digit(minutes / 10), digit(minutes % 10), u':', digit(secondsOfMinute / 10),
                                   digit(secondsOfMinute % 10)};
  if (hours == 0) return minutesAndSeconds;
  return std::u16string{digit(hours / 10), digit(hours % 10), u':'} + minutesAndSeconds;
}

// Integer division cuts instead of rounding: 12999 gives "12K" and 1999999 gives "1M".
std::u16string FormatCount(int count) {
  if (count <= 9999) return WidenString(std::to_string(count));
  if (count <= 999999) return WidenString(std::to_string(count / 1000) + "K");
  return WidenString(std::to_string(count / 1000000) + "M");
}

std::string UrlEncode(const std::string& bytes) {
  static constexpr char HexDigits[] = "0123456789abcdef";
  std::string encoded;
  for (char character : bytes) {
    // Without the unsigned cast a byte above 127 could be negative and index outside HexDigits;
    // 0xE9 becomes "%e9".
    auto byte = static_cast<unsigned char>(character);
    bool kept = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
                byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (kept) {
      encoded += character;
    } else {
      encoded += '%';
      encoded += HexDigits[byte >> 4];
      encoded += HexDigits[byte & 15];
    }
  }
  return encoded;
}
