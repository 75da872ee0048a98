#pragma once

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/graphics/TileSize.h"
#include "engine/gui/ScreenMode.h"
#include "tests/game/play/GameSceneFixture.h"

// The in-level scene taken through the window sizes a player's game gets, as the game takes a
// change of its size.
class WindowSizeSweep : public GameSceneFixture {
 protected:
  struct WindowSize {
    int Width;
    int Height;
  };

  // Four fifths of the screens 1024 x 768, 768 x 1024, 1366 x 768 and 1280 x 800 (a windowed game's
  // client area), and 1024 x 768, what a 1280 x 1024 screen gives a window; then every size on a
  // grid of 32 pixels with a shorter side from 480 to 1600 and a longer one from 640 to 2560, at
  // most as long as 21 to 9. In the order of the cells the game gives them, largest first, so that
  // a sweep decodes the atlases of each cell size once.
  std::vector<WindowSize> SweptSizes() {
    constexpr WindowSize WindowedClients[] = {{819, 614}, {614, 819}, {1092, 614}, {1024, 640}, {1024, 768}};
    constexpr int Smallest = 480;
    constexpr int Largest = 2560;
    constexpr int Step = 32;
    constexpr int LargestShorterSide = 1600;
    constexpr int SmallestLongerSide = 640;
    std::vector<WindowSize> sizes(std::begin(WindowedClients), std::end(WindowedClients));
    for (int width = Smallest; width <= Largest; width += Step) {
      for (int height = Smallest; height <= Largest; height += Step) {
        int shorter = std::min(width, height);
        int longer = std::max(width, height);
        if (shorter <= LargestShorterSide && longer >= SmallestLongerSide && longer * 9 <= shorter * 21) {
          sizes.push_back({width, height});
        }
      }
    }
    SortByTileSize(sizes);
    return sizes;
  }

  // A rectangle as a failure names it.
  static std::string Describe(const Rect& rect) {
    std::ostringstream text;
    text << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
    return text.str();
  }

  // The window at that size, as the game takes a change of its size. The recording renderer's
  // copies of the pictures uploaded are let go: a sweep uploads the atlases of every size.
  void Resize(const WindowSize& size) {
    Renderer->Width = size.Width;
    Renderer->Height = size.Height;
    ReloadForDisplayChange();
    Renderer->ClearLog();
  }

 private:
  void SortByTileSize(std::vector<WindowSize>& sizes) {
    std::vector<std::pair<float, WindowSize>> sized;
    for (const WindowSize& size : sizes) {
      Renderer->Width = size.Width;
      Renderer->Height = size.Height;
      Graphics.UpdateScreenSize();
      ChooseTileSize();
      sized.emplace_back(TileSize, size);
    }
    std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] = sized[i].second;
  }
};
