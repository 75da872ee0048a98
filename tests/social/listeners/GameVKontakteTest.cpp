/*
 * Feeds VKontakte replies to GameVKontakteInstance and checks the registry, the outgoing calls and
 * the analytics. Ids arrive as numbers and are kept with a "vk" prefix. Players arrive in two
 * stages: OnFriends files them as other players and asks for the app users, then OnAppUsers turns
 * those who have the game into friends and asks the request server for the user's requests. That
 * server call carries the id of the current user, so the profile has to come first for it to name
 * the real one.
 */
#include "social/listeners/GameVKontakte.h"

#include <gtest/gtest.h>

#include "meta/MetaServices.h"
#include "tests/social/support/RecordingWarningBox.h"
#include "tests/social/support/SocialGameTest.h"

namespace {

// 2040-07-01 12:00 UTC: in every time zone a day of 2040.
constexpr std::int64_t MidYear2040 = 2224670400;

class GameVKontakteTest : public SocialGameTest {
 protected:
  // The clock is set first, because ages are counted from the current year. Clearing the events
  // drops the "init" entry, so the expected lists below hold just what the test itself causes.
  GameVKontakteTest() {
    clock.Set(MidYear2040);
    InitAnalytics();
    analytics.Events.clear();
  }
};

const char* const Profile =
    R"([{"id": 42, "first_name": "Olga", "last_name": "Petrova", "photo_200": "http://pictures/42.jpg",
         "bdate": "3.11.2001", "sex": 1}])";

TEST_F(GameVKontakteTest, ALoginAsksForTheProfileThenTheFriends) {
  GameVKontakteInstance.OnLoggedIn();
  EXPECT_EQ(services.Log, (CallLog{"vk profile", "vk friends"}));
}

TEST_F(GameVKontakteTest, AProfileAsksForThePictureLogsTheProfileAndLogsIn) {
  GameVKontakteInstance.OnProfile(Profile);
  EXPECT_EQ(services.Log, (CallLog{"vk picture vk42 http://pictures/42.jpg 200"}));
  // The values are the id without its prefix, the age, the sex and a flag for past spending. The
  // age is 2040 - 2001 = 39.
  EXPECT_EQ(analytics.Events, (std::vector<std::string>{"values 56 {42, 39, 1, 0}"}));
  EXPECT_EQ(PlayerRegistryInstance.UserId(), "vk42");
  EXPECT_EQ(PlayerRegistryInstance.GetUserFirstName(), u"Olga");
  EXPECT_EQ(StatisticsInstance.FBConnected, 1);
}

// The age is a plain difference of years: in July 2040 a birthday in November 2001 already counts
// as 39. A date without a year, an empty one or "19xx" gives -1. The last value becomes 1 as soon
// as there is any revenue, as with 499.
TEST_F(GameVKontakteTest, TheProfileEventCarriesAnAgeOnlyForAFourDigitYear) {
  struct Case {
    const char* BirthDate;
    int Sex;
    int LifetimeRevenue;
    const char* Event;
  };
  const Case cases[] = {
      {"3.11.2001", 2, 0, "values 56 {7, 39, 2, 0}"},
      {"3.11", 1, 0, "values 56 {7, -1, 1, 0}"},
      {"", -1, 499, "values 56 {7, -1, -1, 1}"},
      {"1.1.19xx", 1, 0, "values 56 {7, -1, 1, 0}"},
  };
  for (const Case& c : cases) {
    analytics.Events.clear();
    Settings.LifetimeRevenue = c.LifetimeRevenue;
    LogVKontakteProfile("vk7", c.BirthDate, c.Sex);
    EXPECT_EQ(analytics.Events, std::vector<std::string>{c.Event}) << "\"" << c.BirthDate << "\"";
  }
}

// Covers a deactivated account, a text that does not parse, an object in place of the list, and an
// empty list. None may lead to a login, a picture request or an event.
TEST_F(GameVKontakteTest, ADeactivatedOrUnreadableProfileLogsNoOneIn) {
  for (const char* reply : {R"([{"id": 42, "deactivated": "deleted", "first_name": "Olga"}])", "[", "{}", "[]"}) {
    GameVKontakteInstance.OnProfile(reply);
    EXPECT_EQ(PlayerRegistryInstance.UserId(), "OfflinePlayerId") << reply;
  }
  EXPECT_EQ(services.Log, CallLog{});
  EXPECT_EQ(analytics.Events, std::vector<std::string>{});
}

TEST_F(GameVKontakteTest, FriendsUpToTheCountDoNotPlayAndEachIsAskedForAPicture) {
  // The count says 4 but three items follow, so reading has to stop at the items that exist. The
  // banned account is left out, and the one without a photo is still asked for with an empty
  // address, which explains the two spaces in the log.
  GameVKontakteInstance.OnFriends(R"({"count": 4, "items": [
      {"id": 5, "first_name": "Ivan", "photo_200": "http://pictures/5.jpg"},
      {"id": 6, "first_name": "Gone", "deactivated": "banned"},
      {"id": 7, "first_name": "Vera"}]})");
  EXPECT_EQ(OtherPlayerIds(), (std::vector<std::string>{"vk5", "vk7"}));
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"OfflinePlayerId"}));
  EXPECT_EQ(services.Log, (CallLog{"vk picture vk5 http://pictures/5.jpg 200", "vk picture vk7  200", "vk app users"}));
}

// The friends of the first reply stay when the second one is broken off, and the chain still goes
// on to the app users.
TEST_F(GameVKontakteTest, AFriendsReplyThatDoesNotParseStillAsksForTheAppUsers) {
  GameVKontakteInstance.OnFriends(R"({"count": 2, "items": [{"id": 5}, {"id": 7}]})");
  services.Log.clear();
  GameVKontakteInstance.OnFriends(R"({"count": 1, "items": [{"id": 9)");
  EXPECT_EQ(OtherPlayerIds(), (std::vector<std::string>{"vk5", "vk7"}));
  EXPECT_EQ(services.Log, (CallLog{"vk app users"}));
}

TEST_F(GameVKontakteTest, AppUsersPlayAndTheRequestServerIsAskedForTheUsersRequests) {
  GameVKontakteInstance.OnProfile(Profile);
  GameVKontakteInstance.OnFriends(R"({"count": 1, "items": [{"id": 5, "first_name": "Ivan"}]})");
  // Drops the calls made by the profile and the friends, so that the server request stands alone.
  services.Log.clear();
  GameVKontakteInstance.OnAppUsers(R"([5, 8, "9", 1.5])");
  // Just the whole numbers 5 and 8 are taken from the list; the string "9" and 1.5 are passed
  // over. Player 5 changes lists and keeps the name, while 8 was unknown and is registered new.
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"vk42", "vk5", "vk8"}));
  EXPECT_EQ(PlayerRegistryInstance.FindFriend("vk5")->FirstName, u"Ivan") << "the known friend moved over";
  EXPECT_TRUE(OtherPlayerIds().empty());
  EXPECT_EQ(services.Log, (CallLog{"server :456/request/all/vk42"}));
}

// The reply must be a list at its root, so even an object with a fitting list inside adds no one.
// The request server is asked all the same, here for the offline player.
TEST_F(GameVKontakteTest, AnAppUsersReplyOfAnotherShapeAddsNoOne) {
  for (const char* reply : {"null", R"({"items": [5]})", "[5"}) {
    services.Log.clear();
    GameVKontakteInstance.OnAppUsers(reply);
    EXPECT_EQ(FriendIds(), (std::vector<std::string>{"OfflinePlayerId"})) << reply;
    EXPECT_EQ(services.Log, (CallLog{"server :456/request/all/OfflinePlayerId"})) << reply;
  }
}

TEST_F(GameVKontakteTest, SentRequestsAreCountedAndTheGroupPromptIsAWarningBox) {
  RecordingWarningBox boxes;
  LocalizationInstance.SetText("vk_group_title", u"Join us");
  LocalizationInstance.SetText("vk_group_message", u"News about the game");
  GameVKontakteInstance.OnRequestSent("askenergy");
  GameVKontakteInstance.ShowJoinGroupPrompt(0);
  // "askenergy" counts in the second slot.
  EXPECT_EQ(StatisticsInstance.SentRequests, (std::array<int, 3>{0, 1, 0}));
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Join us: News about the game"}));
}

TEST_F(GameVKontakteTest, AForwardedValueReachesTheClient) {
  GameVKontakteInstance.ForwardToClient(3);
  EXPECT_EQ(services.Log, (CallLog{"vk forward 3"}));
}

TEST(GameVKontakte, WithNoClientTheRepliesStillReachTheGame) {
  LoadPlayers();
  GameVKontakteInstance.OnLoggedIn();
  GameVKontakteInstance.OnProfile(Profile);
  GameVKontakteInstance.OnFriends(R"({"count": 1, "items": [{"id": 5}]})");
  GameVKontakteInstance.OnAppUsers("[8]");
  GameVKontakteInstance.ForwardToClient(3);
  EXPECT_EQ(PlayerRegistryInstance.UserId(), "vk42");
  // The two lists are asked separately: 5 came with the friends reply and is no app user, while 8
  // came from the app users and so counts as a friend.
  EXPECT_NE(PlayerRegistryInstance.FindOtherPlayer("vk5"), nullptr);
  EXPECT_NE(PlayerRegistryInstance.FindFriend("vk8"), nullptr);
}

}  // namespace
