/*
 * Converts descriptor values between text and numbers, booleans, lists and colors. The list
 * readers share one path: SplitListItems cuts the text into views, and ParseList converts a copy
 * of each. ParseColor and ParseFloat4 build on those lists and check the item count before they
 * touch the output. The Format functions add the braces that the descriptor grammar strips again,
 * so the readers here expect text without them.
 */
#include "engine/files/DescValueParsers.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string_view>

#include "engine/text/StringUtilities.h"

namespace {

constexpr std::uint32_t AlphaBits = 0xFF000000u;
constexpr std::uint32_t ColorByte = 0xFFu;
constexpr int RedShift = 16;
constexpr int GreenShift = 8;
constexpr int AlphaShift = 24;

// Only the blank is skipped between items; a comma or a blank ends an item.
std::vector<std::string_view> SplitListItems(std::string_view text) {
  std::vector<std::string_view> items;
  std::size_t i = 0;
  for (;;) {
    std::size_t start = text.find_first_not_of(' ', i);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(", ", start);
    if (end == std::string_view::npos) {
      items.push_back(text.substr(start));
      break;
    }
    items.push_back(text.substr(start, end - start));
    // Steps over exactly one separator. In "1 ,2" the blank at 1 ends "1", the comma at 2 then
    // gives an empty item, and "2" follows. After a trailing comma the next search finds nothing
    // and the loop ends.
    i = end + 1;
  }
  return items;
}

template <typename Value, typename Convert>
bool ParseList(const std::string& text, std::vector<Value>& out, Convert convert) {
  out.clear();
  // The copy gives each item its own terminating null; strtol and strtof would otherwise read on
  // past the end of the view.
  for (std::string_view item : SplitListItems(text)) out.push_back(convert(std::string(item)));
  return true;
}

template <typename Value, typename Format>
std::string FormatList(const std::vector<Value>& values, Format format) {
  if (values.empty()) return "{ }";
  std::string text = "{ ";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) text += ", ";
    text += format(values[i]);
  }
  return text + " }";
}

// Keeps the low 8 bits, so 256 becomes 0 and -1 becomes 255. The unsigned type lets 255 be shifted
// by 24 without signed overflow.
std::uint32_t ColorChannel(int value, int shift) { return (static_cast<std::uint32_t>(value) & ColorByte) << shift; }

}  // namespace

int ParseInt(const std::string& text) {
  long value = std::strtol(text.c_str(), nullptr, 10);
  // Has an effect where long is wider than int; strtol itself already saturates at the limits of
  // long.
  return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

float ParseFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

bool ParseBool(const std::string& text, bool& out) {
  if (text.empty()) return false;
  // The comparison is exact, so "False" and "00" count as true.
  out = text != "0" && text != "false";
  return true;
}

bool ParseIntList(const std::string& text, std::vector<int>& out) { return ParseList(text, out, ParseInt); }

bool ParseFloatList(const std::string& text, std::vector<float>& out) { return ParseList(text, out, ParseFloat); }

bool ParseStringList(const std::string& text, std::vector<std::string>& out) {
  return ParseList(text, out, [](std::string item) {
    // Tabs and line feeds do not separate items, so they can still sit at an item's ends here.
    TrimLeft(item);
    TrimRight(item);
    return item;
  });
}

bool ParseColor(const std::string& text, std::uint32_t& out) {
  std::vector<int> channels;
  ParseIntList(text, channels);
  if (channels.size() != 3 && channels.size() != 4) return false;
  // With three items the alpha comes from the caller's out: 0xFF000000 and "255, 128, 0" give
  // 0xFFFF8000.
  std::uint32_t alpha = channels.size() == 4 ? ColorChannel(channels[3], AlphaShift) : out & AlphaBits;
  out = alpha | ColorChannel(channels[0], RedShift) | ColorChannel(channels[1], GreenShift) |
        ColorChannel(channels[2], 0);
  return true;
}

bool ParseFloat4(const std::string& text, std::array<float, 4>& out) {
  std::vector<float> values;
  ParseFloatList(text, values);
  if (values.size() != out.size()) return false;
  std::copy(values.begin(), values.end(), out.begin());
  return true;
}

std::string FormatIntList(const std::vector<int>& values) {
  return FormatList(values, [](int value) { return std::to_string(value); });
}

// Items are joined as they are, without quoting, so one with a comma or blank inside would read
// back as several.
std::string FormatStringList(const std::vector<std::string>& values) {
  return FormatList(values, [](const std::string& value) { return value; });
}
