/*
 * Feeds reply texts and single entries to the request store and compares its content in order. One
 * list holds two kinds of entry: received requests, with an id and an empty recipient, and asks,
 * with an empty id, the user as sender and a friend as recipient. LoadAppRequests first stores the
 * acceptable received requests, then adds an energy ask for each friend who plays. Store, registry
 * and login are shared globals, so the tests that loop over cases clear the store in each round.
 */
#include "social/requests/GameRequestStore.h"

#include <gtest/gtest.h>

#include "tests/social/requests/RequestEntries.h"
#include "tests/social/support/SocialGameTest.h"

namespace {

// The user 42 with two friends who play and one who does not.
class GameRequestStoreTest : public SocialGameTest {
 protected:
  GameRequestStoreTest() {
    PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
    AddFriend("17");
    AddFriend("23");
    AddOtherPlayer("vk9");
  }
};

// Only r1, r3 and r8 get through. r2 is addressed to user 99 and the second r1 repeats an id; the
// rest fail on a numeric or empty id, a numeric sender, missing data or a recipient that is no
// object. r8 shows that an unknown data text is stored unchanged.
const char* const PendingRequests = R"({"data": [
    {"id": "r1", "from": {"id": "17"}, "to": {"id": "42"}, "data": "sendenergy"},
    {"id": "r2", "from": {"id": "23"}, "to": {"id": "99"}, "data": "sendenergy"},
    {"id": "r1", "from": {"id": "17"}, "to": {"id": "42"}, "data": "sendenergy"},
    {"id": "r3", "from": {"id": "23"}, "to": {"id": "42"}, "data": "askenergy"},
    {"id": 4, "from": {"id": "23"}, "to": {"id": "42"}, "data": "sendbooster"},
    {"id": "", "from": {"id": "23"}, "to": {"id": "42"}, "data": "sendbooster"},
    {"id": "r5", "from": {"id": 23}, "to": {"id": "42"}, "data": "sendbooster"},
    {"id": "r6", "from": {"id": "23"}, "to": {"id": "42"}},
    {"id": "r7", "from": {"id": "23"}, "to": 42, "data": "sendbooster"},
    {"id": "r8", "from": {"id": "17"}, "to": {"id": "42"}, "data": "hello"}]})";

TEST_F(GameRequestStoreTest, TheUsersRequestsAreStoredOnceAndEveryFriendIsAsked) {
  GameRequestStoreInstance.LoadAppRequests(PendingRequests);
  const std::vector<std::string> expected = {
      "r1 17 - sendenergy", "r3 23 - askenergy", "r8 17 - hello", "- 42 17 askenergy", "- 42 23 askenergy",
  };
  EXPECT_EQ(StoredEntries(), expected);
  GameRequestStoreInstance.LoadAppRequests(PendingRequests);
  EXPECT_EQ(StoredEntries(), expected) << "a second delivery adds nothing";
}

TEST_F(GameRequestStoreTest, ARequestTextThatDoesNotParseStillAsksEveryFriend) {
  for (const char* text : {"", "{\"data\": [", "[1, 2]", R"({"data": {"id": "r1"}})"}) {
    // Without this the asks left by the previous text would satisfy the check, since a repeated
    // load adds no second ask.
    GameRequestStoreInstance.ClearGameRequests();
    GameRequestStoreInstance.LoadAppRequests(text);
    EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"- 42 17 askenergy", "- 42 23 askenergy"})) << text;
  }
}

TEST_F(GameRequestStoreTest, ARequestWhoseSenderIsNoPlayerIdIsNotStored) {
  struct Case {
    const char* Label;
    const char* From;
  };
  const Case cases[] = {
      {"no sender", ""},
      {"two friends in one, which the client's list of recipients splits", "17,23"},
      {"a path", "../17"},
      {"a blank", "17 23"},
      {"a query of its own", "17&to=99"},
  };
  for (const Case& c : cases) {
    GameRequestStoreInstance.ClearGameRequests();
    // The sender is pasted in unescaped, so a case value must not contain a quote or backslash.
    // The request is otherwise well formed, which leaves the sender as the only reason to refuse
    // it.
    GameRequestStoreInstance.LoadAppRequests(R"({"data": [{"id": "r1", "from": {"id": ")" + std::string(c.From) +
                                             R"("}, "to": {"id": "42"}, "data": "askenergy"}]})");
    EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"- 42 17 askenergy", "- 42 23 askenergy"})) << c.Label;
  }
}

// The id alone decides what is a duplicate, so the entry from the first sender, 17, stays and the
// copy from 23 is dropped.
TEST_F(GameRequestStoreTest, ARequestIdIsStoredOnceWhoeverClaimsToHaveSentIt) {
  GameRequestStoreInstance.LoadAppRequests(R"({"data": [
      {"id": "r1", "from": {"id": "17"}, "to": {"id": "42"}, "data": "sendenergy"},
      {"id": "r1", "from": {"id": "23"}, "to": {"id": "42"}, "data": "sendenergy"}]})");
  EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"r1 17 - sendenergy", "- 42 17 askenergy", "- 42 23 askenergy"}));
}

TEST_F(GameRequestStoreTest, TheOfflinePlayerReceivesRequestsAddressedToIt) {
  PlayerRegistryInstance.LogOutUser();
  GameRequestStoreInstance.LoadAppRequests(
      R"({"data": [{"id": "r1", "from": {"id": "17"}, "to": {"id": "OfflinePlayerId"}, "data": "sendenergy"}]})");
  EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"r1 17 - sendenergy"})) << "no friend is left to ask";
}

TEST_F(GameRequestStoreTest, AsksToFriendsWhoDoNotPlayAreDrawnAnew) {
  for (const char* id : {"vk1", "vk2", "vk3", "vk4", "vk5", "vk6", "vk7", "vk8", "vk10", "vk11", "vk12"}) {
    AddOtherPlayer(id);
  }
  GameRequestStoreInstance.LoadAppRequests("");
  // With vk9 from the fixture there are twelve others. If the refresh kept this older ask and
  // still drew ten, there would be 13 entries.
  GameRequestStoreInstance.AddAskEntry("42", "vk9");
  GameRequestStoreInstance.RefreshAskEntriesForOthers();
  std::vector<std::string> entries = StoredEntries();
  ASSERT_EQ(entries.size(), 12u) << "the two friends and ten of the twelve others";
  EXPECT_EQ(entries[0], "- 42 17 askenergy");
  EXPECT_EQ(entries[1], "- 42 23 askenergy");
  // The draw has no fixed order, and std::unique only compares neighbours, so the tail is sorted
  // first. The two asks to friends who play stay in front.
  std::sort(entries.begin() + 2, entries.end());
  EXPECT_EQ(std::unique(entries.begin() + 2, entries.end()), entries.end()) << "each other player once";
  GameRequestStoreInstance.RemoveAskEntriesForOthers();
  EXPECT_EQ(StoredEntries(), (std::vector<std::string>{"- 42 17 askenergy", "- 42 23 askenergy"}));
}

// An ask stops counting only when its recipient is known not to play: 55 is unknown and still
// counts, vk9 does not.
TEST_F(GameRequestStoreTest, OnlyAnAskToAFriendWhoPlaysCounts) {
  struct Case {
    const char* Label;
    GameRequest Entry;
    bool Counts;
  };
  const Case cases[] = {
      {"an ask to a friend", {"", "42", "17", "askenergy"}, true},
      {"an ask to someone unknown", {"", "42", "55", "askenergy"}, true},
      {"an ask to a friend who does not play", {"", "42", "vk9", "askenergy"}, false},
      {"a received request", {"r1", "17", "", "sendenergy"}, false},
  };
  for (const Case& c : cases) {
    GameRequestStoreInstance.ClearGameRequests();
    GameRequestStoreInstance.AddGameRequest(c.Entry);
    EXPECT_EQ(GameRequestStoreInstance.HasFriendAskEntries(), c.Counts) << c.Label;
  }
}

TEST_F(GameRequestStoreTest, AnEntryIsFoundOnlyByAllThreeFields) {
  GameRequest* stored = GameRequestStoreInstance.AddGameRequest({"r1", "17", "", "sendenergy"});
  EXPECT_EQ(GameRequestStoreInstance.FindGameRequest("r1", "17", ""), stored);
  EXPECT_EQ(GameRequestStoreInstance.FindGameRequest("r1", "23", ""), nullptr);
  EXPECT_EQ(GameRequestStoreInstance.FindGameRequest("r1", "17", "42"), nullptr);
  GameRequestStoreInstance.RemoveGameRequest(stored);
  EXPECT_TRUE(GameRequestStoreInstance.Requests.empty());
}

}  // namespace
