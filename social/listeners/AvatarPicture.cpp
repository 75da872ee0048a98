#include "social/listeners/AvatarPicture.h"

#include "engine/EngineServices.h"
#include "engine/platform/DebugLog.h"
#include "social/players/Player.h"

namespace {

constexpr std::uint8_t JpegStart[] = {0xFF, 0xD8};

bool IsJpeg(const std::uint8_t* bytes, std::size_t count) {
  return bytes && count >= sizeof(JpegStart) && bytes[0] == JpegStart[0] && bytes[1] == JpegStart[1];
}

}  // namespace

bool SaveAvatarPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count) {
  if (!IsJpeg(bytes, count)) return false;
  // The id names a file: an id of other characters could leave the per-user folder.
  if (!IsValidPlayerId(playerId)) {
    DebugLog("AvatarPicture: a picture of a player without a valid id is ignored\n");
    return false;
  }
  if (count > MaxAvatarPictureBytes) {
    DebugLog("AvatarPicture: a picture of %zu bytes is too large to keep\n", count);
    return false;
  }
  std::string fileName = AvatarFileName(playerId);
  if (!FileSystemInstance.UserRoot.WriteFile(fileName, bytes, count)) return false;
  // A picture shown before the new one arrived is loaded again at its next use.
  TextureManagerInstance.DeleteTextureIfUploaded(TextureManagerInstance.GetOrCreateTexture(fileName));
  return true;
}
