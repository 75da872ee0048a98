/*
 * Turns a sprite block into an animation record and a time into a texture rectangle. Read fills
 * the fields and looks up the plain texture, ResolveTexture may later swap in a size variant, and
 * FrameUV works from the grid and period alone.
 */
#include "engine/graphics/Sprite.h"

#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescValueParsers.h"
#include "engine/graphics/TextureManager.h"

namespace {

constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
constexpr float ByteScale = 255.0f;

float ColorByte(std::uint32_t packed, int shift) {
  return static_cast<float>((packed >> shift) & 0xFF) / ByteScale;
}

}  // namespace

void Sprite::Read(const DescDocument& block) {
  block.GetString("Name", Name);
  block.GetString("Texture", TextureName);
  block.GetInt("SizeX", SizeX);
  block.GetInt("SizeY", SizeY);
  block.GetInt("Time", Time);
  std::uint32_t packed = OpaqueWhite;
  std::string colorText;
  if (block.GetString("Color", colorText)) ParseColor(colorText, packed);
  // Alpha sits in the top byte, then red, green, blue: 0x80FF0000 is full red at 128/255 alpha.
  // Without a colour text the sprite is opaque white.
  SpriteColor = {ColorByte(packed, 16), ColorByte(packed, 8), ColorByte(packed, 0), ColorByte(packed, 24)};
  SpriteTexture = TextureManagerInstance.FindTexture(TextureName);
}

void Sprite::ResolveTexture(const std::string& suffix) {
  SpriteTexture = TextureManagerInstance.FindTexture(TextureName);
  if (Texture* variant = TextureManagerInstance.FindTextureWithSuffix(TextureName, suffix)) SpriteTexture = variant;
}

void Sprite::FrameUV(int timeMs, Rect& out) const {
  if (!SpriteTexture) return;
  // A sprite file with a zero or negative grid or period shows its first frame for ever.
  int columns = SizeX > 0 ? SizeX : 1;
  int rows = SizeY > 0 ? SizeY : 1;
  long long frame = 0;
  if (Time > 0) {
    long long period = Time;
    // The second modulo brings negative times into the period: -100 with period 500 gives 400.
    long long into = ((timeMs % period) + period) % period;
    // into x frames / period, split so that a file's grid and period never multiply past 64 bits.
    long long frames = static_cast<long long>(columns) * rows;
    // For a 4 by 2 grid over 500 ms, 130 ms gives 130 x 8 / 500 = 2, the third frame of the top
    // row. As into stays below the period, the frame stays below columns x rows.
    frame = into * (frames / period) + into * (frames % period) / period;
  }
  int column = static_cast<int>(frame % columns);
  int row = static_cast<int>(frame / columns);
  float width = 1.0f / static_cast<float>(columns);
  float height = 1.0f / static_cast<float>(rows);
  out = {static_cast<float>(column) * width, static_cast<float>(row) * height,
         static_cast<float>(column) * width + width, static_cast<float>(row) * height + height};
}
