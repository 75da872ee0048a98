#include "social/SocialServices.h"

#include "game/GameServices.h"
#include "social/players/PlayerRegistryHooks.h"
#include "social/services/WindowWarningBox.h"

namespace {
WindowWarningBox TheWindowWarningBox;
}  // namespace

WarningBox* SocialWarningBox = &TheWindowWarningBox;

std::unique_ptr<StoreHost> StoreHostInstance;
StoreProductLists StoreProducts;
ShopCatalogue ShopCatalogueInstance;

std::unique_ptr<LoginService> LoginServiceInstance;

AdHost GameAdHostInstance;
Facebook GameFacebookInstance;
VKontakte GameVKontakteInstance;
Notifications GameNotificationsInstance;

PlayerRegistry PlayerRegistryInstance;

namespace {
PlayerRegistryHooks ThePlayerRegistryHooks;
}  // namespace

void InstallSocialHooks() { GamePlayers = &ThePlayerRegistryHooks; }

void ResetSocialServices() {
  PlayerRegistryInstance.ClearPlayers();
  PlayerRegistryInstance.SavingRefused = false;
  GameNotificationsInstance.Service.reset();
  GameNotificationsInstance.Enabled = false;
  GameVKontakteInstance.Client.reset();
  GameFacebookInstance.Client.reset();
  GameAdHostInstance.Providers.clear();
  LoginServiceInstance.reset();
  ShopCatalogueInstance = ShopCatalogue();
  StoreProducts = StoreProductLists();
  StoreHostInstance.reset();
  SocialWarningBox = &TheWindowWarningBox;
}
