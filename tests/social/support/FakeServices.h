/*
 * Turns calls to the outside services into lines of text that a test compares with the list it
 * expects. The fakes hold the log by reference, so it has to outlive their use. They never call a
 * listener back, so a test that needs an answer has to deliver it itself. Questions such as
 * IsLoggedIn are answered from plain flags and leave no line. AttachedNotifications sets up the
 * notification service with a clock of its own, while AttachedServices attaches a whole set of
 * fakes to one log.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/EngineServices.h"
#include "engine/platform/headless/FakeClock.h"
#include "engine/text/StringUtilities.h"
#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"

// Stand-ins for the outside services. Each writes one line per call into a log it shares with the
// others, so a test can check the order of calls across services. The globals own them once
// attached; the test keeps the raw pointer to set answers.
using CallLog = std::vector<std::string>;

class FakeFacebookClient : public FacebookClient {
 public:
  explicit FakeFacebookClient(CallLog& log) : Log(log) {}

  // The listener is only compared by address and not kept; the word "game" in the line shows that
  // the game's own object was passed.
  void Init(Facebook* listener) override { Log.push_back(listener == &GameFacebookInstance ? "fb init game" : "fb init"); }
  void Shutdown() override { Log.push_back("fb shutdown"); }
  void Login() override { Log.push_back("fb login"); }
  void Logout() override { Log.push_back("fb logout"); }
  bool IsLoggedIn() override { return LoggedIn; }
  bool HasSession() override { return Session; }
  void RequestProfile() override { Log.push_back("fb profile"); }
  void RequestFriends() override { Log.push_back("fb friends"); }
  void RequestAppRequests() override { Log.push_back("fb app requests"); }
  void RequestPicture(const std::string& playerId, int size) override {
    Log.push_back("fb picture " + playerId + " " + std::to_string(size));
  }
  void PostStory(const std::string& userId, const std::string& path) override {
    Log.push_back("fb story " + userId + " " + path);
  }
  // The ids stand in brackets so that an empty list still shows, as "[]". Title and message are
  // turned into UTF-8 to fit the log.
  void SendRequest(const std::string& playerIds, const std::u16string& title, const std::u16string& message,
                   const std::string& kindName) override {
    Log.push_back("fb request [" + playerIds + "] " + WideToUtf8(title) + " / " + WideToUtf8(message) + " " +
                  kindName);
  }
  void DeleteRequest(const GameRequest& request) override { Log.push_back("fb delete " + request.Id); }
  void InviteFriends() override { Log.push_back("fb invite"); }

  // Login and Logout only log and leave both flags alone, so a test sets them itself to play a
  // player who is logged in or has a session.
  bool LoggedIn = false;
  bool Session = false;

 private:
  CallLog& Log;
};

class FakeVKontakteClient : public VKontakteClient {
 public:
  explicit FakeVKontakteClient(CallLog& log) : Log(log) {}

  // As with the Facebook fake, the line tells whether the game's own listener was passed.
  void Init(VKontakte* listener) override {
    Log.push_back(listener == &GameVKontakteInstance ? "vk init game" : "vk init");
  }
  void Login() override { Log.push_back("vk login"); }
  void Logout() override { Log.push_back("vk logout"); }
  bool IsLoggedIn() override { return LoggedIn; }
  bool HasSession() override { return Session; }
  void RequestProfile() override { Log.push_back("vk profile"); }
  void RequestFriends() override { Log.push_back("vk friends"); }
  void RequestAppUsers() override { Log.push_back("vk app users"); }
  void Forward(int value) override { Log.push_back("vk forward " + std::to_string(value)); }
  void RequestPicture(const std::string& playerId, const std::string& pictureAddress, int size) override {
    Log.push_back("vk picture " + playerId + " " + pictureAddress + " " + std::to_string(size));
  }
  void SendToUser(const std::string& userNumber) override { Log.push_back("vk send " + userNumber); }
  void JoinGroup(const std::string& text) override { Log.push_back("vk join [" + text + "]"); }

  // Set by the test; logging in or out does not change them.
  bool LoggedIn = false;
  bool Session = false;

 private:
  CallLog& Log;
};

class FakeNotificationService : public NotificationService {
 public:
  explicit FakeNotificationService(CallLog& log) : Log(log) {}

  void Init(Notifications* listener) override {
    Log.push_back(listener == &GameNotificationsInstance ? "notifications init game" : "notifications init");
  }
  void Release() override { Log.push_back("notifications release"); }
  // Extra text is bracketed so that an empty one can be seen. AttachedNotifications::Scheduled
  // builds the same line, so a change of format has to be made in both.
  void Schedule(const std::string& kindName, const std::string& text, const std::string& actionText,
                const std::string& extraText, int badge, std::int64_t fireTime) override {
    Log.push_back("notifications schedule " + kindName + " " + text + " " + actionText + " [" + extraText + "] " +
                  std::to_string(badge) + " " + std::to_string(fireTime));
  }
  void Cancel(const std::string& kindName) override { Log.push_back("notifications cancel " + kindName); }
  // The callback is dropped, so the caller never hears of any scheduled notification.
  void QueryScheduled(ScheduledNotificationCallback) override { Log.push_back("notifications query"); }

 private:
  CallLog& Log;
};

class FakeStoreHost : public StoreHost {
 public:
  explicit FakeStoreHost(CallLog& log) : Log(log) {}

  void OnCatalogueReady() override { Log.push_back("store catalogue ready"); }
  void Shutdown() override { Log.push_back("store shutdown"); }
  // Writes a line per call, so a test whose code updates the store in each frame finds one for
  // every frame run.
  void Update() override { Log.push_back("store update"); }
  void RequestProducts(const std::vector<std::string>& productIds) override {
    // Ids keep the order they were given in. An empty id still adds its space, which makes it show
    // in a comparison.
    std::string line = "store request";
    for (const std::string& id : productIds) line += " " + id;
    Log.push_back(line);
  }
  // Logs the id alone and reports neither success nor failure, so nothing is credited by this
  // call.
  void Purchase(const StoreProduct& product) override { Log.push_back("store purchase " + product.Id); }

 private:
  CallLog& Log;
};

class FakeLoginService : public LoginService {
 public:
  explicit FakeLoginService(CallLog& log) : Log(log) {}

  // The flag is written as 1 or 0, so a test can tell a start that should log in from one that
  // should not.
  void Start(bool logInAtStart) override { Log.push_back(logInAtStart ? "login start 1" : "login start 0"); }

 private:
  CallLog& Log;
};

class FakeRequestServerClient : public RequestServerClient {
 public:
  explicit FakeRequestServerClient(CallLog& log) : Log(log) {}

  // The whole address goes into the line, parameters included, and no reply follows.
  void Send(const std::string& url) override { Log.push_back("server " + url); }

 private:
  CallLog& Log;
};

// A network layer that reports the network usable; attach it to NetworkLayerInstance.
class AvailableNetwork : public NetworkLayer {
 public:
  bool IsAvailable() override { return true; }
};

// An ad provider with its two ready flags; its lines carry its name.
class FakeAdProvider : public AdProvider {
 public:
  // The ready flags belong to the base class, so they are set in the body; an initializer list can
  // only name the class's own members. Showing an ad does not clear them.
  FakeAdProvider(CallLog& log, std::string name, bool videoReady, bool interstitialReady) : Log(log), Name(std::move(name)) {
    VideoReady = videoReady;
    InterstitialReady = interstitialReady;
  }

  void Update(float frameDeltaMs) override {
    // The fraction is cut off, so a frame of 16.7 ms is logged as 16.
    Log.push_back(Name + " update " + std::to_string(static_cast<int>(frameDeltaMs)));
  }
  void PassValue(int value) override { Log.push_back(Name + " value " + std::to_string(value)); }
  void ShowVideo() override { Log.push_back(Name + " video"); }
  void ShowInterstitial() override { Log.push_back(Name + " interstitial"); }

 private:
  CallLog& Log;
  std::string Name;
};

// A notification service attached to the game's scheduler, which the game reaches through its
// hooks, with notifications switched on and the clock standing still until the test moves it.
// The texts are not localized, so each reads as its key.
struct AttachedNotifications {
  // The former clock is kept before GameClock is replaced, so that the destructor can put it back.
  explicit AttachedNotifications(std::int64_t now) : OwnClock(GameClock) {
    Clock.Set(now);
    GameClock = &Clock;
    InstallSocialHooks();
    GameNotificationsInstance.Service.reset(new FakeNotificationService(Log));
    GameNotificationsInstance.Enabled = true;
  }

  // What the service logs for a notification of the kind due delaySeconds from the clock's now.
  std::string Scheduled(const std::string& kind, std::int64_t delaySeconds) {
    // The due time is worked out from the clock at the moment of this call: with the clock at
    // 1000, a delay of 60 ends the line in 1060. Call it before moving the clock past the moment
    // of scheduling.
    return "notifications schedule " + kind + " notification_" + kind + " notification_action [] 0 " +
           std::to_string(Clock.Now().Seconds + delaySeconds);
  }

  // GameClock would otherwise go on pointing at the Clock member, which ends with this object.
  ~AttachedNotifications() { GameClock = OwnClock; }
  // GameClock and the service point at this object's own members, and a copy would put the clock
  // back a second time.
  AttachedNotifications(const AttachedNotifications&) = delete;
  AttachedNotifications& operator=(const AttachedNotifications&) = delete;

  FakeClock Clock;
  CallLog Log;

 private:
  ::Clock* OwnClock;
};

// Every outside service attached to the game's globals, all writing into one log.
struct AttachedServices {
  // Each assignment keeps the raw pointer while reset hands ownership to the global. Unlike
  // AttachedNotifications, this neither switches notifications on nor replaces the clock, and it
  // attaches no network layer or ad provider.
  AttachedServices() {
    GameFacebookInstance.Client.reset(Facebook = new FakeFacebookClient(Log));
    GameVKontakteInstance.Client.reset(VKontakte = new FakeVKontakteClient(Log));
    GameNotificationsInstance.Service.reset(Notifications = new FakeNotificationService(Log));
    StoreHostInstance.reset(Store = new FakeStoreHost(Log));
    LoginServiceInstance.reset(Login = new FakeLoginService(Log));
    RequestServerClientInstance.reset(RequestServer = new FakeRequestServerClient(Log));
  }

  CallLog Log;
  // These pointers own nothing and are valid only while the matching global still holds its fake.
  FakeFacebookClient* Facebook;
  FakeVKontakteClient* VKontakte;
  FakeNotificationService* Notifications;
  FakeStoreHost* Store;
  FakeLoginService* Login;
  FakeRequestServerClient* RequestServer;
};
