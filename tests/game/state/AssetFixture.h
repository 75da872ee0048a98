#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/graphics/recording/RecordingRenderer.h"
#include "game/GameServices.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/ImageEncoders.h"
#include "tests/support/MountedFolders.h"
#include "tests/support/ResetAllGlobals.h"

// A small data folder of images for the game's asset tables, drawn on the recording renderer.
class AssetFixture : public testing::Test {
 protected:
  // A plain image file of the data folder.
  void AddImage(const std::string& name, int width = 8, int height = 8) {
    std::vector<std::uint8_t> png = EncodePng(width, height, 4, SolidPixels(width, height, {200, 100, 50, 255}));
    Folders.Data.WriteFile(name, std::string(png.begin(), png.end()));
  }

  // Mounts the folders and registers every image; the renderer's log starts here.
  RecordingRenderer& Start() { return StartRecordingTextures(Folders); }

  // A sprite as a sprite file's block body gives it ("Name=...\nTexture=...").
  static Sprite* AddSprite(const std::string& body) {
    return SpriteRegistryInstance.RegisterSprite(DescDocument(body));
  }

  static Texture* TextureNamed(const std::string& name) { return TextureManagerInstance.FindTextureExact(name); }
  static bool IsUploaded(const std::string& textureName) {
    Texture* texture = TextureNamed(textureName);
    return texture && texture->BoundRendererId() != Texture::NotUploaded;
  }
  static std::string NameOf(const Texture* texture) { return texture ? texture->Name : "(none)"; }

  MountedFolders Folders;
};
