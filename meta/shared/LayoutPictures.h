#pragma once

#include <vector>

class BaseScene;
class Texture;

// The textures of the scene's layout controls that it uploads as it loads its layout, each once.
std::vector<Texture*> LayoutPictures(BaseScene& scene);
