/*
 * Reads one comic into parallel lists indexed by page and hands out their entries. Names from the
 * block become texture or layout names by adding a stem and, for pictures, an extension. The lists
 * may differ in length, so the page getters share one bounds check.
 */
#include "meta/comics/Sequence.h"

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"

namespace {

constexpr const char* PageStem = "comics";
constexpr const char* LayoutStem = "comics";
constexpr const char* AvatarStem = "ava";
constexpr const char* CharactersKey = "Characters";
constexpr const char* PictureExtension = ".png";
// Comic pictures come in one size: the plain name.
const std::string NoSizeSuffix;

std::vector<Texture*> FindTextures(const DescDocument& block, const std::string& key, const std::string& stem) {
  std::vector<std::string> entries;
  block.GetStringList(key, entries);
  std::vector<Texture*> textures;
  for (const std::string& entry : entries) {
    // A texture that is not found still takes its place in the list; leaving it out would move
    // later pages onto the wrong pictures.
    textures.push_back(TextureManagerInstance.FindTextureVariant(stem + entry + PictureExtension, NoSizeSuffix));
  }
  return textures;
}

template <typename Item>
Item EntryOf(const std::vector<Item>& list, int page) {
  // An empty value stands for a missing entry: a null texture, an empty string or an empty list.
  if (page < 0 || page >= static_cast<int>(list.size())) return {};
  return list[page];
}

}  // namespace

void Sequence::Read(const DescDocument& block) {
  block.GetString("Name", Name);
  PageTextures = FindTextures(block, "Pages", PageStem);
  std::vector<std::string> scenes;
  block.GetStringList("Scenes", scenes);
  SceneLayouts.clear();
  for (const std::string& scene : scenes) SceneLayouts.push_back(LayoutStem + scene);
  AvatarTextures = FindTextures(block, "Avatars", AvatarStem);
  // The number of pages decides how many character lists are read; a list numbered beyond the last
  // page is ignored.
  Characters.assign(PageTextures.size(), {});
  for (std::size_t page = 0; page < Characters.size(); ++page) {
    // Keys count from 1, so page 0 reads "Characters1".
    block.GetStringList(CharactersKey + std::to_string(page + 1), Characters[page]);
  }
}

std::string Sequence::SceneName(int page) const { return EntryOf(SceneLayouts, page); }

std::vector<std::string> Sequence::GetCharacters(int page) const { return EntryOf(Characters, page); }

Texture* Sequence::PageTexture(int page) const { return EntryOf(PageTextures, page); }

Texture* Sequence::AvatarTexture(int page) const { return EntryOf(AvatarTextures, page); }
