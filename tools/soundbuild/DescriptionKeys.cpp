/*
 * Checks and converts the values of a description one key at a time. The reading methods go
 * through ValueOf, which notes the key as known and fetches its text; the method then stores a
 * result or calls Fail, which keeps the first error. RejectUnread compares the document's entries
 * with the noted keys, so it must come after all the reads.
 */
#include "tools/soundbuild/DescriptionKeys.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/files/DescValueParsers.h"
#include "engine/text/StringUtilities.h"
#include "tools/soundbuild/NoteName.h"

namespace {

std::string Trimmed(std::string text) {
  TrimLeft(text);
  TrimRight(text);
  return text;
}

std::string FormatNumber(double value) {
  std::ostringstream text;
  text << value;
  return text.str();
}

// The whole text must be one finite number: "12px" stops short of the end, "1e999" overflows and
// sets errno, and "nan" is refused because it would slip through both range comparisons in Number.
bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  double value = std::strtod(text.c_str(), &end);
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// Comments stay inside a braced value that spans lines; they go here, and the line ends become
// blanks so that items split on them.
std::string WithoutCommentsAndLineEnds(const std::string& value) {
  std::string clean;
  std::size_t lineStart = 0;
  // An "A4, // low" with "B4" on the next line becomes "A4,  B4 ". The cut is made at the first
  // "//" wherever it stands, so an item can't contain one. After the last line lineStart passes
  // the size, which ends the loop.
  while (lineStart <= value.size()) {
    std::size_t lineEnd = value.find('\n', lineStart);
    if (lineEnd == std::string::npos) lineEnd = value.size();
    std::string line = value.substr(lineStart, lineEnd - lineStart);
    std::size_t comment = line.find("//");
    clean += line.substr(0, comment) + " ";
    lineStart = lineEnd + 1;
  }
  BlankControlChars(clean);
  return clean;
}

}  // namespace

// Only a reference to the document is kept, so it must outlive this object.
DescriptionKeys::DescriptionKeys(const DescDocument& document, std::string place)
    : Document(document), Where(std::move(place)) {}

bool DescriptionKeys::ValueOf(const std::string& key, std::string& value) {
  Read.insert(key);
  if (!Ok() || !Document.GetString(key, value)) return false;
  value = Trimmed(value);
  return true;
}

void DescriptionKeys::Number(const std::string& key, double& out, NumberRange range) {
  std::string text;
  if (!ValueOf(key, text)) return;
  double value = 0;
  if (!ParseNumber(text, value)) return Fail(key, "\"" + text + "\" is not a number");
  if (value < range.Min || value > range.Max) {
    return Fail(key, text + " is outside " + FormatNumber(range.Min) + " .. " + FormatNumber(range.Max));
  }
  out = value;
}

void DescriptionKeys::Note(const std::string& key, double& frequency) {
  std::string text;
  if (!ValueOf(key, text)) return;
  if (!ParseNoteName(text, frequency)) Fail(key, "\"" + text + "\" is not a note such as A4, C#5 or Bb3");
}

void DescriptionKeys::NoteList(const std::string& key, std::vector<double>& frequencies) {
  std::vector<std::string> names;
  Items(key, names);
  // names is empty when the key is absent, and the caller's default frequencies then stay.
  if (!Ok() || names.empty()) return;
  // Gathered apart, so that a bad note leaves the caller's list as it was.
  std::vector<double> parsed;
  for (const std::string& name : names) {
    double frequency = 0;
    if (!ParseNoteName(name, frequency)) return Fail(key, "\"" + name + "\" is not a note such as A4, C#5 or Bb3");
    parsed.push_back(frequency);
  }
  frequencies = parsed;
}

void DescriptionKeys::Word(const std::string& key, std::string& out) {
  std::string text;
  if (!ValueOf(key, text)) return;
  if (text.empty()) return Fail(key, "is empty");
  out = text;
}

void DescriptionKeys::Items(const std::string& key, std::vector<std::string>& out) {
  std::string text;
  if (!ValueOf(key, text)) return;
  std::vector<std::string> items;
  ParseStringList(WithoutCommentsAndLineEnds(text), items);
  out.clear();
  for (const std::string& item : items) {
    if (!item.empty()) out.push_back(item);
  }
  // A key that is present but holds only empty items is an error, unlike an absent key.
  if (out.empty()) Fail(key, "lists nothing");
}

void DescriptionKeys::RejectUnread() {
  std::set<std::string> seen;
  for (const TextPair& entry : Document.Entries) {
    if (!Read.contains(entry.First)) return Fail(entry.First, "is not a key here");
    // insert yields false for a key met before, so the second of two equal entries raises the
    // error.
    if (!seen.insert(entry.First).second) return Fail(entry.First, "is given twice");
  }
}

void DescriptionKeys::Fail(const std::string& key, const std::string& problem) {
  if (Ok()) Error = Where + ": " + key + ": " + problem;
}
