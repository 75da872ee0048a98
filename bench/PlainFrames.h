#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/graphics/BlendMode.h"
#include "engine/graphics/PixelFormat.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/Vertex.h"
#include "engine/graphics/recording/RecordingRenderer.h"

// The floor a game frame is measured against: frames the game drew on the recording renderer,
// drawn again in a window with plain OpenGL 1.x calls and nothing of the game. Every draw becomes
// one glBegin/glEnd of its textured, coloured triangles, blended (an opaque draw too, as a
// straightforward program would draw it), over a colour buffer cleared each frame; the textures
// are the game's own pictures at their uploaded sizes. So the floor covers the same pixels with
// the same pictures as the naive frame, and any saving the game makes shows as a ratio below 1.
class PlainFrames {
 public:
  PlainFrames() = default;
  PlainFrames(const PlainFrames&) = delete;
  PlainFrames& operator=(const PlainFrames&) = delete;
  // Deletes the uploaded textures; the context they were made in must still be current.
  ~PlainFrames();

  // Takes what the recording renderer logged since its last ClearLog: the textures made and deleted
  // always, the draws as one more frame to keep when keepFrame.
  void Record(const RecordingRenderer& recording, bool keepFrame);
  // Uploads the textures the kept frames draw into the current OpenGL context.
  void Upload();
  // The next kept frame, in turn, over a window of that size.
  void DrawNext(int width, int height);

  // Waits until everything drawn so far is on the screen.
  static void Finish();
  // After the floor's frames, the game's next frame starts from its own state again: the floor
  // changed the context behind the drawing layer's back and drew over the window's buffers.
  static void HandTheWindowBack();

  int FrameCount() const { return static_cast<int>(Frames.size()); }
  // Pixels the kept frames cover on the screen on average, in screens of that size.
  double CoverageInScreens(int width, int height) const;

 private:
  struct PlainTexture {
    int Width = 0;
    int Height = 0;
    PixelFormat Format = PixelNone;
    std::vector<std::uint8_t> Pixels;
    unsigned Name = 0;
  };
  struct PlainDraw {
    // The recording's texture id; -1 untextured.
    int TextureId = -1;
    bool Strip = false;
    BlendMode Blend = BlendAlpha;
    bool Scissor = false;
    Rect ScissorRect;
    // Indexed draws are spelled out.
    std::vector<Vertex> Vertices;
  };
  using Frame = std::vector<PlainDraw>;

  static PlainDraw FromRecorded(const RecordingRenderer::Draw& recorded);
  void DrawOne(const PlainDraw& draw, int height);
  bool IsDrawn(int textureId) const;

  std::map<int, PlainTexture> Textures;
  std::vector<Frame> Frames;
  std::size_t Next = 0;
};
