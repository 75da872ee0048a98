/*
 * Checks what the startup, per-frame and shutdown steps call, and in what order, through one log
 * shared by the fakes. Startup has three separate steps: social clients with notifications, the
 * login service, and the store. Per frame there are calls for the store host, the ad providers and
 * the ad timers. The globals a step reads are set before it runs, and the last test runs the steps
 * with nothing attached.
 */
#include "social/services/SocialStartup.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/GameServices.h"
#include "tests/social/support/FakeServices.h"

namespace {

TEST(SocialStartup, TheSocialStepStartsTheClientsAndEnabledNotifications) {
  struct Case {
    const char* Label;
    bool Session;
    bool NotificationsEnabled;
    CallLog Expected;
  };
  // Facebook is finished, login included, before VKontakte begins, and notifications come last. A
  // login follows its init only when that client has a stored session.
  const Case cases[] = {
      {"fresh", false, false, {"fb init game", "vk init game"}},
      {"stored logins", true, false, {"fb init game", "fb login", "vk init game", "vk login"}},
      {"notifications enabled", false, true, {"fb init game", "vk init game", "notifications init game"}},
  };
  for (const Case& c : cases) {
    AttachedServices services;
    services.Facebook->Session = services.VKontakte->Session = c.Session;
    GameNotificationsInstance.Enabled = c.NotificationsEnabled;
    StartSocialServices();
    EXPECT_EQ(services.Log, c.Expected) << c.Label;
  }
}

TEST(SocialStartup, TheLoginServiceIsToldTheSetting) {
  // A false setting is reported too, as 0, rather than leaving out the call.
  for (bool logIn : {true, false}) {
    AttachedServices services;
    Settings.GPGLoginAtStart = logIn;
    StartLoginService();
    EXPECT_EQ(services.Log, (CallLog{logIn ? "login start 1" : "login start 0"}));
  }
}

TEST(SocialStartup, TheStoreStepReadiesTheCatalogueThenRefreshes) {
  AttachedServices services;
  // gold_small is in slot 0, whose shop amount is 50. The product gets that amount as its price,
  // so the amounts must be filled before the list is built.
  ShopCatalogueInstance.ListedProductIds = {"gold_small", "", "", ""};
  StartStoreServices();
  UpdateStoreHost();
  EXPECT_EQ(services.Log, (CallLog{"store catalogue ready", "store request", "store update"}));
  ASSERT_EQ(StoreProducts.CoinProducts.size(), 1u);
  EXPECT_EQ(StoreProducts.CoinProducts[0].Price, u"50") << "the amounts were set first";
}

TEST(SocialStartup, EachFrameUpdatesTheAdProvidersThenTheAdTimers) {
  CallLog log;
  GameAdHostInstance.Providers.push_back(std::make_unique<FakeAdProvider>(log, "a", false, false));
  GameAdHostInstance.Providers.push_back(std::make_unique<FakeAdProvider>(log, "b", true, true));
  FakeClock clock;
  clock.Set(2208988800);
  GameClock = &clock;
  // The frame time is a global that UpdateAdProviders passes on; the timers take their time from
  // GameClock instead and write nothing to the log.
  FrameDeltaMs = 16;
  UpdateAdProviders();
  UpdateAdTimers();
  EXPECT_EQ(log, (CallLog{"a update 16", "b update 16"}));
  EXPECT_EQ(GameAdHostInstance.VideoTimer.Now.Seconds, 2208988800);
  EXPECT_EQ(GameAdHostInstance.InterstitialTimer.Now.Seconds, 2208988800);
}

TEST(SocialStartup, ShutdownReleasesNotificationsThenFacebookThenTheStore) {
  AttachedServices services;
  ShutdownSocialServices();
  EXPECT_EQ(services.Log, (CallLog{"notifications release", "fb shutdown", "store shutdown"}));
}

TEST(SocialStartup, WithNothingAttachedEveryStepOnlyDoesItsOwnPart) {
  StartSocialServices();
  StartLoginService();
  StartStoreServices();
  UpdateStoreHost();
  GameAdHostInstance.UpdateProviders(16.0f);
  GameAdHostInstance.ShowInterstitial();
  GameAdHostInstance.ShowRewardedVideo();
  ShutdownSocialServices();
  // The amounts are filled in even without a store host, while both product lists stay empty
  // because the catalogue lists no ids.
  EXPECT_EQ(ShopCatalogueInstance.ShopAmounts[0], 50);
  EXPECT_EQ(ShopCatalogueInstance.ShopAmounts[11], 104000);
  EXPECT_TRUE(StoreProducts.CoinProducts.empty());
  EXPECT_TRUE(StoreProducts.OfferProducts.empty());
  EXPECT_FALSE(GameNotificationsInstance.Enabled);
}

}  // namespace
