/*
 * Exercises the registry of the user, the friends who play and the other players, together with
 * the text file that keeps the user and those friends. Most tests write a file or start without
 * one, call LoadPlayers, change the registry through its methods and compare the saved text.
 * Logins, level changes and timer restarts save by themselves, while adding a player waits for
 * SavePlayers. The registry is one shared object, so a test that loads twice clears it in between.
 */
#include "social/players/PlayerRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/graphics/recording/RecordingRenderer.h"
#include "engine/text/StringUtilities.h"
#include "game/GameServices.h"
#include "game/state/DescGetters.h"
#include "social/requests/RequestKindNames.h"
#include "tests/social/players/PlayersFileTest.h"
#include "tests/support/NoKeepingAside.h"

namespace {

// Lines without a value are still written, with nothing behind the equals sign. Tests compare
// whole files, so a change in field order or indentation shows up here.
const char16_t* const OfflineUserFile =
    u"<UserPlayer>\n"
    u"{\n"
    u"   Id=OfflinePlayerId\n"
    u"   FirstName=Player\n"
    u"   LastName=\n"
    u"   CurrentLevel=\n"
    u"}\n";

// A user and two friends with request timers, in the order the game writes them.
const char16_t* const PlayedFile =
    u"<UserPlayer>\n"
    u"{\n"
    u"   Id=42\n"
    u"   FirstName=Anna\n"
    u"   LastName=Kim\n"
    u"   CurrentLevel=level012.lvl\n"
    u"}\n"
    u"<Player>\n"
    u"{\n"
    u"   Id=17\n"
    u"   FirstName=J\u00fcrgen\n"
    u"   LastName=\u0418\u0432\u0430\u043d\u043e\u0432\n"
    u"   CurrentLevel=level007.lvl\n"
    u"   <GameRequestTimer>\n"
    u"   {\n"
    u"      Type=0\n"
    u"      Time=2208985200\n"
    u"   }\n"
    u"   <GameRequestTimer>\n"
    u"   {\n"
    u"      Type=2\n"
    u"      Time=4102444800\n"
    u"   }\n"
    u"}\n"
    u"<Player>\n"
    u"{\n"
    u"   Id=vk9\n"
    u"   FirstName=Olga\n"
    u"   LastName=\n"
    u"   CurrentLevel=level003.lvl\n"
    u"}\n";

// Gives the ids in the registry's own order, which is sorted by id. The user is among the friends,
// so a registry without any others still lists one.
std::vector<std::string> FriendIds() {
  std::vector<std::string> ids;
  for (const auto& player : PlayerRegistryInstance.Friends) ids.push_back(player->Id);
  return ids;
}

// The record belongs to the caller until AddPlayer takes it over. After that, use the pointer
// AddPlayer returns, which may be an older record.
std::unique_ptr<Player> Record(const std::string& id, const std::string& level = "") {
  auto player = std::make_unique<Player>();
  player->Id = id;
  player->CurrentLevel = level;
  return player;
}

// Replaces the level packs with one of twelve levels and opens those numbered up to lastOpened.
// With 0 none is opened.
void OpenLevelsUpTo(int lastOpened) {
  LevelPacks.ReadLevelPacks("<LevelPack>\n{\n   Name=stage01\n   Levels={1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}\n}\n");
  for (LevelEntry& level : LevelPacks.Packs[0].Levels) {
    if (level.Id <= lastOpened) level.Progress = LevelEntry::Open;
  }
}

using PlayerRegistryTest = PlayersFileTest;

TEST_F(PlayerRegistryTest, AFirstStartHasTheOfflineUserAlone) {
  LoadPlayers();
  ASSERT_NE(Players().User, nullptr);
  EXPECT_EQ(Players().User->Id, "OfflinePlayerId");
  EXPECT_EQ(Players().User->FirstName, u"Player");
  EXPECT_TRUE(Players().User->IsUser);
  EXPECT_FALSE(Players().IsUserLoggedIn());
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"OfflinePlayerId"}));
  EXPECT_EQ(SavedPlayersText(), u"") << "loading saves nothing";
  SavePlayers();
  EXPECT_EQ(SavedPlayersText(), OfflineUserFile);
}

// The user stands first in the file even though 42 sorts between 17 and vk9, and is not repeated
// as a friend. The second timer, 4102444800, lies beyond 2147483647, so times need more than 32
// signed bits all the way through reading and writing.
TEST_F(PlayerRegistryTest, ASavedFileReadsBackByteForByte) {
  WritePlayersFile(PlayedFile);
  LoadPlayers();
  EXPECT_EQ(Players().UserId(), "42");
  EXPECT_TRUE(Players().IsUserLoggedIn());
  EXPECT_EQ(Players().GetUserFirstName(), u"Anna");
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"17", "42", "vk9"}));
  const Player* friend17 = Players().FindFriend("17");
  ASSERT_NE(friend17, nullptr);
  EXPECT_FALSE(friend17->IsUser);
  EXPECT_EQ(friend17->LastName, u"\u0418\u0432\u0430\u043d\u043e\u0432");
  EXPECT_EQ(friend17->CurrentLevel, "level007.lvl");
  ASSERT_EQ(friend17->RequestTimers.size(), 2u);
  EXPECT_EQ(friend17->RequestTimers[1].Type, 2);
  EXPECT_EQ(friend17->RequestTimers[1].Time.Seconds, 4102444800) << "a time past 2038";
  EXPECT_EQ(Players().PlayersText(), PlayedFile);
  SavePlayers();
  EXPECT_EQ(SavedPlayersText(), PlayedFile);
}

// Friend 17 has three timer blocks but ends up with two: the first lacks a type and reads as 0, so
// the second, which says 0 outright, is a repetition and is dropped.
TEST_F(PlayerRegistryTest, ReadingSortsFriendsAndToleratesMissingAndRepeatedParts) {
  WritePlayersFile(
      u"<Player>\n{\n   Id=vk9\n}\n"
      u"<Stranger>\n{\n   Id=5\n}\n"
      u"<Player>\n{\n   Id=17\n   <GameRequestTimer>\n   {\n      Time=100\n   }\n"
      u"   <GameRequestTimer>\n   {\n      Type=0\n      Time=200\n   }\n"
      u"   <GameRequestTimer>\n   {\n      Type=1\n   }\n}\n"
      u"<Player>\n{\n   FirstName=No id\n}\n"
      u"<UserPlayer>\n{\n   Id=42\n}\n");
  LoadPlayers();
  EXPECT_EQ(Players().UserId(), "42") << "a user block anywhere names the user";
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"17", "42", "vk9"})) << "other tags and id-less blocks skipped";
  const Player* friend17 = Players().FindFriend("17");
  ASSERT_EQ(friend17->RequestTimers.size(), 2u);
  EXPECT_EQ(friend17->RequestTimers[0].Type, 0) << "a missing type reads 0";
  EXPECT_EQ(friend17->RequestTimers[0].Time.Seconds, 100) << "the first timer of a kind wins";
  EXPECT_EQ(friend17->RequestTimers[1].Type, 1);
  EXPECT_EQ(friend17->RequestTimers[1].Time.Seconds, 0) << "a missing time reads 0";
  EXPECT_EQ(Players().FindFriend("vk9")->FirstName, u"");
}

TEST_F(PlayerRegistryTest, ADamagedFileIsKeptAsideAndNeverOverwritten) {
  struct Case {
    const char* Label;
    std::string Bytes;
  };
  const Case cases[] = {
      {"not wide text", "garbage"},
      {"no user block", std::string("\xFF\xFE", 2) + std::string("<\0P\0>\0", 6)},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    MountedFolders fresh;
    fresh.User.WriteFile("players.txt", c.Bytes);
    fresh.Mount();
    Players().ClearPlayers();
    // Set back by hand so that a refusal left from an earlier case cannot stop this one's save.
    Players().SavingRefused = false;
    LoadPlayers();
    EXPECT_EQ(Players().UserId(), "OfflinePlayerId") << c.Label;
    SavePlayers();
    // The old bytes move to a numbered file beside the original. That is what allows the save to
    // write a fresh players.txt without losing anything.
    EXPECT_EQ(fresh.User.ReadFile("players-unreadable-1.txt"), c.Bytes) << c.Label;
    EXPECT_EQ(SavedPlayersText(), OfflineUserFile) << c.Label;
  }
}

TEST_F(PlayerRegistryTest, AFileThatCannotBeKeptAsideIsNotSavedOver) {
  folders.User.WriteFile("players.txt", "garbage");
  folders.Mount();
  // Has to be alive during the load, when the damaged file would be moved aside. With that
  // failing, the registry still works in memory, but both the login's own save and the explicit
  // one are refused, and the single copy of the bytes stays.
  NoKeepingAside operations;
  LoadPlayers();
  Players().LoginUser("42", u"Anna", u"Kim");
  SavePlayers();
  EXPECT_TRUE(Players().SavingRefused);
  EXPECT_EQ(folders.User.ReadFile("players.txt"), "garbage");
}

// The new user gets the further of two levels: the offline record's 7 and the last opened one.
// With nothing opened 7 stays, with nine opened it becomes 9. The offline record is merged away
// rather than kept as a friend, and the login saves at once.
TEST_F(PlayerRegistryTest, ALoginAfterOfflinePlayCarriesTheOfflineLevelOver) {
  struct Case {
    const char* Label;
    int LastOpened;
    const char* Level;
  };
  const Case cases[] = {
      {"the offline level", 0, "level007.lvl"},
      {"the last opened level lies further", 9, "level009.lvl"},
  };
  for (const Case& c : cases) {
    MountedFolders fresh;
    fresh.Mount();
    Players().ClearPlayers();
    OpenLevelsUpTo(c.LastOpened);
    WritePlayersFile(u"<UserPlayer>\n{\n   Id=OfflinePlayerId\n   FirstName=Player\n   CurrentLevel=level007.lvl\n}\n");
    LoadPlayers();
    Players().LoginUser("42", u"Anna", u"Kim");
    EXPECT_EQ(Players().UserId(), "42") << c.Label;
    EXPECT_EQ(Players().User->CurrentLevel, c.Level) << c.Label;
    EXPECT_EQ(FriendIds(), (std::vector<std::string>{"42"})) << c.Label << ": the offline record is gone";
    EXPECT_TRUE(Players().UserLevelChanged) << c.Label;
    EXPECT_EQ(SavedPlayersText(), u"<UserPlayer>\n{\n   Id=42\n   FirstName=Anna\n   LastName=Kim\n   CurrentLevel=" +
                                      WidenString(c.Level) + u"\n}\n")
        << c.Label;
  }
}

TEST_F(PlayerRegistryTest, ALoginWithoutAValidIdLogsInNobody) {
  LoadPlayers();
  // Saves once beforehand so that the comparison at the end has a file to look at; a refused login
  // must leave it as it was.
  SavePlayers();
  // Ids become parts of file names such as avatar-42.jpg, so separators, dots alone, spaces, line
  // ends and letters outside ASCII are turned away along with the empty id.
  for (const char* id : {"", "a/b", "..", "x y", "17\n", "J\xC3\xBCrgen"}) {
    Players().LoginUser(id, u"Ghost", u"");
    EXPECT_EQ(Players().UserId(), "OfflinePlayerId") << "\"" << id << "\"";
    EXPECT_FALSE(Players().IsUserLoggedIn()) << "\"" << id << "\"";
  }
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"OfflinePlayerId"})) << "nothing merged into nobody";
  EXPECT_EQ(SavedPlayersText(), OfflineUserFile);
}

// The former user stays registered as an ordinary friend. Two marked records would leave it
// unclear whom the file's user block belongs to.
TEST_F(PlayerRegistryTest, ASecondLoginMovesTheUserMark) {
  LoadPlayers();
  Players().LoginUser("42", u"Anna", u"Kim");
  Players().LoginUser("43", u"Ben", u"Lee");
  EXPECT_EQ(Players().UserId(), "43");
  EXPECT_FALSE(Players().FindFriend("42")->IsUser);
  EXPECT_TRUE(Players().FindFriend("43")->IsUser);
}

TEST_F(PlayerRegistryTest, LoggingOutKeepsTheLevelAndForgetsFriendsAndThePicture) {
  auto renderer = std::make_unique<RecordingRenderer>();
  // The reference is taken before the renderer is moved away. It stays good because the move hands
  // over the pointer and leaves the object where it is.
  RecordingRenderer& recording = *renderer;
  Graphics.UseRenderer(std::move(renderer));
  Texture* picture = TextureManagerInstance.GetOrCreateTexture("avatar-42.jpg");
  // A made-up renderer id, so that releasing the user's picture can be recognized by the 9 in
  // DeletedIds.
  picture->RendererId = 9;
  WritePlayersFile(PlayedFile);
  LoadPlayers();
  Players().AddPlayer(Record("vk30"), false);
  Players().LogOutUser();
  EXPECT_EQ(recording.DeletedIds, (std::vector<int>{9}));
  EXPECT_EQ(Players().UserId(), "OfflinePlayerId");
  EXPECT_EQ(Players().User->CurrentLevel, "level012.lvl");
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"OfflinePlayerId"}));
  EXPECT_TRUE(Players().OtherPlayers.empty());
  EXPECT_EQ(SavedPlayersText(),
            u"<UserPlayer>\n{\n   Id=OfflinePlayerId\n   FirstName=Player\n   LastName=\n   CurrentLevel=level012.lvl\n}\n");
}

// Adding an id twice returns the record already there and drops the new one, so pointers held
// elsewhere stay good. Playing is a one-way step: a friend who plays is not moved back by a later
// add with false, while an other player is moved over whole, keeping level and timers. An empty id
// gives null.
TEST_F(PlayerRegistryTest, TheRecordAlreadyRegisteredStays) {
  LoadPlayers();
  Player* friend17 = Players().AddPlayer(Record("17", "level005.lvl"), true);
  EXPECT_EQ(Players().AddPlayer(Record("17", "level009.lvl"), true), friend17);
  EXPECT_EQ(Players().AddPlayer(Record("17"), false), friend17) << "a friend who plays stays one";
  Player* other = Players().AddPlayer(Record("vk5", "level002.lvl"), false);
  EXPECT_EQ(Players().AddPlayer(Record("vk5"), false), other);
  other->RestartRequestTimer(1);
  Player* moved = Players().AddPlayer(Record("vk5"), true);
  EXPECT_EQ(moved, other) << "the older record moves, with its timer and level";
  EXPECT_EQ(moved->CurrentLevel, "level002.lvl");
  EXPECT_EQ(moved->RequestTimers.size(), 1u);
  EXPECT_TRUE(Players().OtherPlayers.empty());
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"17", "OfflinePlayerId", "vk5"}));
  EXPECT_EQ(friend17->CurrentLevel, "level005.lvl");
  EXPECT_EQ(Players().AddPlayer(Record(""), true), nullptr);
  // Lookups match the whole id, so "vk" does not find vk5. The two groups are also searched
  // separately, which is why 17 is no other player.
  EXPECT_EQ(Players().FindFriend("vk"), nullptr);
  EXPECT_EQ(Players().FindOtherPlayer("17"), nullptr);
}

TEST_F(PlayerRegistryTest, ALevelIsRaisedAndSavedOnlyWhenItLiesFurther) {
  OpenLevelsUpTo(4);
  WritePlayersFile(PlayedFile);
  LoadPlayers();
  Players().UpdatePlayerLevel("17", "level005.lvl");
  EXPECT_EQ(Players().FindFriend("17")->CurrentLevel, "level007.lvl");
  EXPECT_EQ(SavedPlayersText(), PlayedFile) << "nothing changed, nothing saved";
  EXPECT_FALSE(Players().UserLevelChanged);
  Players().UpdatePlayerLevel("17", "level008.lvl");
  EXPECT_EQ(Players().FindFriend("17")->CurrentLevel, "level008.lvl");
  EXPECT_NE(SavedPlayersText(), PlayedFile);
  EXPECT_FALSE(Players().UserLevelChanged) << "only the user's level moves the map";
  // For the user the change flag is raised even by a level that lies behind, while the stored
  // level stays at 12. Friend 17's rise to level 8 above did not touch the flag.
  Players().UpdatePlayerLevel("42", "level003.lvl");
  EXPECT_TRUE(Players().UserLevelChanged);
  EXPECT_EQ(Players().User->CurrentLevel, "level012.lvl");
  Players().UpdatePlayerLevel("99", "level030.lvl");
  EXPECT_EQ(Players().FindFriend("99"), nullptr);
}

TEST_F(PlayerRegistryTest, RequestCooldownsRunOnTheClock) {
  LoadPlayers();
  Players().AddPlayer(Record("17"), true);
  Players().AddPlayer(Record("vk5"), false);
  Settings.Money[EnergyResource] = 2;
  EXPECT_TRUE(Players().CanSendGameRequest("17", "sendenergy")) << "no timer yet";
  EXPECT_FALSE(Players().CanSendGameRequest("99", "sendenergy")) << "an unknown player";
  // Three ids go in and one timer comes out: 99 is unknown and vk5 is no friend who plays, so both
  // are skipped without an error. The next line gives vk5 a timer directly.
  Players().RestartRequestTimers({"17", "99", "vk5"}, SendEnergyRequest);
  Players().FindOtherPlayer("vk5")->RestartRequestTimer(AskEnergyRequest);
  struct Case {
    const char* Label;
    std::int64_t SecondsLater;
    const char* PlayerId;
    const char* Kind;
    int Energy;
    bool CanSend;
  };
  // A cooldown is over when more than its length has passed, so 3600 seconds still block and 3601
  // do not. Asking for energy takes 7200 seconds with 2 energy but 14400 when it is full at 5, so
  // the same 7201 seconds give both answers.
  const Case cases[] = {
      {"exactly the hour of sendenergy", 3600, "17", "sendenergy", 2, false},
      {"one second more", 3601, "17", "sendenergy", 2, true},
      {"another kind has no timer", 0, "17", "sendbooster", 2, true},
      {"a friend who does not play", 7200, "vk5", "askenergy", 2, false},
      {"two hours and a second", 7201, "vk5", "askenergy", 2, true},
      {"full energy asks wait four hours", 7201, "vk5", "askenergy", 5, false},
      {"four hours and a second", 14401, "vk5", "askenergy", 5, true},
  };
  for (const Case& c : cases) {
    // Every case sets the time from Now, not from the case before, so the order of the rows does
    // not matter.
    clock.Set(Now + c.SecondsLater);
    Settings.Money[EnergyResource] = c.Energy;
    EXPECT_EQ(Players().CanSendGameRequest(c.PlayerId, c.Kind), c.CanSend) << c.Label;
  }
  EXPECT_EQ(Players().FindOtherPlayer("vk5")->RequestTimers.size(), 1u) << "only friends who play are restarted";
  clock.Set(Now + 10);
  Players().RestartRequestTimers({"17"}, SendEnergyRequest);
  ASSERT_EQ(Players().FindFriend("17")->RequestTimers.size(), 1u) << "one timer a kind";
  EXPECT_EQ(Players().FindFriend("17")->RequestTimers[0].Time.Seconds, Now + 10);
  // 2208988810 is Now + 10. The file already holds it without a call to SavePlayers, so restarting
  // the timers saves.
  EXPECT_NE(SavedPlayersText().find(u"   Id=17\n   FirstName=\n   LastName=\n   CurrentLevel=\n"
                                    u"   <GameRequestTimer>\n   {\n      Type=0\n      Time=2208988810\n   }\n"),
            std::u16string::npos);
}

// "poke" is not one of the named kinds and shares the timer of OtherRequestKind with a cooldown of
// 0. The strict comparison still holds it back within the same second.
TEST_F(PlayerRegistryTest, AnyOtherRequestKindWaitsNoTime) {
  LoadPlayers();
  Player* friend17 = Players().AddPlayer(Record("17"), true);
  friend17->RestartRequestTimer(OtherRequestKind);
  EXPECT_FALSE(Players().CanSendGameRequest("17", "poke")) << "not more than 0 seconds yet";
  clock.Set(Now + 1);
  EXPECT_TRUE(Players().CanSendGameRequest("17", "poke"));
}

TEST_F(PlayerRegistryTest, RandomOtherPlayersAreAtMostTenDistinctOnes) {
  LoadPlayers();
  // The leftover entry shows that the list is emptied before it is filled, even when there is
  // nobody to draw.
  std::vector<std::string> ids{"stale"};
  Players().ListRandomOtherPlayers(ids);
  EXPECT_TRUE(ids.empty());
  for (int i = 0; i < 4; ++i) Players().AddPlayer(Record("vk" + std::to_string(i)), false);
  Players().ListRandomOtherPlayers(ids);
  // The draw comes in random order, so it is sorted before being compared with the full set of
  // four.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"vk0", "vk1", "vk2", "vk3"}));
  for (int i = 4; i < 25; ++i) Players().AddPlayer(Record("vk" + std::to_string(i)), false);
  Players().ListRandomOtherPlayers(ids);
  EXPECT_EQ(ids.size(), 10u);
  std::set<std::string> distinct(ids.begin(), ids.end());
  EXPECT_EQ(distinct.size(), 10u);
  for (const std::string& id : ids) EXPECT_NE(Players().FindOtherPlayer(id), nullptr) << id;
  std::vector<std::string> again;
  Players().ListRandomOtherPlayers(again);
  // Ten out of 25 can be picked in more than three million ways, even with the order ignored, so
  // two equal draws are not to be expected.
  EXPECT_NE(again, ids) << "a new draw each time";
}

TEST_F(PlayerRegistryTest, FacebookScoresReachTheFriendsTheyName) {
  LoadPlayers();
  Players().AddPlayer(Record("17"), true);
  Players().AddPlayer(Record("18"), true);
  Players().AddPlayer(Record("19"), true);
  // Starting scores other than 0 separate two outcomes: 18 is overwritten with 0, while 19 is not
  // reached and keeps 70.
  Players().FindFriend("18")->Score = 50;
  Players().FindFriend("19")->Score = 70;
  Players().ApplyFacebookScores(
      R"({"data": [{"user": {"id": "17"}, "score": 300}, {"user": {"id": "18"}, "score": "lots"},)"
      R"( {"user": {"id": 19}, "score": 10}, {"user": "99", "score": 5}, 7]})");
  EXPECT_EQ(Players().FindFriend("17")->Score, 300);
  EXPECT_EQ(Players().FindFriend("18")->Score, 0) << "a score that is no integer counts 0";
  EXPECT_EQ(Players().FindFriend("19")->Score, 70) << "a numeric id names nobody";
  // Text that breaks off and data that is no list are both passed over, and the scores already
  // applied remain.
  Players().ApplyFacebookScores("{\"data\": ");
  Players().ApplyFacebookScores("{\"data\": 5}");
  EXPECT_EQ(Players().FindFriend("17")->Score, 300);
}

// Braces are dropped and line ends become spaces when names are written. The rogue name therefore
// stays on its own line, with the tag as plain text, and cannot open a second user block. The five
// spaces before Id are two from line ends and three from the indentation.
TEST_F(PlayerRegistryTest, NamesCannotBreakTheFileApart) {
  LoadPlayers();
  Players().LoginUser("42", u"Anna", u"Kim");
  auto rogue = Record("17");
  rogue->FirstName = u"Eve}\n<UserPlayer>\n{\n   Id=666";
  rogue->LastName = u"{x}";
  Players().AddPlayer(std::move(rogue), true);
  SavePlayers();
  Players().ClearPlayers();
  LoadPlayers();
  EXPECT_EQ(Players().UserId(), "42");
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"17", "42"}));
  EXPECT_EQ(Players().FindFriend("17")->FirstName, u"Eve <UserPlayer>     Id=666");
  EXPECT_EQ(Players().FindFriend("17")->LastName, u"x");
}

// The user's level reads as "{": the file ends right at the block's brace.
const char16_t* const OpeningBraceLevel =
    u"<UserPlayer>\n{\n   Id=42\n   FirstName=Anna\n   LastName=Kim\n   CurrentLevel={\n}";

// The stray brace is read as the level and replaced by an empty one, with a message. The save
// after it has to be readable again with a friend's block following the user's, which is why 17 is
// added before the second load.
TEST_F(PlayerRegistryTest, ALevelTheFileCannotGiveBackLosesNotTheUser) {
  WritePlayersFile(OpeningBraceLevel);
  testing::internal::CaptureStderr();
  LoadPlayers();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "PlayerRegistry: the level \"{\" of 42 is kept as \"\"\n");
  Players().AddPlayer(Record("17", "level003.lvl"), true);
  SavePlayers();
  Players().ClearPlayers();
  LoadPlayers();
  EXPECT_EQ(Players().UserId(), "42");
  EXPECT_EQ(FriendIds(), (std::vector<std::string>{"17", "42"}));
  EXPECT_EQ(Players().User->CurrentLevel, "");
}

// Unlike a name, a level is not cleaned up on writing, since a changed level would be a different
// one. The whole save is given up instead, returns false and leaves the earlier file in place.
TEST_F(PlayerRegistryTest, ASaveOfALevelThatWouldReadBackOtherwiseIsRefusedAndTheFileStays) {
  WritePlayersFile(PlayedFile);
  LoadPlayers();
  Players().User->CurrentLevel = "level{013}.lvl";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Players().SavePlayersTo(PlayerRegistry::FileName));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Saves: players.txt is not saved: its CurrentLevel value would read back otherwise\n");
  EXPECT_EQ(SavedPlayersText(), PlayedFile);
}

// Times are held between 0 and LatestTimeStamp as they are read. Subtracting the smallest 64-bit
// value from the clock would overflow, so the limits have to be applied before a cooldown is
// computed.
TEST_F(PlayerRegistryTest, RequestTimesPastTheirRangeAreHeldAndTheCooldownsStillRun) {
  WritePlayersFile(
      u"<UserPlayer>\n{\n   Id=42\n}\n"
      u"<Player>\n{\n   Id=17\n   <GameRequestTimer>\n   {\n      Type=0\n      Time=-9223372036854775808\n   }\n"
      u"   <GameRequestTimer>\n   {\n      Type=2\n      Time=9223372036854775807\n   }\n}\n");
  LoadPlayers();
  const Player* friend17 = Players().FindFriend("17");
  ASSERT_EQ(friend17->RequestTimers.size(), 2u);
  EXPECT_EQ(friend17->RequestTimers[0].Time.Seconds, 0);
  EXPECT_EQ(friend17->RequestTimers[1].Time.Seconds, LatestTimeStamp);
  EXPECT_TRUE(Players().CanSendGameRequest("17", "sendenergy")) << "sent before 1970: long over";
  EXPECT_FALSE(Players().CanSendGameRequest("17", "sendbooster")) << "sent in the year 9999: still running";
}

// A stamp ahead of the clock counts as sent at the moment it is first checked, and that has to
// last. With a stamp of Now + 3600 left alone, 3601 seconds later just one second would have
// passed. The check at Now must therefore come first, as the later two build on it.
TEST_F(PlayerRegistryTest, ARequestSentAheadOfTheClockCoolsDownFromTheClocksTime) {
  LoadPlayers();
  Player* friend17 = Players().AddPlayer(Record("17"), true);
  Settings.Money[EnergyResource] = 2;
  struct Case {
    const char* Label;
    std::int64_t Sent;
  };
  const Case cases[] = {
      {"clock set back an hour", Now + 3600},
      {"clock set back a year", Now + 365 * 86400},
      {"saved in the year 9999", LatestTimeStamp},
  };
  for (const Case& c : cases) {
    // Restarting guarantees a single timer of this kind at index 0, whose time is then overwritten
    // with the case's stamp.
    friend17->RestartRequestTimer(SendEnergyRequest);
    friend17->RequestTimers[0].Time.Seconds = c.Sent;
    clock.Set(Now);
    EXPECT_FALSE(Players().CanSendGameRequest("17", "sendenergy")) << c.Label << ": sent just now";
    clock.Set(Now + 3600);
    EXPECT_FALSE(Players().CanSendGameRequest("17", "sendenergy")) << c.Label;
    clock.Set(Now + 3601);
    EXPECT_TRUE(Players().CanSendGameRequest("17", "sendenergy")) << c.Label << ": the hour of sendenergy is over";
  }
}

// Game code asks through GamePlayers instead of the registry itself. It already gets the offline
// id when no user exists yet, and the user counts as a friend who plays, in line with the user
// being listed among the friends.
TEST_F(PlayerRegistryTest, GameStateAsksTheRegistryOnceInstalled) {
  InstallSocialHooks();
  EXPECT_EQ(GamePlayers->CurrentPlayerId(), "OfflinePlayerId") << "before the players are loaded";
  LoadPlayers();
  Players().LoginUser("42", u"Anna", u"Kim");
  Players().AddPlayer(Record("17"), true);
  Players().AddPlayer(Record("vk5"), false);
  EXPECT_EQ(GamePlayers->CurrentPlayerId(), "42");
  EXPECT_TRUE(GamePlayers->IsFriendWhoPlays("17"));
  EXPECT_TRUE(GamePlayers->IsFriendWhoPlays("42"));
  EXPECT_FALSE(GamePlayers->IsFriendWhoPlays("vk5"));
}

}  // namespace
