#pragma once

#include <string>
#include <vector>

#include "engine/files/DescDocument.h"

// The sprite names an obstacles file asks for, every type's "Sprites" steps and its "Sprite".
inline std::vector<std::string> ObstacleSpriteNames(const std::string& text) {
  std::vector<std::string> names;
  for (const TextPair& block : DescDocument(text).Blocks) {
    DescDocument body(block.Second);
    std::vector<std::string> steps;
    body.GetStringList("Sprites", steps);
    std::string sprite;
    if (body.GetString("Sprite", sprite)) steps.push_back(sprite);
    names.insert(names.end(), steps.begin(), steps.end());
  }
  return names;
}
