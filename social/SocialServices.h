#pragma once

// The social library's global state and services, all defined in SocialServices.cpp in dependency
// order. None does work in its constructor that needs another. Every outside service (ad
// networks, Facebook, VKontakte, notifications, the store, the login service) hangs on a pointer
// that nothing in the game sets: while it is null every call to it is skipped.

#include <memory>
#include <string>

#include "social/dialogs/NotEnoughMoneyScene.h"
#include "social/dialogs/RefillEnergyScene.h"
#include "social/listeners/GameAdHost.h"
#include "social/listeners/GameFacebook.h"
#include "social/listeners/GameNotifications.h"
#include "social/listeners/GameVKontakte.h"
#include "social/messages/MessagesScene.h"
#include "social/messages/OutscoreScene.h"
#include "social/players/PlayerRegistry.h"
#include "social/requests/GameRequestStore.h"
#include "social/requests/RemotePushTimers.h"
#include "social/services/LoginService.h"
#include "social/services/NetworkLayer.h"
#include "social/services/Notifications.h"
#include "social/services/RequestServerClient.h"
#include "social/services/StoreHost.h"
#include "social/services/StoreProductLists.h"
#include "social/services/WarningBox.h"
#include "social/shop/AddMoneyScene.h"
#include "social/shop/Offers.h"
#include "social/shop/ShopCatalogue.h"

// Where warning boxes go: the window's box unless a test installs another; never null.
extern WarningBox* SocialWarningBox;
// The network layer the network check asks; none in this game.
extern std::unique_ptr<NetworkLayer> NetworkLayerInstance;

// The store, its products as the shop lists them, and the products the game carries.
extern std::unique_ptr<StoreHost> StoreHostInstance;
extern StoreProductLists StoreProducts;
extern ShopCatalogue ShopCatalogueInstance;
// The offer table and its schedule.
extern Offers OffersInstance;

extern std::unique_ptr<LoginService> LoginServiceInstance;

// The game's listeners, each owning its outside service (none attached).
extern GameAdHost GameAdHostInstance;
extern GameFacebook GameFacebookInstance;
extern GameVKontakte GameVKontakteInstance;
extern GameNotifications GameNotificationsInstance;

// The user and the friends.
extern PlayerRegistry PlayerRegistryInstance;

// The requests between friends, and the friends lately told they were outscored.
extern GameRequestStore GameRequestStoreInstance;
extern RemotePushTimers RemotePushTimersInstance;
// The request server: its host (none in this game) and the client that delivers its URLs (none
// attached).
extern std::string RequestServerHost;
extern std::unique_ptr<RequestServerClient> RequestServerClientInstance;

// The shop.
extern AddMoneyScene AddMoneySceneInstance;
// The dialogs about missing gold and energy.
extern NotEnoughMoneyScene NotEnoughMoneySceneInstance;
extern RefillEnergyScene RefillEnergySceneInstance;
// The requests screen and the ranking after a level; nothing in the game opens either.
extern MessagesScene MessagesSceneInstance;
extern OutscoreScene OutscoreSceneInstance;

// Points the seams of game state and the menus at this library's implementations: the players, the
// settings blocks of the ad and remote-push timers and of the offers, the ad pacing, the local
// notifications and the offers' schedule. Called once at start-up, before the settings and the
// players are loaded.
void InstallSocialHooks();

// Returns every social global to its just-constructed state, later ones first; outside services a
// test attached are deleted.
void ResetSocialServices();
