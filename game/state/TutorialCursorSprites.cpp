/*
 * Finds the tutorial's pointer sprites in the sprite registry by name, on each call anew, so no
 * sprite pointer is kept here. Unloading goes through the same lookups and frees the texture
 * uploads.
 */
#include "game/state/TutorialCursorSprites.h"

#include <array>
#include <string>

#include "engine/EngineServices.h"

namespace {

const std::string CursorSuffix = "_cursor";
const std::string CellPointerName = "tutorial";
const std::array<std::string, 2> ButtonPointerNames = {"tutorial_button1", "tutorial_button2"};

Sprite* FindCursor(const std::string& pointerName) {
  // The name "tutorial_button1" is looked up as "tutorial_button1_cursor".
  return SpriteRegistryInstance.FindSprite(pointerName + CursorSuffix);
}

void DeleteUpload(const Sprite* sprite) {
  // The lookup can give null, and there is no texture to free then.
  if (sprite) TextureManagerInstance.DeleteTextureIfUploaded(sprite->SpriteTexture);
}

}  // namespace

Sprite* TutorialCursorSprite() { return FindCursor(CellPointerName); }

Sprite* TutorialButtonCursorSprite(int i) {
  if (i < 0 || i >= static_cast<int>(ButtonPointerNames.size())) return nullptr;
  return FindCursor(ButtonPointerNames[i]);
}

void UnloadTutorialCursorTextures() {
  DeleteUpload(TutorialCursorSprite());
  for (int i = 0; i < static_cast<int>(ButtonPointerNames.size()); ++i) DeleteUpload(TutorialButtonCursorSprite(i));
}
