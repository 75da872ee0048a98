/*
 * Renders drawings into a stage folder and packs the stage into the output folder, redoing only
 * what changed. RenderDrawing compares a hash of a drawing's inputs with its stamp, renders on a
 * difference and writes the stamp last. PackArt then runs once over the finished stage: it copies
 * single files, packs atlases, writes the lists and removes whatever it did not name. These steps
 * share the set of produced names, which must be complete before the removal.
 */
#include "tools/artbuild/ArtBuild.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "tools/artbuild/ArtFiles.h"
#include "tools/artbuild/ArtImage.h"
#include "tools/artbuild/ArtVariant.h"
#include "tools/artbuild/AtlasPacker.h"
#include "tools/artbuild/DrawingRenderer.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* AtlasListFile = "textures.atlases";
constexpr const char* SpritePreloadFile = "sprites.preload";
constexpr const char* TexturePreloadFile = "textures.preload";

constexpr std::uint64_t FingerprintBasis = 14695981039346656037ull;
constexpr std::uint64_t FingerprintPrime = 1099511628211ull;

bool IsJpeg(const std::string& name) { return name.ends_with(".jpg"); }

// Closes the file before asking for its state, since buffered text may reach the disk only then.
bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return !file.fail();
}

bool WriteStaged(const ArtImage& image, const ArtTexture& texture, const fs::path& path) {
  // Atlas members are stage files only: PNG keeps them exact for the packing.
  if (IsJpeg(texture.Name) && texture.Atlas.empty()) return image.WriteJpeg(path.string(), texture.Quality);
  return image.WritePng(path.string());
}

// A time that can't be read becomes the latest possible one, so IsUpToDate calls for the work,
// which then reports the missing file.
fs::file_time_type ModifiedAt(const fs::path& path) {
  std::error_code failure;
  fs::file_time_type time = fs::last_write_time(path, failure);
  return failure ? fs::file_time_type::max() : time;
}

// Whether the output exists and is newer than every input (a missing input counts as new).
bool IsUpToDate(const fs::path& output, const std::vector<fs::path>& inputs) {
  std::error_code failure;
  fs::file_time_type made = fs::last_write_time(output, failure);
  if (failure) return false;
  for (const fs::path& input : inputs) {
    // Equal times count as changed: a coarse file clock can give an input written just after the
    // output the same time.
    if (ModifiedAt(input) >= made) return false;
  }
  return true;
}

// One packing run. AtlasNames and Produced fill up as the steps run and are never reset, so an
// object serves a single Pack.
class ArtPacker {
 public:
  ArtPacker(const ArtManifest& manifest, const std::string& manifestPath, const std::string& stage,
            const std::string& output, std::string& error)
      : Manifest(manifest), ManifestPath(manifestPath), Stage(stage), Output(output), Error(error) {}

  bool Pack() {
    std::error_code ignored;
    fs::create_directories(Output, ignored);
    // The order matters: PackAtlases fills AtlasNames, which WriteLists writes. A failed step
    // returns before the removal, as Produced is still incomplete then and wanted files would be
    // deleted.
    if (!CopyOwnFiles() || !PackAtlases() || !WriteLists()) return false;
    RemoveStaleFiles();
    return true;
  }

 private:
  bool Fail(const std::string& message) {
    Error = message;
    return false;
  }

  bool CopyOwnFiles() {
    for (const ArtTexture& texture : Manifest.Textures) {
      if (!texture.Atlas.empty()) continue;
      for (const ArtVariant& variant : VariantsOf(texture, Manifest)) {
        std::string name = VariantFileName(texture.Name, variant.Suffix);
        // Starts clear and stays so when the copy is skipped, so the test below fails only on a
        // copy that was needed.
        std::error_code failure;
        if (!IsUpToDate(Output / name, {Stage / name})) {
          fs::copy_file(Stage / name, Output / name, fs::copy_options::overwrite_existing, failure);
        }
        if (failure) return Fail("the drawing " + texture.Drawing + " of " + name + " was not rendered");
        Produced.insert(name);
      }
    }
    return true;
  }

  // The members of each atlas in manifest order, by atlas name.
  std::map<std::string, std::vector<const ArtTexture*>> AtlasMembers() const {
    std::map<std::string, std::vector<const ArtTexture*>> atlases;
    for (const ArtTexture& texture : Manifest.Textures) {
      if (!texture.Atlas.empty()) atlases[texture.Atlas].push_back(&texture);
    }
    return atlases;
  }

  bool PackAtlases() {
    for (const auto& [atlas, members] : AtlasMembers()) {
      AtlasNames.push_back(AtlasFileName(atlas, ""));
      // The first member's variants stand for all members, as the manifest reader refuses an atlas
      // of mixed sizings. It exists, since AtlasMembers makes an entry only together with a
      // member.
      for (const ArtVariant& variant : VariantsOf(*members.front(), Manifest)) {
        if (!PackAtlas(atlas, members, variant.Suffix)) return false;
      }
    }
    return true;
  }

  bool PackAtlas(const std::string& atlas, const std::vector<const ArtTexture*>& members, const std::string& suffix) {
    // The manifest and the running tool are inputs too, since either can change the result while
    // the members stay the same. Being first, they shift member i to inputs[i + 2].
    std::vector<fs::path> inputs = {ManifestPath, "/proc/self/exe"};
    for (const ArtTexture* member : members) inputs.push_back(Stage / VariantFileName(member->Name, suffix));
    std::string imageName = AtlasImageName(atlas, suffix);
    std::string fileName = AtlasFileName(atlas, suffix);
    // Both names are recorded before the early return below; otherwise a kept atlas would be
    // removed as stale.
    Produced.insert(imageName);
    Produced.insert(fileName);
    // If either file is missing or old, both are made again, so that the image and the offsets
    // describing it match.
    if (IsUpToDate(Output / imageName, inputs) && IsUpToDate(Output / fileName, inputs)) return true;

    std::vector<ArtImage> images;
    std::vector<RegionSize> sizes;
    for (std::size_t i = 0; i < members.size(); ++i) {
      images.push_back(ArtImage::ReadPng(inputs[i + 2].string()));
      if (images.back().Empty()) return Fail("the drawing " + members[i]->Drawing + " of " + atlas + " was not rendered");
      sizes.push_back({images.back().Width(), images.back().Height()});
    }
    AtlasLayout layout = PackRegions(sizes);
    ArtImage sheet(layout.Width, layout.Height);
    std::vector<PlacedRegion> regions;
    for (std::size_t i = 0; i < members.size(); ++i) {
      sheet.Place(images[i], layout.Regions[i].X, layout.Regions[i].Y);
      // Regions carry the name without mark or suffix, so every size of the atlas lists the same
      // textures and only offsets and sizes differ.
      regions.push_back({PlainTextureName(members[i]->Name), layout.Regions[i].X, layout.Regions[i].Y, sizes[i].Width,
                         sizes[i].Height});
    }
    if (!sheet.WritePng((Output / imageName).string())) return Fail("can't write " + imageName);
    if (!WriteText(Output / fileName, AtlasFileText(atlas + suffix, imageName, regions))) {
      return Fail("can't write " + fileName);
    }
    return true;
  }

  bool WriteList(const std::string& file, const std::string& text) {
    Produced.insert(file);
    return WriteText(Output / file, text) || Fail("can't write " + file);
  }

  bool WriteLists() {
    std::vector<std::string> preloaded;
    for (const ArtTexture& texture : Manifest.Textures) {
      if (texture.Preload) preloaded.push_back(PlainTextureName(texture.Name));
    }
    return WriteList(AtlasListFile, FileListText("TextureAtlases", AtlasNames)) &&
           WriteList(Manifest.SpriteFile, SpriteFileText(Manifest)) &&
           WriteList(SpritePreloadFile, FileListText("PreloadedSprites", {Manifest.SpriteFile})) &&
           WriteList(TexturePreloadFile, FileListText("PreloadedTextures", preloaded));
  }

  // Collects the paths first, since it is unspecified whether entries removed during a directory
  // iteration still turn up. Subfolders go too, with their contents, unless their name was
  // produced.
  void RemoveStaleFiles() {
    std::error_code failure;
    std::vector<fs::path> stale;
    for (const fs::directory_entry& entry : fs::directory_iterator(Output, failure)) {
      if (!Produced.contains(entry.path().filename().string())) stale.push_back(entry.path());
    }
    for (const fs::path& path : stale) fs::remove_all(path, failure);
  }

  const ArtManifest& Manifest;
  fs::path ManifestPath;
  fs::path Stage;
  fs::path Output;
  std::string& Error;
  std::vector<std::string> AtlasNames;
  std::set<std::string> Produced;
};

std::string ReadBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Feeds in the bytes, then their count. Without the count, "ab" followed by "c" would leave the
// same hash as "a" followed by "bc".
void Mix(std::uint64_t& hash, const std::string& bytes) {
  for (unsigned char byte : bytes) hash = (hash ^ byte) * FingerprintPrime;
  hash = (hash ^ bytes.size()) * FingerprintPrime;
}

// What a drawing's renderings depend on: its textures' entries, its bytes, the shared files in the
// art folder's subfolders and the tool itself. Unchanged, the renderings of the last run stand.
std::string DrawingFingerprint(const ArtManifest& manifest, const fs::path& artFolder, const std::string& drawing) {
  std::uint64_t hash = FingerprintBasis;
  for (const ArtTexture& texture : manifest.Textures) {
    if (texture.Drawing != drawing) continue;
    // A setting that changes the pixels or the file format has to be mixed in here, or an old
    // rendering would stand.
    Mix(hash, texture.Name + " " + std::to_string(static_cast<int>(texture.Sizing)) + " " +
                  std::to_string(texture.Width) + " " + std::to_string(texture.Height) + " " +
                  std::to_string(texture.Columns) + " " + std::to_string(texture.Rows) + " " +
                  std::to_string(texture.Breathes) + " " + std::to_string(texture.BreatheLow) + " " +
                  std::to_string(texture.BreatheHigh) + " " + texture.Atlas + " " + std::to_string(texture.Quality));
    // The computed frame sizes also depend on the manifest's plain sizes and on the size lists,
    // which the texture's own entry doesn't hold.
    for (const ArtVariant& variant : VariantsOf(texture, manifest)) {
      Mix(hash, variant.Suffix + std::to_string(variant.FrameWidth) + "x" + std::to_string(variant.FrameHeight));
    }
  }
  Mix(hash, ReadBytes(artFolder / drawing));
  std::vector<fs::path> shared;
  std::error_code failure;
  for (fs::recursive_directory_iterator entry(artFolder, failure), end; !failure && entry != end; entry.increment(failure)) {
    // Depth 0 is the art folder itself, where the other drawings lie; skipping it keeps a change
    // to one from rendering the rest.
    if (entry.depth() > 0 && entry->is_regular_file()) shared.push_back(entry->path());
  }
  // Directory order is unspecified and the hash depends on order, so without the sort the same
  // files could give another fingerprint.
  std::sort(shared.begin(), shared.end());
  // The relative path keeps the hash independent of where the art folder lies, while renaming a
  // shared file still changes it.
  for (const fs::path& path : shared) Mix(hash, path.lexically_relative(artFolder).string() + ReadBytes(path));
  fs::path tool = fs::read_symlink("/proc/self/exe", failure);
  Mix(hash, std::to_string(fs::file_size(tool, failure)) + std::to_string(ModifiedAt(tool).time_since_epoch().count()));
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

bool RenderTextures(const ArtManifest& manifest, const std::string& path, const std::string& drawing,
                    const fs::path& stage, std::string& error) {
  for (const ArtTexture& texture : manifest.Textures) {
    if (texture.Drawing != drawing) continue;
    for (const ArtVariant& variant : VariantsOf(texture, manifest)) {
      ArtImage sheet = RenderFrames(path, texture, variant, error);
      std::string name = VariantFileName(texture.Name, variant.Suffix);
      // Sets no message, as RenderFrames was given the error string for its own.
      if (sheet.Empty()) return false;
      if (!WriteStaged(sheet, texture, stage / name)) {
        error = "can't write " + name + " to " + stage.string();
        return false;
      }
    }
  }
  return true;
}

}  // namespace

std::string DrawingStampName(const std::string& drawing) { return drawing + ".stamp"; }

bool RenderDrawing(const ArtManifest& manifest, const std::string& artFolder, const std::string& drawing,
                   const std::string& stageFolder, std::string& error) {
  bool used = std::any_of(manifest.Textures.begin(), manifest.Textures.end(),
                          [&drawing](const ArtTexture& texture) { return texture.Drawing == drawing; });
  if (!used) {
    error = "the drawing " + drawing + " makes no texture of the art manifest";
    return false;
  }
  std::error_code ignored;
  fs::create_directories(stageFolder, ignored);
  const fs::path stamp = fs::path(stageFolder) / DrawingStampName(drawing);
  std::string fingerprint = DrawingFingerprint(manifest, artFolder, drawing);
  // A missing stamp reads as an empty string and so never equals the 16 digits. On a match the
  // staged files keep their times, so PackArt sees no change either.
  if (ReadBytes(stamp) == fingerprint) return true;
  if (!RenderTextures(manifest, (fs::path(artFolder) / drawing).string(), drawing, stageFolder, error)) return false;
  // Written only after every rendering succeeded, so a failed run is repeated next time. The comma
  // expression sets the message and yields false.
  return WriteText(stamp, fingerprint) || (error = "can't write " + stamp.string(), false);
}

bool PackArt(const ArtManifest& manifest, const std::string& manifestPath, const std::string& stageFolder,
             const std::string& outputFolder, std::string& error) {
  return ArtPacker(manifest, manifestPath, stageFolder, outputFolder, error).Pack();
}
