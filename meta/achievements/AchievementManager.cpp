/*
 * Owns the achievement kinds, passes game events on to them, pays rewards and reports to the
 * outside listeners. An event can move goals to reached; they stay so until they are paid and
 * evaluated or claimed from the list. Resource events settle the money kind at once, while the
 * level-end update only reports. At start-up the kinds must be created before the rewards are
 * loaded, since loading ends by evaluating them.
 */
#include "meta/achievements/AchievementManager.h"

#include <algorithm>
#include <cstdint>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "game/GameServices.h"
#include "game/state/AnalyticsValues.h"
#include "game/state/Resources.h"
#include "game/state/SaturatedInt.h"
#include "game/state/SettingsFile.h"
#include "meta/MetaServices.h"
#include "meta/achievements/AchievementAnalytics.h"
#include "meta/achievements/AchievementBonusesInChain.h"
#include "meta/achievements/AchievementBoosters.h"
#include "meta/achievements/AchievementChainLength.h"
#include "meta/achievements/AchievementInGameActions.h"
#include "meta/achievements/AchievementMoney.h"
#include "meta/achievements/AchievementObstacles.h"
#include "meta/achievements/AchievementScore.h"
#include "meta/achievements/AchievementSocial.h"
#include "meta/achievements/AchievementStars.h"

namespace {

const std::string RewardTag = "<Reward>";
constexpr std::int64_t FullPercent = 100;

// A count of 45 out of 60 gives 75, and 90 out of 60 is cut from 150 to 100.
int PercentOf(const ProgressRecord& record) {
  // Keeps a target of 0 from causing a division by zero.
  if (record.Target <= 0) return 0;
  // In 64 bits: a count above 21 million would overflow the product in 32.
  return static_cast<int>(std::min(std::int64_t{record.Current} * FullPercent / record.Target, FullPercent));
}

}  // namespace

// Reports, pays and then settles one kind. Only goals that the kind lists can be paid here.
void AchievementManager::CheckAchievement(Achievement* achievement) {
  if (!achievement) return;
  std::vector<ProgressRecord> records;
  achievement->ListProgress(records);
  // Comes before the payment, so listeners are told about a goal while it still counts as new.
  ReportProgress(records);
  for (const ProgressRecord& record : records) {
    if (record.State != GoalReached) continue;
    GiveReward(record.Id);
    LogRewardPoints(record.Id);
  }
  // Must come last: it turns reached into done, and the loop above would then find nothing to pay.
  achievement->Evaluate();
}

void AchievementManager::UpdateAll() {
  // Runs first so that the records below already contain the goals reached by this level. They are
  // not paid here and stay reached.
  Broadcast(&Achievement::OnProgress);
  std::vector<ProgressRecord> records;
  CollectProgress(records);
  ReportProgress(records);
  ReportScore();
}

void AchievementManager::OnResourceAdded(int kind) {
  Broadcast(&Achievement::OnResourceAdded, kind);
  // Other kinds get the event too, but only the money kind is paid and settled straight away.
  CheckAchievement(Money);
}

void AchievementManager::OnResourceSpent(int kind) {
  Broadcast(&Achievement::OnResourceSpent, kind);
  CheckAchievement(Money);
}

void AchievementManager::CollectProgress(std::vector<ProgressRecord>& records) const {
  // Kinds append their records, so without this a reused vector would hold old records as well.
  records.clear();
  for (const auto& achievement : Achievements) achievement->ListProgress(records);
}

void AchievementManager::CollectNewIds(std::vector<int>& ids) const {
  ids.clear();
  std::vector<ProgressRecord> records;
  CollectProgress(records);
  for (const ProgressRecord& record : records) {
    if (record.State == GoalReached) ids.push_back(record.Id);
  }
}

void AchievementManager::ReportProgress(const std::vector<ProgressRecord>& records) {
  for (auto& listener : Listeners) {
    for (const ProgressRecord& record : records) {
      // A goal that is reached but unpaid sends true for both flags; a done one sends true and
      // then false.
      listener->ReportProgress(record.Id, PercentOf(record), record.State != GoalOpen, record.State == GoalReached);
    }
  }
}

void AchievementManager::ReportScore() {
  for (auto& listener : Listeners) listener->ReportScore(LevelScoreTable.PlayerTotalScore());
}

// Leaves the goal's state alone, so the caller must mark it done or evaluate it, or a second call
// pays again.
void AchievementManager::GiveReward(int id) {
  Reward reward = RewardOf(id);
  AddResource(GoldResource, reward.Gold);
  AddResource(CoinsResource, reward.Coins);
  // Saved once, after both amounts were added.
  SaveSettings();
  LogAchievementReward(reward.Gold, reward.Coins);
}

void AchievementManager::LogRewardPoints(int id) {
  Reward reward = RewardOf(id);
  // Summed in 64 bits and limited to the int range only at the end, so two large amounts cannot
  // overflow.
  std::int64_t points = 0;
  if (reward.Gold > 0) points += GoldPoints(reward.Gold);
  if (reward.Coins > 0) points += CoinPoints(reward.Coins);
  LogAchievementPoints(id, SaturatedInt(points));
}

void AchievementManager::DeleteAll() {
  // Both point to objects owned by Achievements and would dangle once that is cleared.
  Social = nullptr;
  Money = nullptr;
  Achievements.clear();
  Listeners.clear();
}

void AchievementManager::EvaluateAll() {
  Broadcast(&Achievement::Evaluate);
}

// Asks the kinds directly, so it also sees goals of unlisted kinds, which CollectNewIds cannot
// find.
bool AchievementManager::HasNew() const {
  return std::any_of(Achievements.begin(), Achievements.end(),
                     [](const auto& achievement) { return achievement->HasNew(); });
}

void AchievementManager::OnChain(int length) {
  Broadcast(&Achievement::OnChain, length);
}

void AchievementManager::OnBonusesInChain() { Broadcast(&Achievement::OnBonusesInChain); }

void AchievementManager::OnScore() { Broadcast(&Achievement::OnScore); }

void AchievementManager::OnObstacles() { Broadcast(&Achievement::OnObstacles); }

void AchievementManager::OnSocialConnected() { Broadcast(&Achievement::OnSocialConnected); }

void AchievementManager::OnFriendsOutscored() { Broadcast(&Achievement::OnFriendsOutscored); }

void AchievementManager::OnRequestSent() { Broadcast(&Achievement::OnRequestSent); }

void AchievementManager::OnRequestAccepted() { Broadcast(&Achievement::OnRequestAccepted); }

Reward AchievementManager::RewardOf(int id) const {
  // Keeps an id outside the table from indexing past the array.
  if (id < 0 || id >= GoalCount) return {};
  return Rewards[id];
}

namespace {

// Appends a kind and hands it back, so the manager can keep the kinds it checks by name.
template <typename Kind>
Kind* AddKind(AchievementManager& manager) {
  auto kind = std::make_unique<Kind>();
  // Taken before the move, which empties the unique_ptr. It stays valid when the vector grows,
  // because only the owning pointers are relocated.
  Kind* added = kind.get();
  manager.Achievements.push_back(std::move(kind));
  return added;
}

}  // namespace

void CreateAchievements() {
  AchievementManager& manager = AchievementManagerInstance;
  // Destroys the kinds of an earlier call; Social and Money are pointed at the new ones at the
  // end.
  manager.Achievements.clear();
  // The order of these calls is the order in which records are collected and so the basic order of
  // the achievement list.
  AddKind<AchievementChainLength>(manager);
  AddKind<AchievementBonusesInChain>(manager);
  AddKind<AchievementScore>(manager);
  AddKind<AchievementObstacles>(manager);
  AddKind<AchievementStars>(manager);
  AddKind<AchievementInGameActions>(manager);
  AddKind<AchievementBoosters>(manager);
  manager.Social = AddKind<AchievementSocial>(manager);
  manager.Money = AddKind<AchievementMoney>(manager);
}

void LoadAchievementRewards(const std::string& fileName) {
  std::string text;
  FileSystemInstance.ReadTextFile(fileName, text, true);
  ReadAchievementRewards(text);
  // Goals whose counters already meet the target become done without payment, so the player's
  // statistics should be in place by now.
  AchievementManagerInstance.EvaluateAll();
}

void ReadAchievementRewards(const std::string& text) {
  AchievementManager& manager = AchievementManagerInstance;
  // A text with fewer blocks than goals leaves the remaining ids with a default reward instead of
  // an earlier one.
  manager.Rewards.fill({});
  DescDocument document(text);
  DescDocument body;
  // The goal id is the block's position among the reward blocks: the third one belongs to goal 2.
  // Ids without a goal, such as 27, still use up a block. Other tags are skipped without advancing
  // the count.
  int taken = 0;
  for (const TextPair& block : document.Blocks) {
    // Further blocks are ignored, which keeps the index inside Rewards.
    if (taken >= AchievementManager::GoalCount) break;
    if (block.First != RewardTag) continue;
    body.SetText(block.Second);
    manager.Rewards[taken++].Read(body);
  }
}
