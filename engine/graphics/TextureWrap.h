#pragma once

// Texture addressing on both axes.
enum TextureWrap : int {
  WrapClamp = 0,
  WrapRepeat = 1,
};
