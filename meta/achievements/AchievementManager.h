#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "meta/achievements/Achievement.h"
#include "meta/achievements/AchievementListener.h"
#include "meta/achievements/ProgressRecord.h"
#include "meta/achievements/Reward.h"

class AchievementMoney;
class AchievementSocial;

// The achievement kinds, the rewards of the 41 goals and the outside achievement services. One
// instance, `AchievementManagerInstance`: empty until start-up creates the kinds and reads the
// rewards. Gameplay and the social scenes report their events here; every event reaches every
// kind in creation order.
class AchievementManager {
 public:
  static constexpr int GoalCount = 41;

  // Pays the reached goals of one kind, then evaluates it; nothing for null.
  void CheckAchievement(Achievement* achievement);
  // At a level's end: the goals tested only then, and the reports to the listeners.
  void UpdateAll();
  void OnResourceAdded(int kind);
  void OnResourceSpent(int kind);
  // Every listed goal of every kind, in list order.
  void CollectProgress(std::vector<ProgressRecord>& records) const;
  // The ids of the goals reached and not yet paid, in list order.
  void CollectNewIds(std::vector<int>& ids) const;
  void ReportProgress(const std::vector<ProgressRecord>& records);
  void ReportScore();
  // The goal's gold and coins, saved with the settings; nothing for an id that is not a goal.
  void GiveReward(int id);
  void LogRewardPoints(int id);
  void DeleteAll();

  // The events, each to every kind.
  void EvaluateAll();
  // Whether any kind has a goal reached and not yet paid.
  bool HasNew() const;
  void OnChain(int length);
  void OnBonusesInChain();
  void OnScore();
  void OnObstacles();
  void OnSocialConnected();
  void OnFriendsOutscored();
  void OnRequestSent();
  void OnRequestAccepted();

  // Owned, in creation order.
  std::vector<std::unique_ptr<Achievement>> Achievements;
  // Kinds of Achievements, for the checks after social events and resource changes.
  AchievementSocial* Social = nullptr;
  AchievementMoney* Money = nullptr;
  // Owned; nothing in the game registers one.
  std::vector<std::unique_ptr<AchievementListener>> Listeners;
  // By goal id; 0 until "ar.desc" is read.
  std::array<Reward, GoalCount> Rewards{};

 private:
  // Rewards[id], or nothing for an id that is not a goal.
  Reward RewardOf(int id) const;
  // One operation on every kind, in creation order.
  template <typename... Arguments>
  void Broadcast(void (Achievement::*operation)(Arguments...), Arguments... arguments) {
    for (auto& achievement : Achievements) (achievement.get()->*operation)(arguments...);
  }
};

// Start-up: the nine kinds in their order, every goal open. Kinds created before are replaced.
void CreateAchievements();
// Start-up, right after: the rewards of the data file, then an evaluation of every kind, so that
// goals the stored statistics reach start done.
void LoadAchievementRewards(const std::string& fileName);
// Each "<Reward>" block, in file order, pays the next goal from 0; other blocks take no goal.
// Goals the text does not reach pay nothing.
void ReadAchievementRewards(const std::string& text);
