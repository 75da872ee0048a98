#pragma once

#include <string>
#include <vector>

class DescDocument;
class Texture;

// One comic ("<Sequence>" of "comics.desc"): its pages, each a full-screen picture with a layout
// placing the characters on it, the speaker's avatar and the names of the characters shown. A
// texture that is not found is a null entry; textures upload when first drawn.
struct Sequence {
  std::string Name;
  // "comics" + each entry of "Pages" + ".png".
  std::vector<Texture*> PageTextures;
  // "comics" + each entry of "Scenes": the layout of the page's characters.
  std::vector<std::string> SceneLayouts;
  // "ava" + each entry of "Avatars" + ".png".
  std::vector<Texture*> AvatarTextures;
  // By page: the list "Characters" + the page's number from 1.
  std::vector<std::vector<std::string>> Characters;

  void Read(const DescDocument& block);
  // The page's entry; empty (or null) for a page out of range.
  std::string SceneName(int page) const;
  std::vector<std::string> GetCharacters(int page) const;
  Texture* PageTexture(int page) const;
  Texture* AvatarTexture(int page) const;
  int PageCount() const { return static_cast<int>(PageTextures.size()); }
};
