#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/EngineServices.h"
#include "engine/graphics/DrawState.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "tests/support/MountedFolders.h"

// Installs a recording renderer of a screen size in the drawing layer; the globals are reset
// around every test, so each test starts with a fresh one.
inline RecordingRenderer& InstallRecordingRenderer(int width = 1024, int height = 768, bool npot = false) {
  auto renderer = std::make_unique<RecordingRenderer>();
  renderer->Width = width;
  renderer->Height = height;
  renderer->ClaimNpot = npot;
  RecordingRenderer& recording = *renderer;
  Graphics.UseRenderer(std::move(renderer));
  return recording;
}

// Mounts the folders over a started recording renderer that claims or denies non-power-of-two
// textures, and registers every image; the renderer's log starts empty.
inline RecordingRenderer& StartRecordingTextures(const MountedFolders& folders, bool npot = false) {
  RecordingRenderer& recording = InstallRecordingRenderer(1024, 768, npot);
  folders.Mount();
  EXPECT_TRUE(Graphics.Init());
  TextureManagerInstance.RegisterAllTextures();
  recording.ClearLog();
  return recording;
}

inline void ExpectVertexAt(const Vertex& vertex, float x, float y, float u, float v, const char* label) {
  SCOPED_TRACE(label);
  EXPECT_NEAR(vertex.x, x, 1e-4f);
  EXPECT_NEAR(vertex.y, y, 1e-4f);
  EXPECT_NEAR(vertex.u, u, 1e-5f);
  EXPECT_NEAR(vertex.v, v, 1e-5f);
}

// The draw state of screen pixels, origin top left, as the drawing layer's orthographic projection
// maps them onto a frame buffer of that size.
inline DrawState ScreenDrawState(int width, int height) {
  DrawState state;
  state.ViewportWidth = width;
  state.ViewportHeight = height;
  Matrix4& p = state.Projection;
  p.At(0, 0) = 2.0f / static_cast<float>(width);
  p.At(1, 1) = -2.0f / static_cast<float>(height);
  p.At(0, 3) = -1;
  p.At(1, 3) = 1;
  return state;
}
