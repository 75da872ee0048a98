/*
 * Gives social tests a common starting point and short helpers that add friends and list ids for
 * comparison.
 */
#pragma once

#include <string>
#include <vector>

#include "social/SocialServices.h"
#include "tests/social/players/PlayersFileTest.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/TestPlayers.h"
#include "tests/support/RecordingAnalytics.h"

// A saved game with the offline player loaded, every outside service attached to one log, and a
// recording analytics listener.
class SocialGameTest : public PlayersFileTest {
 protected:
  // Members are built before this body runs, so the services and analytics are already attached
  // while the players load.
  SocialGameTest() { LoadPlayers(); }

  static Player* AddFriend(const std::string& id, int score = 0) { return AddPlayingFriend(id, score); }
  static Player* AddOtherPlayer(const std::string& id) { return AddNotPlayingFriend(id); }

  // The ids keep the registry's order, so a comparison checks the order as well as who is listed.
  static std::vector<std::string> FriendIds() {
    std::vector<std::string> ids;
    for (const auto& player : PlayerRegistryInstance.Friends) ids.push_back(player->Id);
    return ids;
  }

  static std::vector<std::string> OtherPlayerIds() {
    std::vector<std::string> ids;
    for (const auto& player : PlayerRegistryInstance.OtherPlayers) ids.push_back(player->Id);
    return ids;
  }

  AttachedServices services;
  RecordingAnalytics analytics;
};
