/*
 * Turns the manifest's descriptor text into an ArtManifest and stops at the first entry it
 * refuses, with a message in the error string. ManifestReader reads the global keys, then the
 * blocks in order; a texture block may add sprites too, through the same AddSprites that sprite
 * blocks use. Checks across entries run last, so a sprite may come before its texture. A refused
 * text leaves the entries read so far in the manifest, so callers must go by the result.
 */
#include "tools/artbuild/ArtManifest.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"
#include "engine/files/SafeFileName.h"
#include "engine/text/StringUtilities.h"

namespace {

constexpr const char* TextureTag = "<Texture>";
constexpr const char* SpriteTag = "<Sprite>";
constexpr char SuffixMark = '*';
// The same character has two uses: in a texture name it marks the place of the size suffix, in a
// sprite name that of an item of Each.
constexpr char EachMark = '*';
constexpr int DefaultJpegQuality = 90;

// A name the art build writes: a bare file name once the suffix mark is taken out.
bool IsSafeOutputName(const std::string& name) {
  std::string bare = name;
  std::erase(bare, SuffixMark);
  return IsSafeFileName(bare);
}

class ManifestReader {
 public:
  ManifestReader(ArtManifest& manifest, std::string& error) : Manifest(manifest), Error(error) {}

  bool Read(const std::string& text) {
    DescDocument document(text);
    document.GetString("SpriteFile", Manifest.SpriteFile);
    document.GetFloat("PlainTileSize", Manifest.PlainTileSize);
    document.GetFloat("PlainBorderWidth", Manifest.PlainBorderWidth);
    if (!IsSafeFileName(Manifest.SpriteFile)) return Fail("the sprite file \"" + Manifest.SpriteFile + "\"");
    if (Manifest.PlainTileSize <= 0 || Manifest.PlainBorderWidth <= 0) return Fail("a plain size of 0");
    DescDocument block;
    for (const TextPair& pair : document.Blocks) {
      block.SetText(pair.Second);
      // Blocks with another tag are passed over without an error.
      bool read = pair.First == TextureTag ? ReadTexture(block) : pair.First == SpriteTag ? ReadSprites(block) : true;
      if (!read) return false;
    }
    return CheckSprites() && CheckAtlases();
  }

 private:
  bool Fail(const std::string& what) {
    Error = "art manifest: " + what + " is not allowed";
    return false;
  }

  bool ReadSize(const DescDocument& block, ArtTexture& texture) {
    struct SizeKey {
      const char* Key;
      ArtSizing Sizing;
    };
    for (SizeKey size : {SizeKey{"Size", ArtSizing::Pixels}, SizeKey{"TileSize", ArtSizing::TileSize},
                         SizeKey{"BorderWidth", ArtSizing::BorderWidth}}) {
      std::vector<float> values;
      // The first key present decides, in the order Size, TileSize, BorderWidth. Bad values break
      // out to the error instead of trying the next key.
      if (!block.GetFloatList(size.Key, values)) continue;
      if (values.size() != 2 || values[0] <= 0 || values[1] <= 0) break;
      texture.Sizing = size.Sizing;
      texture.Width = values[0];
      texture.Height = values[1];
      return true;
    }
    return Fail("texture \"" + texture.Name + "\" without one size of two positive numbers");
  }

  // Both keys are optional: without them the texture keeps one frame and doesn't breathe. Frames
  // come as columns, then rows, so 4 and 2 mean eight frames.
  bool ReadFrames(const DescDocument& block, ArtTexture& texture) {
    std::vector<int> frames;
    if (block.GetIntList("Frames", frames)) {
      if (frames.size() != 2 || frames[0] < 1 || frames[1] < 1) return Fail("the frames of \"" + texture.Name + "\"");
      texture.Columns = frames[0];
      texture.Rows = frames[1];
    }
    std::vector<float> breathe;
    if (block.GetFloatList("Breathe", breathe)) {
      if (breathe.size() != 2) return Fail("the breathing of \"" + texture.Name + "\"");
      texture.Breathes = true;
      texture.BreatheLow = breathe[0];
      texture.BreatheHigh = breathe[1];
    }
    return true;
  }

  bool ReadTexture(const DescDocument& block) {
    ArtTexture texture;
    block.GetString("Name", texture.Name);
    std::string stem;
    std::string extension;
    SplitExtension(texture.Name, stem, extension);
    // The default drawing has to be in place before the key Drawing is read, which may replace it:
    // "border*_hl.png" gives "border_hl.svg".
    std::erase(stem, SuffixMark);
    texture.Drawing = stem + ".svg";
    block.GetString("Drawing", texture.Drawing);
    block.GetString("Atlas", texture.Atlas);
    texture.Quality = DefaultJpegQuality;
    block.GetInt("Quality", texture.Quality);
    std::string preload;
    block.GetString("Preload", preload);
    ParseBool(preload, texture.Preload);
    if (!IsSafeOutputName(texture.Name) || !IsSafeFileName(texture.Drawing)) {
      return Fail("texture \"" + texture.Name + "\" from drawing \"" + texture.Drawing + "\"");
    }
    if (!texture.Atlas.empty() && !IsSafeFileName(texture.Atlas)) return Fail("the atlas \"" + texture.Atlas + "\"");
    if (extension != "png" && extension != "jpg") return Fail("texture \"" + texture.Name + "\" not .png or .jpg");
    if (!ReadSize(block, texture) || !ReadFrames(block, texture)) return false;
    // The preload list holds only the name without suffix, which for a per-size texture would be
    // just one of its files.
    if (texture.Preload && texture.Sizing != ArtSizing::Pixels) return Fail("preloading per-size \"" + texture.Name + "\"");
    // Looked up before the push below, since the texture would otherwise find itself.
    if (Manifest.FindTexture(texture.Name)) return Fail("texture \"" + texture.Name + "\" twice");
    Manifest.Textures.push_back(texture);
    std::string sprite;
    if (block.GetString("Sprite", sprite)) return AddSprites(block, sprite, texture.Name);
    return true;
  }

  bool ReadSprites(const DescDocument& block) {
    std::string name;
    std::string texture;
    block.GetString("Name", name);
    block.GetString("Texture", texture);
    return AddSprites(block, name, texture);
  }

  // A name with "*" stands for one sprite per item of the list "Each".
  bool AddSprites(const DescDocument& block, const std::string& name, const std::string& texture) {
    // One empty item lets a name without the mark pass the loop once, unchanged. With the mark,
    // "door_*" and the items red and blue make door_red and door_blue, which share texture, time
    // and colour.
    std::vector<std::string> items = {""};
    if (name.find(EachMark) != std::string::npos && !block.GetStringList("Each", items)) {
      return Fail("sprite \"" + name + "\" without the list Each");
    }
    ArtSprite sprite;
    sprite.Texture = texture;
    block.GetInt("Time", sprite.Time);
    block.GetString("Color", sprite.Color);
    // Filled only to check the colour; the sprite keeps the text.
    std::uint32_t packed = 0;
    if (!sprite.Color.empty() && !ParseColor(sprite.Color, packed)) return Fail("the colour of sprite \"" + name + "\"");
    for (const std::string& item : items) {
      sprite.Name = name;
      ReplaceAll(sprite.Name, std::string(1, EachMark), item);
      // Names covers the sprites of both kinds of block, so a duplicate is found wherever it was
      // declared.
      if (sprite.Name.empty() || !Names.insert(sprite.Name).second) return Fail("sprite \"" + sprite.Name + "\" twice or unnamed");
      Manifest.Sprites.push_back(sprite);
    }
    return true;
  }

  bool CheckSprites() {
    for (const ArtSprite& sprite : Manifest.Sprites) {
      // The lookup needs the exact texture name, so a texture with a mark is found first and then
      // refused for its mark.
      const ArtTexture* texture = Manifest.FindTexture(sprite.Texture);
      if (!texture) return Fail("sprite \"" + sprite.Name + "\" of an unknown texture \"" + sprite.Texture + "\"");
      if (texture->Name.find(SuffixMark) != std::string::npos) return Fail("sprite \"" + sprite.Name + "\" of a marked name");
    }
    return true;
  }

  bool CheckAtlases() {
    std::map<std::string, ArtSizing> sizings;
    for (const ArtTexture& texture : Manifest.Textures) {
      if (texture.Atlas.empty()) continue;
      if (FileExtension(texture.Name) != "png") return Fail("atlas member \"" + texture.Name + "\" not .png");
      // emplace keeps the first member's sizing and hands it back for later ones. PackAtlases
      // relies on the match, as it takes the suffixes from the first member alone.
      auto [at, added] = sizings.emplace(texture.Atlas, texture.Sizing);
      if (!added && at->second != texture.Sizing) return Fail("atlas \"" + texture.Atlas + "\" of mixed sizings");
    }
    return true;
  }

  ArtManifest& Manifest;
  std::string& Error;
  std::set<std::string> Names;
};

}  // namespace

// Compares the whole name, mark included. The pointer goes into Textures and is no longer valid
// once that vector grows.
const ArtTexture* ArtManifest::FindTexture(const std::string& name) const {
  auto found = std::find_if(Textures.begin(), Textures.end(), [&name](const ArtTexture& t) { return t.Name == name; });
  return found == Textures.end() ? nullptr : &*found;
}

bool ReadArtManifest(const std::string& text, ArtManifest& manifest, std::string& error) {
  manifest = ArtManifest();
  return ManifestReader(manifest, error).Read(text);
}
