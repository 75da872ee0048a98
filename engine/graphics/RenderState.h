#pragma once

// The on/off switches of the renderer.
enum RenderState : int {
  StateLighting = 0,
  StateDepthTest = 1,
  StateDepthWrite = 2,
  StateBlending = 3,
  StateAlphaTest = 4,
  RenderStateCount = 5,
};
