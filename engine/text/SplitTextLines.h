#pragma once

#include <string>
#include <vector>

// The lines of a display text: breaks are a line feed, a line feed followed by a carriage return,
// and a literal backslash-n; the text ends at its end or at a unit 0. Empty pieces are left out;
// every line has its trailing white space removed (a line of blanks stays, empty).
void SplitTextLines(const std::u16string& text, std::vector<std::u16string>& lines);
