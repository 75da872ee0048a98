/*
 * Feeds Facebook replies to GameFacebookInstance and checks what reaches the game. Replies are
 * JSON texts, the profile logs in the user, the friends reply fills the player registry and leads
 * to picture requests, and the other replies go to the avatar file, the statistics, the request
 * store and the scores. Outgoing calls are read from services.Log. Broken replies are part of the
 * tests, since the steps that follow a reply must still run.
 */
#include "social/listeners/GameFacebook.h"

#include <gtest/gtest.h>

#include "meta/MetaServices.h"
#include "tests/social/support/SocialGameTest.h"

namespace {

using GameFacebookTest = SocialGameTest;

// Starts with the JPEG marker FF D8, which the avatar code asks for before it keeps a picture.
const std::uint8_t Jpeg[] = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10};

TEST_F(GameFacebookTest, ALoginAsksForTheProfileFriendsAndRequestsInThisOrder) {
  GameFacebookInstance.OnLoggedIn();
  EXPECT_EQ(services.Log, (CallLog{"fb profile", "fb friends", "fb app requests"}));
}

TEST_F(GameFacebookTest, AProfileLogsInOnlyAUserWithAValidId) {
  struct Case {
    const char* Label;
    const char* Reply;
    const char* UserId;
    const char16_t* FirstName;
  };
  const Case cases[] = {
      {"a profile", R"({"id": "42", "first_name": "J\u00fcrgen", "last_name": "Kim"})", "42", u"J\u00fcrgen"},
      {"not JSON", "{\"id\": \"42\"", "OfflinePlayerId", u"Player"},
      {"no id", R"({"first_name": "Anna"})", "OfflinePlayerId", u"Player"},
      {"an id as a number", R"({"id": 42, "first_name": "Anna"})", "OfflinePlayerId", u"Player"},
      {"an id that names a path", R"({"id": "../42", "first_name": "Anna"})", "OfflinePlayerId", u"Player"},
  };
  for (const Case& c : cases) {
    // The log-out and the reset counter keep one case from passing on the result of the one
    // before. A refused profile leaves the offline player in place.
    PlayerRegistryInstance.LogOutUser();
    StatisticsInstance.FBConnected = 0;
    GameFacebookInstance.OnProfile(c.Reply);
    EXPECT_EQ(PlayerRegistryInstance.UserId(), c.UserId) << c.Label;
    EXPECT_EQ(PlayerRegistryInstance.GetUserFirstName(), c.FirstName) << c.Label;
    EXPECT_EQ(StatisticsInstance.FBConnected, 1) << c.Label << ": counted in every case";
  }
}

TEST_F(GameFacebookTest, FriendsPlayAndEveryoneIsAskedForAPicture) {
  GameFacebookInstance.OnProfile(R"({"id": "42", "first_name": "Anna"})");
  GameFacebookInstance.OnFriends(R"({"data": [
      {"id": "9", "first_name": "Olga", "installed": true},
      {"id": "17", "first_name": "Ben", "installed": false},
      {"id": "a/b", "first_name": "Eve"},
      {"first_name": "Nobody"}]})");
  // The ids come in text order, so "9" stands after "42", and the user is among them. The
  // installed flag makes no difference here, while an id with a slash and an entry without an id
  // are left out.
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"17", "42", "9"}));
  EXPECT_EQ(PlayerRegistryInstance.FindFriend("9")->FirstName, u"Olga");
  EXPECT_EQ(services.Log, (CallLog{"fb picture 17 200", "fb picture 42 200", "fb picture 9 200"}));
}

TEST_F(GameFacebookTest, NamesFromTheRepliesAreCleanedOnceAndReadBackFromThePlayersFile) {
  // The messages on stderr are compared as a whole, so both their order and their number count.
  // The capture runs until after SavePlayers, which shows that saving does not clean and report
  // the names a second time.
  testing::internal::CaptureStderr();
  GameFacebookInstance.OnProfile(R"({"id": "42", "first_name": " Ann", "last_name": "}"})");
  GameFacebookInstance.OnFriends(R"({"data": [{"id": "17", "first_name": "Tom//x", "last_name": "Lee"},
      {"id": "Tom//x", "first_name": "Eve"}]})");
  // The names hold characters that could upset the saved text, such as "}" and "//". They are
  // cleaned on the way into the registry, so what is saved can be read back unchanged.
  SavePlayers();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "PlayerRegistry: the first name \" Ann\" of 42 is kept as \"Ann\"\n"
            "PlayerRegistry: the last name \"}\" of 42 is kept as \"\"\n"
            "PlayerRegistry: the first name \"Tom//x\" of 17 is kept as \"Tom/x\"\n"
            "PlayerRegistry: a player without a valid id is not registered\n");
  // Emptying the registry first makes sure the values below come from the file and not from
  // memory.
  PlayerRegistryInstance.ClearPlayers();
  LoadPlayers();
  EXPECT_EQ(PlayerRegistryInstance.UserId(), "42");
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"17", "42"}));
  EXPECT_EQ(PlayerRegistryInstance.User->FirstName, u"Ann");
  EXPECT_EQ(PlayerRegistryInstance.User->LastName, u"");
  EXPECT_EQ(PlayerRegistryInstance.FindFriend("17")->FirstName, u"Tom/x");
  EXPECT_EQ(PlayerRegistryInstance.FindFriend("17")->LastName, u"Lee");
}

// Pictures are asked for from the registry and not from the reply, so the offline player already
// there still gets a request.
TEST_F(GameFacebookTest, AFriendsReplyThatDoesNotParseStillAsksForThePictures) {
  GameFacebookInstance.OnFriends("[{");
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"OfflinePlayerId"}));
  EXPECT_EQ(services.Log, (CallLog{"fb picture OfflinePlayerId 200"}));
}

TEST_F(GameFacebookTest, PicturesRequestsAndScoresGoWhereTheyBelong) {
  // The friend has to be registered first, because the score below is looked up on that entry.
  AddFriend("17");
  GameFacebookInstance.OnPicture("17", Jpeg, sizeof(Jpeg));
  GameFacebookInstance.OnRequestSent("sendenergy");
  GameFacebookInstance.OnRequestSent("hello");
  GameFacebookInstance.OnAppRequests(
      R"({"data": [{"id": "r1", "from": {"id": "17"}, "to": {"id": "OfflinePlayerId"}, "data": "sendenergy"}]})");
  GameFacebookInstance.OnScores(R"({"data": [{"user": {"id": "17"}, "score": 1500}]})");
  EXPECT_NE(FileSystemInstance.FindFile("avatar-17.jpg"), nullptr);
  // "sendenergy" counts in the first slot, and a request of an unknown kind such as "hello" counts
  // in none.
  EXPECT_EQ(StatisticsInstance.SentRequests, (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(GameRequestStoreInstance.Requests.size(), 2u) << "the request and an ask to the friend";
  EXPECT_EQ(PlayerRegistryInstance.FindFriend("17")->Score, 1500);
}

// Without the fixture no client is attached, so the outgoing requests have nowhere to go, yet the
// user and the friend must still be registered.
TEST(GameFacebook, WithNoClientTheRepliesStillReachTheGame) {
  GameFacebookInstance.OnLoggedIn();
  GameFacebookInstance.OnProfile(R"({"id": "42"})");
  GameFacebookInstance.OnFriends(R"({"data": [{"id": "17"}]})");
  EXPECT_EQ(PlayerRegistryInstance.UserId(), "42");
  EXPECT_NE(PlayerRegistryInstance.FindFriend("17"), nullptr);
}

}  // namespace
