/*
 * Keeps the texture and atlas records by name and carries image files through decoding to the
 * renderer. Registration makes records without reading pixels; LoadTexture goes from a region to
 * the texture holding its pixels, decodes and uploads that, then updates the coordinates.
 * DecodeAhead does the decoding half early and parks one picture in Ahead for LoadTexture to
 * finish. Both ways share DecodeBuffer, which moves into a picture and back after its upload.
 * Switching the atlas set replaces atlases one by one and then attaches their regions afresh.
 */
#include "engine/graphics/TextureManager.h"

#include <algorithm>
#include <set>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/platform/DebugLog.h"
#include "engine/graphics/PowerOfTwoSize.h"
#include "engine/graphics/decoders/ImageDecoders.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr int SmallestFailedSide = 1;

// Both exact lookup and creation rely on the records staying sorted by name, bytewise.
template <typename Record>
auto LowerBoundByName(const std::vector<std::unique_ptr<Record>>& records, const std::string& name) {
  return std::lower_bound(records.begin(), records.end(), name,
                          [](const std::unique_ptr<Record>& record, const std::string& key) { return record->Name < key; });
}

}  // namespace

void TextureManager::RegisterAllTextures() {
  std::vector<std::string> names;
  FileSystemInstance.ListImageFiles(names);
  for (const std::string& name : names) GetOrCreateTexture(name);
}

Texture* TextureManager::GetOrCreateTexture(const std::string& name) {
  auto at = LowerBoundByName(Textures, name);
  if (at != Textures.end() && (*at)->Name == name) return at->get();
  // The vector owns the records through pointers, so a Texture keeps its address while others are
  // inserted before it.
  return Textures.insert(at, std::make_unique<Texture>(name))->get();
}

Texture* TextureManager::FindTextureExact(const std::string& name) const {
  if (name.empty()) return nullptr;
  auto at = LowerBoundByName(Textures, name);
  return at != Textures.end() && (*at)->Name == name ? at->get() : nullptr;
}

Texture* TextureManager::FindTexture(const std::string& name) const {
  if (name.empty()) return nullptr;
  // A registered .webp wins over a .pvr, and either wins over the name as written: asking for a
  // .png gives its .webp sibling when there is one.
  if (Texture* webp = FindTextureExact(ReplaceExtension(name, ".webp"))) return webp;
  if (Texture* pvr = FindTextureExact(ReplaceExtension(name, ".pvr"))) return pvr;
  return FindTextureExact(name);
}

Texture* TextureManager::FindTextureWithSuffix(const std::string& name, const std::string& suffix) const {
  std::string stem;
  std::string extension;
  SplitExtension(name, stem, extension);
  // Gives null when the variant is absent; falling back to the plain name is left to
  // FindTextureVariant.
  return FindTexture(stem + suffix + "." + extension);
}

Texture* TextureManager::FindTextureVariant(const std::string& name, const std::string& suffix) const {
  if (!suffix.empty()) {
    if (Texture* variant = FindTextureWithSuffix(name, suffix)) return variant;
  }
  return FindTexture(name);
}

// The leading :: picks the free function; without it the name would mean this one-argument member.
int TextureManager::PowerOfTwoSize(int side) const { return ::PowerOfTwoSize(side, Graphics.Renderer->SupportsNpot()); }

bool TextureManager::Decode(const std::string& name, const std::uint8_t* bytes, std::size_t size,
                            DecodedImage& image) const {
  bool npot = Graphics.Renderer->SupportsNpot();
  std::string extension = FileExtension(name);
  if (extension == "webp") return DecodeWebp(bytes, size, npot, image);
  if (extension == "jpg") return DecodeJpeg(bytes, size, npot, image);
  if (extension == "png") return DecodePng(bytes, size, npot, image);
  if (extension == "pvr") {
    // PVR files come in two layouts under one extension, so here the bytes choose the decoder.
    return IsPvr3(bytes, size) ? DecodePvr3(bytes, size, npot, image) : DecodePvr(bytes, size, npot, image);
  }
  return false;
}

void TextureManager::LoadTexture(Texture* texture) {
  if (!texture) return;
  if (Texture* source = texture->Source()) {
    // A picture decoded ahead for another texture is left waiting; this load then reads its own
    // file.
    if (Ahead.Source == source) {
      FinishUpload(Ahead);
      // The upload has moved the pixels out, so the emptied picture must not be taken for a
      // waiting one at the next load.
      Ahead = {};
    } else {
      // Once the pixels are on the renderer the file's bytes would only take memory.
      std::vector<std::uint8_t> bytes = FileSystemInstance.TakeFileBytes(source->Name);
      if (!bytes.empty()) UploadFromBytes(*source, bytes.data(), bytes.size());
    }
  }
  // Has to follow the upload, which sets the padded size the scale is divided by. For a region
  // this refreshes its whole atlas.
  texture->UpdateUV();
}

void TextureManager::UploadFromBytes(Texture& source, const std::uint8_t* bytes, std::size_t size) {
  if (!bytes) return;
  DecodedPicture picture = DecodeBytes(source, bytes, size);
  FinishUpload(picture);
}

void TextureManager::DecodeAhead(Texture* texture) {
  Texture* source = texture ? texture->Source() : nullptr;
  if (!source) return;
  // There is one slot, so an earlier picture is given up. Doing it first also puts its storage
  // back in DecodeBuffer for the decoding below.
  DropDecodedAhead();
  std::vector<std::uint8_t> bytes = FileSystemInstance.TakeFileBytes(source->Name);
  // A missing file is looked for again at the next load, as without decoding ahead.
  if (!bytes.empty()) Ahead = DecodeBytes(*source, bytes.data(), bytes.size());
}

bool TextureManager::IsDecodedAhead(Texture* texture) {
  // The middle test matters for a region whose atlas has no image: its null source would otherwise
  // equal the null of an empty slot.
  return texture && texture->Source() && Ahead.Source == texture->Source();
}

std::size_t TextureManager::DecodedAheadBytes() const { return Ahead.Image.Pixels.size(); }

TextureManager::DecodedPicture TextureManager::DecodeBytes(Texture& source, const std::uint8_t* bytes,
                                                           std::size_t size) {
  DecodedPicture picture;
  picture.Source = &source;
  DecodedImage& image = picture.Image;
  // Takes over the storage of the previous picture, saving an allocation when it is large enough.
  image.Pixels = std::move(DecodeBuffer);
  // The known size goes in first, so a decoder that fails before setting one leaves the record's
  // size as it was.
  image.Width = source.ImageWidth;
  image.Height = source.ImageHeight;
  image.SizeOnly = !Graphics.Renderer->ShowsPixels();
  // Success without pixels counts as failure, except when only sizes were asked for.
  picture.Decoded = Decode(source.Name, bytes, size, image) && (image.SizeOnly || !image.Pixels.empty());
  if (!picture.Decoded) DebugLog("TextureManager: can't decode %s\n", source.Name.c_str());
  return picture;
}

void TextureManager::FinishUpload(DecodedPicture& picture) {
  Texture& source = *picture.Source;
  // Upload reads the size from the record, not from the picture, so it is stored first. The pixels
  // go back to DecodeBuffer only after Upload has used them.
  source.ImageWidth = picture.Image.Width;
  source.ImageHeight = picture.Image.Height;
  Upload(source, picture.Image, picture.Decoded);
  DecodeBuffer = std::move(picture.Image.Pixels);
}

void TextureManager::DropDecodedAhead() {
  // Its memory serves the next picture.
  if (Ahead.Source) DecodeBuffer = std::move(Ahead.Image.Pixels);
  Ahead = {};
}

void TextureManager::ReleaseDecodeBuffer() {
  Ahead = {};
  DecodeBuffer = {};
}

void TextureManager::Upload(Texture& source, DecodedImage& image, bool decoded) {
  // Each side is 0 when it exceeds the largest texture side, and then no texture is made.
  int width = PowerOfTwoSize(source.ImageWidth);
  int height = PowerOfTwoSize(source.ImageHeight);
  if (!decoded) {
    // Nothing decoded: a transparent texture, so the failure shows nothing and is reported once
    // instead of at every bind. An image too large for any texture stays without one.
    image.Format = PixelRgba;
    image.MipmapCount = 0;
    // Reached for an unknown size when any size is supported: 0 stays 0, so a 1-pixel side is
    // used. Otherwise 0 has already become 8.
    if (width == 0 && source.ImageWidth == 0) width = PowerOfTwoSize(SmallestFailedSide);
    if (height == 0 && source.ImageHeight == 0) height = PowerOfTwoSize(SmallestFailedSide);
    std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (!image.SizeOnly) image.Pixels.assign(pixelCount * BytesPerPixel(PixelRgba), 0);
  }
  int id = Texture::NotUploaded;
  if (width > 0 && height > 0) {
    const std::uint8_t* pixels = image.Pixels.empty() ? nullptr : image.Pixels.data();
    id = Graphics.CreateTexture(width, height, pixels, image.Format, Graphics.Wrap, image.MipmapCount);
  }
  // When creation was not tried, the id is NotUploaded and is recorded with the sides, so a side
  // of 0 makes UpdateUV use the full image. An id of 0 leaves the earlier record in place.
  if (id != 0) {
    source.TextureWidth = width;
    source.TextureHeight = height;
    source.RendererId = id;
    source.BitsPerPixel = BitsPerPixel(image.Format);
  }
  if (image.Format == PixelPvrtc2 || image.Format == PixelPvrtc4) {
    // A copy, as the decoded storage itself goes back to DecodeBuffer.
    source.KeptPixels.assign(image.Pixels.begin(), image.Pixels.end());
  }
}

void TextureManager::PreloadTextures(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (Texture* texture = FindTexture(name)) Graphics.BindTexture(texture);
  }
}

void TextureManager::DeleteTextureIfUploaded(Texture* texture) {
  if (texture && texture->BoundRendererId() != Texture::NotUploaded) Graphics.Renderer->DeleteTexture(texture);
}

TextureAtlas* TextureManager::FindAtlas(const std::string& name) const {
  for (const auto& atlas : Atlases) {
    if (atlas->Name == name) return atlas.get();
  }
  return nullptr;
}

TextureAtlas* TextureManager::FindAtlasForSet(const std::string& name) const {
  std::string stem;
  std::string extension;
  SplitExtension(name, stem, extension);
  // AtlasSetName must still name the set the loaded atlases came from. The plain name comes
  // second, for atlases not named after the set.
  if (TextureAtlas* atlas = FindAtlas(stem + AtlasSetName)) return atlas;
  return FindAtlas(stem);
}

void TextureManager::RemoveAtlas(TextureAtlas* atlas) {
  if (!atlas) return;
  // Textures are detached before the atlas is destroyed, or their Atlas pointers would dangle.
  for (const auto& texture : Textures) {
    if (texture->Atlas == atlas) texture->Atlas = nullptr;
  }
  auto found = std::find_if(Atlases.begin(), Atlases.end(), [atlas](const auto& kept) { return kept.get() == atlas; });
  if (found == Atlases.end()) return;
  // Frees only the renderer copy; the image's record stays registered and can be loaded again.
  DeleteTextureIfUploaded(atlas->ImageTexture);
  Atlases.erase(found);
}

void TextureManager::SwitchAtlasSet(const std::string& set, const std::string& fallback) {
  if (set == AtlasSetName) return;
  std::vector<std::string> names;
  std::string text;
  if (FileSystemInstance.ReadTextFile(AtlasListFile, text, false)) {
    // The list is read as one line, as it always was: a "//" comment ends the whole list.
    BlankControlChars(text);
    DescDocument(text).GetStringList("TextureAtlases", names);
  }
  // Runs before AtlasSetName changes, because finding the old atlases needs the old name. Without
  // a list file no atlas is replaced, yet the set name still changes.
  LoadAtlasSet(names, set, fallback);
  AtlasSetName = set;
}

void TextureManager::LoadAtlasSet(const std::vector<std::string>& names, const std::string& set,
                                  const std::string& fallback) {
  for (const std::string& name : names) {
    // Searched before the new atlas joins the list: when there is no old one, a later search could
    // find the new atlas and remove it.
    TextureAtlas* old = FindAtlasForSet(name);
    Atlases.push_back(std::make_unique<TextureAtlas>(name, set, fallback));
    RemoveAtlas(old);
  }
  // Once, after the last replacement, since the check for atlas images needs the names from every
  // atlas.
  AttachAtlasRegions();
}

void TextureManager::AttachAtlasRegions() {
  // An atlas image drawn as a region of an atlas would take its place from itself, directly or
  // round a ring of atlases, and never finish; such a region is left out.
  std::set<std::string> images;
  for (const auto& atlas : Atlases) images.insert(atlas->TextureName);
  for (const std::string& image : images) {
    // Clears an attachment left from an earlier set, in which this image may have been a region.
    if (Texture* texture = FindTexture(image)) texture->Atlas = nullptr;
  }
  for (const auto& atlas : Atlases) {
    for (const AtlasRegion& region : atlas->Regions) {
      if (images.count(region.TextureName) != 0) {
        DebugLog("TextureManager: atlas %s lists the atlas image %s as a region; left out\n", atlas->Name.c_str(),
                 region.TextureName.c_str());
        continue;
      }
      // A region usually has no file of its own, so its record may be created here. When two
      // atlases list one name, the later atlas takes it.
      GetOrCreateTexture(region.TextureName)->Atlas = atlas.get();
    }
  }
}

void TextureManager::DeleteAllTextures() {
  // The waiting picture points at a texture about to be destroyed, so it goes first.
  Ahead = {};
  for (const auto& texture : Textures) Graphics.ForgetTexture(texture.get());
  Textures.clear();
}

// Leaves the textures' Atlas pointers alone, so the textures have to be deleted or detached
// beforehand, as Reset does.
void TextureManager::DeleteAtlases() { Atlases.clear(); }

void TextureManager::Reset() {
  DeleteAllTextures();
  DeleteAtlases();
  // With the old name left in place, SwitchAtlasSet would take that set as loaded and return
  // early.
  AtlasSetName = InitialAtlasSet;
  ReleaseDecodeBuffer();
}
