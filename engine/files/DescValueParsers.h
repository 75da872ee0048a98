#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Typed readers of descriptor values. List items end at the next comma or blank: "1, 2", "1,2"
// and "1 2" all give two items; two commas in a row, or a blank before a comma, give an empty
// item between them (0 for numbers); a trailing comma adds nothing. Tabs and line feeds do not
// separate items. Every list parser empties its out list first.

// A decimal integer as atoi reads it (leading white space, sign, digits; no digits give 0).
// Values beyond the int range saturate.
int ParseInt(const std::string& text);
// A number as atof reads it; non-numbers give 0.
float ParseFloat(const std::string& text);

// Empty text: false, out unchanged. Otherwise out is false only for exactly "0" or "false".
bool ParseBool(const std::string& text, bool& out);
bool ParseIntList(const std::string& text, std::vector<int>& out);
bool ParseFloatList(const std::string& text, std::vector<float>& out);
// Items are trimmed of white space, so none holds a comma or a blank.
bool ParseStringList(const std::string& text, std::vector<std::string>& out);
// "r, g, b" sets the low 24 bits (red in 16-23, blue in 0-7) and keeps the preset alpha in
// 24-31; "r, g, b, a" sets alpha too; each item is cut to 8 bits. Other counts: false, out unchanged.
bool ParseColor(const std::string& text, std::uint32_t& out);
// Exactly four numbers, else false and out unchanged.
bool ParseFloat4(const std::string& text, std::array<float, 4>& out);

// The writer's list forms: "{ }" when empty, otherwise "{ 1, 2 }".
std::string FormatIntList(const std::vector<int>& values);
std::string FormatStringList(const std::vector<std::string>& values);
