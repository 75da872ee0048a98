/*
 * Adds floats, booleans and lists to the shared line writer by formatting each value as text; very
 * small floats lose their value, as 0.0000001 is written as 0.000000.
 */
#include "engine/files/DescWriter.h"

#include <algorithm>

#include "engine/files/DescValueParsers.h"
#include "engine/files/WritableDescValue.h"

void DescWriter::WriteFloat(const std::string& key, float value) {
  // std::to_string prints as "%f" does: fixed notation, six digits after the point.
  WriteLine(key, std::to_string(value));
}

void DescWriter::WriteBool(const std::string& key, bool value) { WriteLine(key, value ? "1" : "0"); }

void DescWriter::WriteIntList(const std::string& key, const std::vector<int>& values) {
  WriteLine(key, FormatIntList(values));
}

void DescWriter::WriteStringList(const std::string& key, const std::vector<std::string>& values) {
  // One unsuitable item marks the whole list's key, yet the line is still written; the owner
  // learns of it through ReadsBackAsWritten.
  if (!std::all_of(values.begin(), values.end(), IsWritableDescListItem)) NoteUnwritable(key);
  WriteLine(key, FormatStringList(values));
}
