#pragma once

#include <cstddef>
#include <vector>

class Texture;

// Pictures decoded and uploaded before a scene first draws them, a few each frame, so that no frame
// holds them all: the title works through the loading screen's pictures while a splash image
// shows, and through the next scene's before it hands over. A picture is decoded in one step and
// uploaded in another, so that a large one can have a frame for each. A frame's share is counted
// in the bytes of the pictures' pixels, which their cost follows (above all the fresh memory
// each needs), so that it is the same on every machine.
class PicturesAhead {
 public:
  // About half a 1024 x 1024 picture. A frame takes a further step while it has done less than
  // this, and no upload that would take it past this except as its first step.
  static constexpr std::size_t BytesPerFrame = 2u << 20;

  // Null pictures, and those uploaded by the time their turn comes, are passed over.
  void Add(Texture* picture);
  void Add(const std::vector<Texture*>& pictures);
  // One frame's share: at least one step (a decoding or an upload), more while the share lasts.
  void WorkOneFrame();
  // No picture is left to decode or upload.
  bool Done();
  void Clear();

 private:
  // The next step, its bytes added to the frame's; false, doing nothing, when the frame's share
  // does not allow it (the frame's first step always is).
  bool Step(bool first, std::size_t& bytes);
  // Moves past the pictures that need nothing.
  void SkipUploaded();

  std::vector<Texture*> Pictures;
  std::size_t Next = 0;
};
