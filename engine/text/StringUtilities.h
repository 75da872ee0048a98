#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Narrow texts are single bytes (keys, file names, descriptor text); wide texts are UTF-16 display
// texts. White space is the C locale's space class: tab, line feed, vertical tab, form feed,
// carriage return and blank.

bool IsSpace(char character);
bool IsWideSpace(char16_t unit);

// One unit per byte; a byte above 127 becomes 0xFF00 plus the byte (the byte taken as signed).
void WidenBytes(const char* bytes, std::size_t count, std::u16string& out);
std::u16string WidenString(const std::string& narrow);
// One byte per unit; every unit above 127 becomes "?".
void NarrowAscii(const char16_t* units, std::size_t count, std::string& out);
std::string NarrowString(const std::u16string& wide);

// UTF-8 and UTF-16 conversions for the borders. Invalid sequences become U+FFFD; never throw.
std::u16string Utf8ToWide(const std::string& utf8);
std::string WideToUtf8(const std::u16string& wide);

void TrimLeft(std::string& text);
void TrimRight(std::string& text);
void TrimLeftWide(std::u16string& text);
void TrimRightWide(std::u16string& text);
// Line feeds, carriage returns and tabs become blanks; the length stays.
void BlankControlChars(std::string& text);
// Every carriage return goes, but only from a text that holds a carriage return and line feed
// pair: in a text without one, carriage returns are its line ends.
void RemoveCarriageReturnsIfCrLf(std::string& text);
void RemoveCarriageReturnsIfCrLf(std::u16string& text);
// What ends the text's lines: a line feed when it holds one, else a carriage return.
char LineTerminatorOf(const std::string& text);
char16_t LineTerminatorOf(const std::u16string& text);
// A to Z lower-cased; every other byte stays.
char LowerAscii(char character);

// The text after the last ".", lower-cased; empty without a ".".
std::string FileExtension(const std::string& name);
void SplitExtension(const std::string& name, std::string& stem, std::string& extension);
// The stem followed by the new extension, which carries its own dot (".webp").
std::string ReplaceExtension(const std::string& name, const std::string& extension);
// Every occurrence, searched on from just behind each inserted replacement; nothing for an empty pattern.
void ReplaceAll(std::string& text, const std::string& pattern, const std::string& replacement);
// The text with its first "%i" replaced by the number; the text is never read as a format.
std::u16string ReplaceFirstNumber(std::u16string text, long long number);

// Removes "//" line comments and "/* */" block comments from a UTF-16 text file.
void StripComments(std::u16string& text);
// Every piece followed by a line feed is a line; text after the last line feed is dropped.
void SplitLines(const std::u16string& text, std::vector<std::u16string>& lines);
// 1 + the number of line feeds and literal backslash-n pairs.
int CountLines(const std::u16string& text);

// "mm:ss" below an hour, "hh:mm:ss" from an hour on; clamped to 0 .. 99:59:59.
std::u16string FormatTime(int seconds);
// The number up to 9999, then whole thousands with "K", from a million whole millions with "M".
std::u16string FormatCount(int count);

// Letters, digits and "-._~" kept; every other byte as "%" and two lower-case hex digits.
std::string UrlEncode(const std::string& bytes);
