/*
 * Builds the descriptor texts that go beside the images, as strings and without touching a file,
 * so that the caller does the writing.
 */
#include "tools/artbuild/ArtFiles.h"

#include "engine/files/DescValueParsers.h"
#include "engine/files/DescWriter.h"
#include "tools/artbuild/ArtVariant.h"

std::string AtlasFileText(const std::string& atlasName, const std::string& imageName,
                          const std::vector<PlacedRegion>& regions) {
  DescWriter file;
  DescWriter atlas;
  // Each nested block has a writer of its own, opened and closed through its parent, so its values
  // must be written between BeginBlock and EndBlock.
  file.BeginBlock(atlas, "<TextureAtlas>");
  atlas.WriteString("Name", atlasName);
  atlas.WriteString("Texture", imageName);
  for (const PlacedRegion& region : regions) {
    DescWriter block;
    atlas.BeginBlock(block, "<Sprite>");
    block.WriteString("Texture", region.TextureName);
    block.WriteInt("OffsetX", region.X);
    block.WriteInt("OffsetY", region.Y);
    block.WriteInt("Width", region.Width);
    block.WriteInt("Height", region.Height);
    atlas.EndBlock(block);
  }
  file.EndBlock(atlas);
  return file.Text();
}

std::string SpriteFileText(const ArtManifest& manifest) {
  DescWriter file;
  for (const ArtSprite& sprite : manifest.Sprites) {
    // ReadArtManifest refuses a sprite of an unknown texture; for a manifest filled in another
    // way, the grid falls back to a single frame.
    const ArtTexture* texture = manifest.FindTexture(sprite.Texture);
    DescWriter block;
    file.BeginBlock(block, "<Sprite>");
    block.WriteString("Name", sprite.Name);
    block.WriteString("Texture", PlainTextureName(sprite.Texture));
    block.WriteInt("SizeX", texture ? texture->Columns : 1);
    block.WriteInt("SizeY", texture ? texture->Rows : 1);
    block.WriteInt("Time", sprite.Time);
    if (!sprite.Color.empty()) block.WriteString("Color", sprite.Color);
    file.EndBlock(block);
  }
  return file.Text();
}

std::string FileListText(const std::string& key, const std::vector<std::string>& names) {
  return key + "=" + FormatStringList(names) + "\n";
}
