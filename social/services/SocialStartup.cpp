/*
 * Runs the social library's start-up, frame and shutdown steps over shared service instances. Each
 * optional service is tested for null at every use, so the steps work with any mix of them
 * attached. Nothing here creates or deletes a service.
 */
#include "social/services/SocialStartup.h"

#include "engine/EngineServices.h"
#include "game/GameServices.h"
#include "social/SocialServices.h"
#include "social/services/SocialClients.h"
#include "social/services/StoreProductLists.h"
#include "social/shop/ShopCatalogue.h"

namespace {

void StartNotificationService() {
  NotificationService* service = GameNotificationsInstance.Service.get();
  // An attached service is left without Init while Enabled is false, so the flag has to be set
  // before this step runs.
  if (GameNotificationsInstance.Enabled && service) service->Init(&GameNotificationsInstance);
}

}  // namespace

void StartSocialServices() {
  StartFacebookSession();
  StartVKontakteSession();
  StartNotificationService();
}

void StartLoginService() {
  if (LoginServiceInstance) LoginServiceInstance->Start(Settings.GPGLoginAtStart);
}

void StartStoreServices() {
  // The catalogue is reset before the store hears that it is ready. The product lists are rebuilt
  // last, with or without a store.
  ResetShopCatalogue();
  if (StoreHostInstance) StoreHostInstance->OnCatalogueReady();
  RefreshStoreProducts();
}

void UpdateStoreHost() {
  if (StoreHostInstance) StoreHostInstance->Update();
}

void UpdateAdProviders() { GameAdHostInstance.UpdateProviders(FrameDeltaMs); }

void UpdateAdTimers() { GameAdHostInstance.UpdateTimers(); }

void ShutdownSocialServices() {
  // A missing service skips only its own step; the later ones still run.
  if (GameNotificationsInstance.Service) GameNotificationsInstance.Service->Release();
  if (GameFacebookInstance.Client) GameFacebookInstance.Client->Shutdown();
  if (StoreHostInstance) StoreHostInstance->Shutdown();
}
