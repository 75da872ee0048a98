/*
 * Reads an atlas description and maps its regions into the atlas image's renderer texture. Loading
 * picks one file, finds the image among the registered textures and keeps the regions sorted by
 * texture name. ApplyRegionUVs later writes offsets, scales and sizes into the region textures,
 * and has to run again when the image's size or padding changes, since its results depend on both.
 */
#include "engine/graphics/TextureAtlas.h"

#include <algorithm>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/TextureManager.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr const char* AtlasTag = "<TextureAtlas>";
constexpr const char* RegionTag = "<Sprite>";

// Atlas files are plain text.
bool ReadAtlasFile(const std::string& name, std::string& text) {
  return FileSystemInstance.ReadTextFile(name, text, false);
}

// Pixel position to image share; 0 while the atlas image has no size yet. In floating point, as
// an atlas file's offset and width may add up past any int.
float Share(double pixels, int imageSide) {
  return imageSide > 0 ? static_cast<float>(pixels / imageSide) : 0.0f;
}

auto RegionLowerBound(const std::vector<AtlasRegion>& regions, const std::string& textureName) {
  return std::lower_bound(regions.begin(), regions.end(), textureName,
                          [](const AtlasRegion& kept, const std::string& key) { return kept.TextureName < key; });
}

}  // namespace

TextureAtlas::TextureAtlas(const std::string& fileName, const std::string& set, const std::string& fallback) {
  Load(fileName, set, fallback);
}

void TextureAtlas::Load(const std::string& fileName, const std::string& set, const std::string& fallback) {
  std::string stem;
  std::string extension;
  SplitExtension(fileName, stem, extension);
  std::string text;
  // The text decides whether to go on to the next candidate, so an empty file counts as a missing
  // one. The fallback set is tried last, after the plain file.
  if (!set.empty()) ReadAtlasFile(stem + set + "." + extension, text);
  if (text.empty()) ReadAtlasFile(fileName, text);
  if (text.empty() && !fallback.empty()) ReadAtlasFile(stem + fallback + "." + extension, text);

  DescDocument document(text);
  const TextPair* first = document.NextBlock();
  // Only the first block is looked at; if it is not an atlas, the object stays without name, image
  // or regions.
  if (!first || first->First != AtlasTag) return;
  DescDocument body(first->Second);
  body.GetString("Name", Name);
  body.GetString("Texture", TextureName);
  // Finds registered textures only, so the image files must be registered before an atlas is
  // loaded; otherwise the pointer stays null.
  ImageTexture = TextureManagerInstance.FindTexture(TextureName);
  ReadRegions(body);
}

void TextureAtlas::ReadRegions(const DescDocument& body) {
  DescDocument block;
  for (const TextPair& pair : body.Blocks) {
    if (pair.First != RegionTag) continue;
    block.SetText(pair.Second);
    AtlasRegion region;
    region.Read(block);
    // The lower bound serves both as the duplicate test and as the insertion place that keeps
    // Regions sorted for FindRegion.
    auto at = RegionLowerBound(Regions, region.TextureName);
    if (at != Regions.end() && at->TextureName == region.TextureName) continue;
    Regions.insert(at, std::move(region));
  }
}

const AtlasRegion* TextureAtlas::FindRegion(const std::string& textureName) const {
  auto at = RegionLowerBound(Regions, textureName);
  return at != Regions.end() && at->TextureName == textureName ? &*at : nullptr;
}

void TextureAtlas::ApplyRegionUVs() {
  Texture* image = ImageTexture;
  // The image's own scale and offset go into every region below, so they are brought up to date
  // first. The image must not itself be a region of this atlas, or the two update methods would
  // call each other without end.
  if (image) image->UpdateUV();
  for (const AtlasRegion& region : Regions) {
    Texture* texture = TextureManagerInstance.FindTexture(region.TextureName);
    // Another atlas may list the same name; only the atlas the texture is attached to may write
    // its coordinates.
    if (!texture || texture->Atlas != this) continue;
    Rect uv = WholeImage;
    if (image) {
      float e0 = Share(region.OffsetX, image->ImageWidth);
      float f0 = Share(region.OffsetY, image->ImageHeight);
      float e1 = Share(static_cast<double>(region.OffsetX) + region.Width, image->ImageWidth);
      float f1 = Share(static_cast<double>(region.OffsetY) + region.Height, image->ImageHeight);
      // Shares of the image become shares of the padded texture. An image 100 wide in a 128
      // texture has UScale 0.78125; a region at 50, 25 wide, runs from share 0.5 to 0.75, so its
      // left is 0.390625 and its width 0.1953125.
      uv = {image->UScale * e0 + image->UOffset, image->VScale * f0 + image->VOffset,
            image->UScale * e1 + image->UOffset, image->VScale * f1 + image->VOffset};
    }
    texture->UOffset = uv.left;
    texture->VOffset = uv.top;
    texture->UScale = uv.Width();
    texture->VScale = uv.Height();
    // The region's own size: scaling the atlas image width by the region's share of the padded
    // texture would come out short whenever the atlas image is padded.
    texture->ImageWidth = image ? region.Width : 0;
    texture->ImageHeight = image ? region.Height : 0;
  }
}
