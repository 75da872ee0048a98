/*
 * Ties four unlisted goals to the social statistics, each with an event of its own that advances
 * that goal alone.
 */
#include "meta/achievements/AchievementSocial.h"

#include "meta/MetaServices.h"

namespace {

// These index the constructor's table, so a row added or moved there needs the same change here.
enum Position { Connected, Outscored, RequestsSent, RequestsAccepted };
// Both request goals read this one index of their arrays, so requests counted at other indexes do
// not move them.
constexpr int EnergyRequests = 0;

std::int64_t Connection() { return StatisticsInstance.FBConnected; }
std::int64_t FriendsOutscored() { return StatisticsInstance.OutscoredFriends; }
std::int64_t SentEnergy() { return StatisticsInstance.SentRequests[EnergyRequests]; }
std::int64_t AcceptedEnergy() { return StatisticsInstance.AcceptedRequests[EnergyRequests]; }

}  // namespace

AchievementSocial::AchievementSocial()
    : GoalTableAchievement(
          {
              {UnlistedGoalId, 1, Connection},
              {UnlistedGoalId, 20, FriendsOutscored},
              {UnlistedGoalId, 50, SentEnergy},
              {UnlistedGoalId, 250, AcceptedEnergy},
          },
          Listing::Unlisted) {}

void AchievementSocial::OnSocialConnected() { Advance(At(Connected)); }

void AchievementSocial::OnFriendsOutscored() { Advance(At(Outscored)); }

void AchievementSocial::OnRequestSent() { Advance(At(RequestsSent)); }

void AchievementSocial::OnRequestAccepted() { Advance(At(RequestsAccepted)); }
