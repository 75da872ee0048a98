#pragma once

#include "meta/achievements/GoalTableAchievement.h"

// Social goals, which the list never shows and which pay nothing: an account connected, friends
// outscored, requests sent and accepted.
class AchievementSocial : public GoalTableAchievement {
 public:
  AchievementSocial();
  void OnSocialConnected() override;
  void OnFriendsOutscored() override;
  void OnRequestSent() override;
  void OnRequestAccepted() override;
};
