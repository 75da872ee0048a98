/*
 * Forwards game state's achievement events, id collection and update requests to the one
 * achievement manager. Nothing is stored or decided here, so a change in how achievements react
 * belongs in the manager.
 */
#include "meta/achievements/MetaAchievementHooks.h"

#include "meta/MetaServices.h"

void MetaAchievementHooks::OnResourceAdded(int kind) { AchievementManagerInstance.OnResourceAdded(kind); }

void MetaAchievementHooks::OnResourceSpent(int kind) { AchievementManagerInstance.OnResourceSpent(kind); }

void MetaAchievementHooks::OnObstacles() { AchievementManagerInstance.OnObstacles(); }

void MetaAchievementHooks::CollectNewIds(std::vector<int>& ids) { AchievementManagerInstance.CollectNewIds(ids); }

void MetaAchievementHooks::EvaluateAll() { AchievementManagerInstance.EvaluateAll(); }

void MetaAchievementHooks::UpdateAll() { AchievementManagerInstance.UpdateAll(); }
