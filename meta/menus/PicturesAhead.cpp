/*
 * Spreads the decoding and uploading of a list of pictures over several frames. WorkOneFrame
 * repeats Step until the list is finished or the frame's bytes are used up, and Next marks the
 * picture in hand.
 */
#include "meta/menus/PicturesAhead.h"

#include "engine/EngineServices.h"
#include "engine/graphics/Texture.h"

void PicturesAhead::Add(Texture* picture) {
  if (picture) Pictures.push_back(picture);
}

void PicturesAhead::Add(const std::vector<Texture*>& pictures) {
  for (Texture* picture : pictures) Add(picture);
}

void PicturesAhead::WorkOneFrame() {
  std::size_t bytes = 0;
  // Done runs before each Step and leaves Next on a valid entry, which Step indexes unchecked.
  for (bool first = true; !Done() && Step(first, bytes); first = false) {
  }
}

bool PicturesAhead::Done() {
  SkipUploaded();
  return Next >= Pictures.size();
}

void PicturesAhead::Clear() {
  Pictures.clear();
  Next = 0;
}

bool PicturesAhead::Step(bool first, std::size_t& bytes) {
  Texture* picture = Pictures[Next];
  if (TextureManagerInstance.IsDecodedAhead(picture)) {
    std::size_t upload = TextureManagerInstance.DecodedAheadBytes();
    // After decoding 1.5 MiB, uploading the same picture would make 3 MiB, over the 2 MiB share,
    // so it waits a frame.
    if (!first && bytes + upload > BytesPerFrame) return false;
    TextureManagerInstance.LoadTexture(picture);
    ++Next;
    bytes += upload;
    return true;
  }
  if (!first && bytes >= BytesPerFrame) return false;
  TextureManagerInstance.DecodeAhead(picture);
  // A picture without a file has nothing to upload; its bind looks for the file again.
  if (!TextureManagerInstance.IsDecodedAhead(picture)) ++Next;
  bytes += TextureManagerInstance.DecodedAheadBytes();
  return true;
}

void PicturesAhead::SkipUploaded() {
  while (Next < Pictures.size() && Pictures[Next]->BoundRendererId() != Texture::NotUploaded) ++Next;
}
