#pragma once

// The social library's global state and services, all defined in SocialServices.cpp in dependency
// order. None does work in its constructor that needs another. Every outside service (ad
// networks, Facebook, VKontakte, notifications, the store, the login service) hangs on a pointer
// that nothing in the game sets: while it is null every call to it is skipped.

#include <memory>

#include "social/players/PlayerRegistry.h"
#include "social/services/AdHost.h"
#include "social/services/Facebook.h"
#include "social/services/LoginService.h"
#include "social/services/Notifications.h"
#include "social/services/StoreHost.h"
#include "social/services/StoreProductLists.h"
#include "social/services/VKontakte.h"
#include "social/services/WarningBox.h"
#include "social/shop/ShopCatalogue.h"

// Where warning boxes go: the window's box unless a test installs another; never null.
extern WarningBox* SocialWarningBox;

// The store, its products as the shop lists them, and the products the game carries.
extern std::unique_ptr<StoreHost> StoreHostInstance;
extern StoreProductLists StoreProducts;
extern ShopCatalogue ShopCatalogueInstance;

extern std::unique_ptr<LoginService> LoginServiceInstance;

// The game's listeners, each owning its outside service (none attached).
extern AdHost GameAdHostInstance;
extern Facebook GameFacebookInstance;
extern VKontakte GameVKontakteInstance;
extern Notifications GameNotificationsInstance;

// The user and the friends.
extern PlayerRegistry PlayerRegistryInstance;

// Points game state's seams at this library's implementations: the players. Called once at
// start-up, before the players are loaded.
void InstallSocialHooks();

// Returns every social global to its just-constructed state, later ones first; outside services a
// test attached are deleted.
void ResetSocialServices();
