#include "engine/text/TextBox.h"

#include <algorithm>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/text/SplitTextLines.h"

namespace {

// Each step down in size when the lines do not fit the height.
constexpr float ShrinkStep = 0.92f;
// Line heights are whole pixels, so a box sized for some lines may measure a little over at their
// size: that much over still fits.
constexpr float FitSlack = 1.05f;
constexpr int MostShrinkSteps = 40;

float WidthAt(float scale, const std::u16string& text) {
  float width = 0;
  float height = 0;
  FontManagerPtr->MeasureText(scale, text, width, height);
  return width;
}

// One paragraph broken at blanks so that every line fits the width; a word wider than the width
// stays whole on a line of its own.
std::u16string BreakParagraph(const std::u16string& paragraph, float width, float scale) {
  std::u16string lines;
  std::u16string line;
  std::size_t at = 0;
  while (at < paragraph.size()) {
    std::size_t blank = paragraph.find(u' ', at);
    std::size_t end = blank == std::u16string::npos ? paragraph.size() : blank;
    std::u16string word = paragraph.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    std::u16string longer = line.empty() ? word : line + u" " + word;
    if (line.empty() || WidthAt(scale, longer) <= width) {
      line = longer;
      continue;
    }
    lines += line + u"\n";
    line = word;
  }
  return lines + line;
}

std::u16string BreakLines(const std::u16string& text, float width, float scale) {
  std::vector<std::u16string> paragraphs;
  SplitTextLines(text, paragraphs);
  std::u16string lines;
  for (const std::u16string& paragraph : paragraphs) {
    if (!lines.empty()) lines += u"\n";
    lines += BreakParagraph(paragraph, width, scale);
  }
  return lines;
}

}  // namespace

TextBox TextBox::Fit(const std::u16string& text, float width, float height, float largestScale) {
  TextBox box;
  box.Scale = largestScale;
  for (int step = 0; step <= MostShrinkSteps; ++step) {
    box.Lines = BreakLines(text, width, box.Scale);
    float measuredWidth = 0;
    float measuredHeight = 0;
    FontManagerPtr->MeasureText(box.Scale, box.Lines, measuredWidth, measuredHeight);
    if (measuredHeight <= height * FitSlack && measuredWidth <= width) return box;
    if (measuredHeight <= 0 || measuredWidth <= 0) return box;
    box.Scale *= std::min(ShrinkStep, std::max(height / measuredHeight, width / measuredWidth));
  }
  return box;
}

void TextBox::DrawCentred(const std::u16string& text, const Rect& box, float largestScale) {
  TextBox fitted = Fit(text, box.Width(), box.Height(), largestScale);
  FontManagerPtr->DrawText(fitted.Scale, fitted.Lines, box.Center(), true, true);
}

void TextBox::DrawFromLeft(const std::u16string& text, const Rect& box, float largestScale) {
  TextBox fitted = Fit(text, box.Width(), box.Height(), largestScale);
  FontManagerPtr->DrawText(fitted.Scale, fitted.Lines, {std::min(box.left, box.right), box.Center().y}, false, true);
}

float TextBox::ScaleForLines(float height, int lines) {
  return FontManagerPtr->ScaleToLineHeight(height / static_cast<float>(std::max(1, lines)));
}
