/*
 * Turns a paid goal's gold, coins and points into analytics events. Each amount above 0 is logged
 * under two event numbers with the same level and value, so a change to one call of a pair usually
 * concerns the other.
 */
#include "meta/achievements/AchievementAnalytics.h"

#include "game/state/AnalyticsHub.h"
#include "game/state/AnalyticsValues.h"

namespace {

constexpr int GoldRewardEvent = 38;
constexpr int GoldRewardEventToo = 40;
constexpr int CoinRewardEvent = 39;
constexpr int CoinRewardEventToo = 48;
constexpr int GoalPointsEvent = 30;
constexpr int LevelPointsEvent = 31;

}  // namespace

void LogAchievementReward(int gold, int coins) {
  // Read once, so all events of one reward carry the same level.
  int level = AnalyticsLevelOrLast();
  if (gold > 0) {
    LogAnalyticsEvent(GoldRewardEvent, level, GoldPoints(gold));
    LogAnalyticsEvent(GoldRewardEventToo, level, GoldPoints(gold));
  }
  if (coins > 0) {
    LogAnalyticsEvent(CoinRewardEvent, level, CoinPoints(coins));
    LogAnalyticsEvent(CoinRewardEventToo, level, CoinPoints(coins));
  }
}

void LogAchievementPoints(int id, int points) {
  // The second argument is the goal id here, whereas the call below passes the level in that
  // place.
  SendAnalyticsEvent(GoalPointsEvent, id, points);
  LogAnalyticsEvent(LevelPointsEvent, AnalyticsLevelOrLast(), points);
}
