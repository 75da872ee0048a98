#pragma once

// How a draw's colours combine with the frame (source factor / destination factor).
enum BlendMode : int {
  BlendAlpha = 0,          // source alpha / one minus source alpha
  BlendPremultiplied = 1,  // one / one minus source alpha
  BlendAdditive = 2,       // source alpha / one
  BlendOpaque = 3,         // one / zero
  BlendMultiply = 4,       // destination colour / zero
  BlendAlphaToo = 5,       // the same as BlendAlpha
};
