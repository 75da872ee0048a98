/*
 * Accepts game requests of several kinds and compares what follows: resources, statistics, saved
 * files and the calls made to the social services. A received request has an id and is deleted
 * once handled; one the user makes has an empty id and nothing to delete. The fixture's services
 * write to one log, so the order of calls across services is checked too.
 */
#include "social/requests/GameRequestAcceptance.h"

#include <gtest/gtest.h>

#include "game/state/Resources.h"
#include "game/state/SettingsFile.h"
#include "meta/MetaServices.h"
#include "meta/statistics/StatisticsFile.h"
#include "tests/social/support/SocialGameTest.h"

namespace {

// The user 42 with the friend 17, who plays, and vk9, who does not; the texts of every kind.
class GameRequestAcceptanceTest : public SocialGameTest {
 protected:
  GameRequestAcceptanceTest() {
    InstallMetaServices();
    PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
    AddFriend("17");
    AddOtherPlayer("vk9");
    // These texts show up in the logged calls, so "sendenergy title" in answer to an "askenergy"
    // proves that the texts follow the kind sent, not the kind received.
    for (const char* kind : {"sendenergy", "askenergy", "sendbooster"}) {
      LocalizationInstance.SetText(std::string(kind) + "_request_title", WidenString(kind) + u" title");
      LocalizationInstance.SetText(std::string(kind) + "_request_message", WidenString(kind) + u" message");
    }
    Settings.Money = {0, 0, 2, 0};
  }

  // Compares the file with the text the settings give now, so a file written before the last
  // change does not pass.
  bool SettingsSaved() const { return folders.ReadText(SettingsFileName, true) == SettingsText(); }
  bool StatisticsSaved() const {
    return folders.ReadText(StatisticsFileName, true) == StatisticsText(StatisticsInstance);
  }
};

TEST_F(GameRequestAcceptanceTest, EachKindGivesSendsAndSavesWhatItShould) {
  struct Case {
    const char* Label;
    GameRequest Request;
    int Energy;
    int FreeBoosters;
    std::array<int, 3> Accepted;
    CallLog Calls;
    bool SavesSettings;
    bool SavesStatistics;
  };
  // The cases share one state, so their order matters and the expected numbers add up: energy goes
  // from 2 to 3 in the first case and stays there, boosters reach 2 in the last. A friend's ask is
  // answered before it is deleted. VKontakte gets the id without its prefix. Kinds are
  // case-sensitive, and an unknown one is deleted but gives nothing. Only the server's URL escapes
  // the id, turning "r 7/&" into "r%207%2f%26".
  const Case cases[] = {
      {"energy from a friend",
       {"r1", "17", "", "sendenergy"},
       3, 0, {1, 0, 0},
       {"fb delete r1", "server :456/request/delete/r1"},
       true, true},
      {"a booster from a friend",
       {"r2", "17", "", "sendbooster"},
       3, 1, {1, 0, 0},
       {"fb delete r2", "server :456/request/delete/r2"},
       true, true},
      {"a friend asks for energy",
       {"r3", "17", "", "askenergy"},
       3, 1, {1, 1, 0},
       {"fb request [17] sendenergy title / sendenergy message sendenergy",
        "server :456/request/add?from=42&to=17&data=sendenergy", "fb delete r3", "server :456/request/delete/r3"},
       false, true},
      {"the user asks a friend",
       {"", "42", "17", "askenergy"},
       3, 1, {1, 1, 0},
       {"fb request [17] askenergy title / askenergy message askenergy",
        "server :456/request/add?from=42&to=17&data=askenergy"},
       false, false},
      {"the user asks a friend who does not play",
       {"", "42", "vk9", "askenergy"},
       3, 1, {1, 1, 0},
       {"fb request [vk9] askenergy title / askenergy message askenergy",
        "server :456/request/add?from=42&to=vk9&data=askenergy", "vk send 9"},
       false, false},
      {"the user asks someone of no network the game knows",
       {"", "42", "5", "askenergy"},
       3, 1, {1, 1, 0},
       {"fb request [5] askenergy title / askenergy message askenergy",
        "server :456/request/add?from=42&to=5&data=askenergy"},
       false, false},
      {"a kind of no use",
       {"r6", "17", "", "SendEnergy"},
       3, 1, {1, 1, 0},
       {"fb delete r6", "server :456/request/delete/r6"},
       false, false},
      {"ids that a URL cannot hold as they are",
       {"r 7/&", "17", "", "sendbooster"},
       3, 2, {1, 1, 0},
       {"fb delete r 7/&", "server :456/request/delete/r%207%2f%26"},
       true, true},
  };
  for (const Case& c : cases) {
    services.Log.clear();
    AcceptGameRequest(c.Request);
    EXPECT_EQ(GetResource(EnergyResource), c.Energy) << c.Label;
    EXPECT_EQ(GetResource(FriendBoosterResource), c.FreeBoosters) << c.Label;
    EXPECT_EQ(StatisticsInstance.AcceptedRequests, c.Accepted) << c.Label;
    EXPECT_EQ(services.Log, c.Calls) << c.Label;
    // A false flag checks nothing, since a file saved by an earlier case may still match.
    if (c.SavesSettings) {
      EXPECT_TRUE(SettingsSaved()) << c.Label;
    }
    if (c.SavesStatistics) {
      EXPECT_TRUE(StatisticsSaved()) << c.Label;
    }
  }
  // The whole table earned one energy and two boosters.
  EXPECT_EQ(StatisticsInstance.MoneyEarned, (std::array<int, 4>{0, 0, 1, 2}));
}

TEST_F(GameRequestAcceptanceTest, AnsweringOrAskingStartsTheFriendsCooldown) {
  AcceptGameRequest({"r3", "17", "", "askenergy"});
  AcceptGameRequest({"", "42", "vk9", "askenergy"});
  const Player& friendWhoPlays = *PlayerRegistryInstance.FindFriend("17");
  // The timer started is that of the kind sent back, not of the ask received.
  ASSERT_NE(friendWhoPlays.FindRequestTimer(SendEnergyRequest), nullptr);
  EXPECT_EQ(friendWhoPlays.FindRequestTimer(SendEnergyRequest)->Time.Seconds, Now);
  EXPECT_FALSE(PlayerRegistryInstance.CanSendGameRequest("17", "sendenergy"));
  EXPECT_TRUE(PlayerRegistryInstance.FindOtherPlayer("vk9")->RequestTimers.empty());
  EXPECT_NE(SavedPlayersText().find(u"<GameRequestTimer>"), std::u16string::npos) << "the players are saved";
}

// A plain TEST builds no fixture, so nothing here attaches services or logs a user in. Only the
// first request raises the energy, from 2 to 3.
TEST(GameRequestAcceptance, WithNothingAttachedOnlyTheGameChanges) {
  Settings.Money = {0, 0, 2, 0};
  AcceptGameRequest({"r1", "17", "", "sendenergy"});
  AcceptGameRequest({"r3", "17", "", "askenergy"});
  AcceptGameRequest({"", "OfflinePlayerId", "vk9", "askenergy"});
  EXPECT_EQ(GetResource(EnergyResource), 3);
}

}  // namespace
