/*
 * Keeps the credits' lines, their sizes and one scroll offset. Loading gives lines their sizes,
 * dragging changes the offset, and the next Update turns both into positions. Touch handlers
 * return false even while dragging, so other elements still get the touch.
 */
#include "meta/menus/CreditsControl.h"

#include <algorithm>
#include <string>

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"
#include "engine/text/StringUtilities.h"

CreditsControl::CreditsControl(const ::Rect& rect) : Rect(rect) {}

void CreditsControl::Update() {
  float y = Rect.top + ScrollOffset;
  for (CreditsLine& line : Lines) {
    line.X = Rect.left;
    line.Y = y;
    y += line.Height;
  }
}

bool CreditsControl::TouchDown(float x, float y) {
  LastTouch = {x, y};
  // A drag counts only when it starts inside the rectangle; after that the finger may leave it.
  Dragging = x >= Rect.left && x <= Rect.right && y >= Rect.top && y <= Rect.bottom;
  Moved = false;
  return false;
}

bool CreditsControl::TouchMove(float x, float y) {
  if (!Dragging || (x == LastTouch.x && y == LastTouch.y)) return false;
  // The offset moves by the step since the last touch, so LastTouch must be renewed after each
  // move or the distance would be added again.
  ScrollOffset += y - LastTouch.y;
  ClampScroll();
  LastTouch = {x, y};
  Moved = true;
  return false;
}

bool CreditsControl::TouchUp(float, float) {
  Moved = false;
  Dragging = false;
  return false;
}

void CreditsControl::Load() {
  Lines.clear();
  std::u16string text;
  FileNode* file = FileSystemInstance.FindFile(FileName);
  if (file && file->ReadWideText(text, false)) {
    std::vector<std::u16string> lines;
    SplitLines(text, lines);
    for (const std::u16string& line : lines) {
      CreditsLine& read = Lines.emplace_back(ReadCreditsLine(line));
      SizeLine(read, LoadedWidthShare * Rect.Width());
    }
  }
  ScrollOffset = 0;
  Dragging = false;
  Moved = false;
}

void CreditsControl::SetRect(const ::Rect& rect) {
  Rect = rect;
  for (CreditsLine& line : Lines) SizeLine(line, Rect.Width());
  ScrollOffset = 0;
}

void CreditsControl::SizeLine(CreditsLine& line, float width) {
  line.Width = width;
  // The height needs the picture's proportions, so a picture without a known size is loaded now.
  if (line.Picture && line.Picture->ImageWidth <= 0) TextureManagerInstance.LoadTexture(line.Picture);
  // A picture that does not decode shows its line as text instead.
  if (line.Picture && line.Picture->ImageWidth <= 0) line.Picture = nullptr;
  // Proportions are kept: a 200 x 100 picture at width 600 is 300 high. The check above rules out
  // a division by zero.
  line.Height = line.Picture ? width * static_cast<float>(line.Picture->ImageHeight) /
                                   static_cast<float>(line.Picture->ImageWidth)
                             : TileSize * TextLineTiles;
}

void CreditsControl::ClampScroll() {
  float total = 0;
  for (const CreditsLine& line : Lines) total += line.Height;
  float visible = Rect.Height();
  // With 900 pixels of lines in a rectangle of 600, the offset is held to -300 .. 0.
  ScrollOffset = total > visible ? std::max(visible - total, std::min(ScrollOffset, 0.0f)) : 0;
}
