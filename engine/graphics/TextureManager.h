#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureAtlas.h"
#include "engine/graphics/decoders/DecodedImage.h"

// Every texture of the game by name, and the atlases of the current size set. Textures are
// registered for every image file at start-up and decoded and uploaded on their first bind. The
// one instance is TextureManagerInstance (EngineServices.h).
class TextureManager {
 public:
  static constexpr const char* InitialAtlasSet = "init";
  static constexpr const char* AtlasListFile = "textures.atlases";

  // A texture for every image file of the file index.
  void RegisterAllTextures();
  // The texture of exactly that name, made (not uploaded) when missing.
  Texture* GetOrCreateTexture(const std::string& name);
  // Null for an empty or unknown name.
  Texture* FindTextureExact(const std::string& name) const;
  // The WebP, then the PVR file of the name's stem, then the name itself; null when none.
  Texture* FindTexture(const std::string& name) const;
  // FindTexture of stem + suffix + "." + extension.
  Texture* FindTextureWithSuffix(const std::string& name, const std::string& suffix) const;
  // The suffixed texture when there is one, else the plain one.
  Texture* FindTextureVariant(const std::string& name, const std::string& suffix) const;

  // Decodes the texture's file (the atlas image, for a region) and uploads it. A missing file or
  // an image too large leaves it not uploaded, to be tried again at its next bind.
  void LoadTexture(Texture* texture);
  // The same from a file's bytes; the extension of the source's name picks the decoder.
  void UploadFromBytes(Texture& source, const std::uint8_t* bytes, std::size_t size);
  // Decodes the texture's file (the atlas image, for a region) and keeps the pixels for its next
  // LoadTexture, so that a large picture's decoding and its upload can fall in different frames.
  // One picture is kept at a time: decoding another ahead lets the kept one go.
  void DecodeAhead(Texture* texture);
  // The texture's pixels were decoded ahead and wait for its upload.
  bool IsDecodedAhead(Texture* texture);
  // The bytes of the pixels decoded ahead; 0 when none are kept.
  std::size_t DecodedAheadBytes() const;
  // Lets go of the memory pictures are decoded into, which is kept from one picture to the next,
  // and of a picture decoded ahead.
  void ReleaseDecodeBuffer();
  // Loads and binds each found texture, as a bind through the drawing layer would.
  void PreloadTextures(const std::vector<std::string>& names);
  // Frees the texture's renderer copy when it has one; its next bind loads it again.
  void DeleteTextureIfUploaded(Texture* texture);
  // The texture side for an image side with the current renderer.
  int PowerOfTwoSize(int side) const;

  // Makes the atlases of "textures.atlases" for the size set current; nothing when it already is.
  void SwitchAtlasSet(const std::string& set, const std::string& fallback);
  void LoadAtlasSet(const std::vector<std::string>& names, const std::string& set, const std::string& fallback);
  // The atlas of the name's stem with the current set suffix, else of the plain stem.
  TextureAtlas* FindAtlasForSet(const std::string& name) const;
  TextureAtlas* FindAtlas(const std::string& name) const;
  // Detaches its regions, deletes its uploaded image and drops it; null does nothing.
  void RemoveAtlas(TextureAtlas* atlas);

  // Shutdown: every record freed (renderer copies are not deleted here).
  void DeleteAllTextures();
  void DeleteAtlases();
  void Reset();

  // Sorted by name, bytewise.
  std::vector<std::unique_ptr<Texture>> Textures;
  // In load order.
  std::vector<std::unique_ptr<TextureAtlas>> Atlases;
  std::string AtlasSetName = InitialAtlasSet;

 private:
  // A picture decoded but not uploaded yet.
  struct DecodedPicture {
    Texture* Source = nullptr;
    DecodedImage Image;
    bool Decoded = false;
  };

  void AttachAtlasRegions();
  bool Decode(const std::string& name, const std::uint8_t* bytes, std::size_t size, DecodedImage& image) const;
  DecodedPicture DecodeBytes(Texture& source, const std::uint8_t* bytes, std::size_t size);
  void FinishUpload(DecodedPicture& picture);
  void Upload(Texture& source, DecodedImage& image, bool decoded);
  void DropDecodedAhead();

  // A fresh block of megabytes for every picture would cost a page fault for each of its pages.
  PixelBuffer DecodeBuffer;
  DecodedPicture Ahead;
};
