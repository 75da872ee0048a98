/*
 * Copies an atlas region's image name and pixel rectangle out of one descriptor block.
 */
#include "engine/graphics/AtlasRegion.h"

#include "engine/files/DescDocument.h"

void AtlasRegion::Read(const DescDocument& block) {
  block.GetString("Texture", TextureName);
  block.GetInt("OffsetX", OffsetX);
  block.GetInt("OffsetY", OffsetY);
  block.GetInt("Width", Width);
  block.GetInt("Height", Height);
}
