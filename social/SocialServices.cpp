/*
 * Defines the social globals, connects the library to the game's hook pointers and can put the
 * globals back for a fresh start. Within this file they are constructed from top to bottom and
 * destroyed in the opposite order. The hook objects live as long as the program, so the raw
 * pointers handed out never need deleting. Services held by unique_ptr start out null.
 */
#include "social/SocialServices.h"

#include "game/GameServices.h"
#include "social/SocialSettingsBlocks.h"
#include "social/listeners/GameAdHostHooks.h"
#include "social/listeners/GameNotificationsHooks.h"
#include "social/players/PlayerRegistryHooks.h"
#include "social/services/WindowWarningBox.h"
#include "social/shop/OffersHooks.h"

namespace {
WindowWarningBox TheWindowWarningBox;
}  // namespace

// Points at the box defined just above and doesn't own it; whoever installs another box must keep
// that one alive.
WarningBox* SocialWarningBox = &TheWindowWarningBox;
std::unique_ptr<NetworkLayer> NetworkLayerInstance;

std::unique_ptr<StoreHost> StoreHostInstance;
StoreProductLists StoreProducts;
ShopCatalogue ShopCatalogueInstance;
Offers OffersInstance;

std::unique_ptr<LoginService> LoginServiceInstance;

GameAdHost GameAdHostInstance;
GameFacebook GameFacebookInstance;
GameVKontakte GameVKontakteInstance;
GameNotifications GameNotificationsInstance;

PlayerRegistry PlayerRegistryInstance;

GameRequestStore GameRequestStoreInstance;
RemotePushTimers RemotePushTimersInstance;
std::string RequestServerHost;
std::unique_ptr<RequestServerClient> RequestServerClientInstance;

AddMoneyScene AddMoneySceneInstance;
NotEnoughMoneyScene NotEnoughMoneySceneInstance;
RefillEnergyScene RefillEnergySceneInstance;
MessagesScene MessagesSceneInstance;
OutscoreScene OutscoreSceneInstance;

namespace {
PlayerRegistryHooks ThePlayerRegistryHooks;
SocialSettingsBlocks TheSocialSettingsBlocks;
GameAdHostHooks TheAdPacing;
GameNotificationsHooks TheLocalNotifications;
OffersHooks TheOfferSchedule;
}  // namespace

// Only stores addresses, so a second call changes nothing. Code that goes through these five
// pointers reaches the social library only after this has run.
void InstallSocialHooks() {
  GamePlayers = &ThePlayerRegistryHooks;
  GameSettingsBlocks = &TheSocialSettingsBlocks;
  GameAds = &TheAdPacing;
  GameNotices = &TheLocalNotifications;
  GameOffers = &TheOfferSchedule;
}

// Works roughly from the last defined global to the first. The objects are assigned or cleared in
// place, so their addresses stay valid, and the five hook pointers set by InstallSocialHooks are
// left as they are.
void ResetSocialServices() {
  OutscoreSceneInstance = OutscoreScene();
  MessagesSceneInstance = MessagesScene();
  RefillEnergySceneInstance = RefillEnergyScene();
  NotEnoughMoneySceneInstance = NotEnoughMoneyScene();
  RequestServerClientInstance.reset();
  RequestServerHost.clear();
  RemotePushTimersInstance = RemotePushTimers();
  GameRequestStoreInstance = GameRequestStore();
  AddMoneySceneInstance = AddMoneyScene();
  PlayerRegistryInstance.ClearPlayers();
  PlayerRegistryInstance.SavingRefused = false;
  // Here and for the two clients below, reset deletes the attached service while the listener
  // object itself stays.
  GameNotificationsInstance.Service.reset();
  GameNotificationsInstance.Enabled = false;
  GameVKontakteInstance.Client.reset();
  GameFacebookInstance.Client.reset();
  GameAdHostInstance = GameAdHost();
  LoginServiceInstance.reset();
  OffersInstance = Offers();
  ShopCatalogueInstance = ShopCatalogue();
  StoreProducts = StoreProductLists();
  StoreHostInstance.reset();
  NetworkLayerInstance.reset();
  // Drops a box installed from outside without deleting it.
  SocialWarningBox = &TheWindowWarningBox;
}
