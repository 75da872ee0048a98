/*
 * Collects a scene's layout textures in control order, leaving out those the scene does not want;
 * the linear search drops repeats.
 */
#include "meta/shared/LayoutPictures.h"

#include <algorithm>

#include "engine/gui/BaseScene.h"

std::vector<Texture*> LayoutPictures(BaseScene& scene) {
  std::vector<Texture*> pictures;
  for (GUIControl& control : scene.Controls) {
    if (!control.Texture || !scene.WantsTexture(control)) continue;
    if (std::find(pictures.begin(), pictures.end(), control.Texture) == pictures.end()) {
      pictures.push_back(control.Texture);
    }
  }
  return pictures;
}
