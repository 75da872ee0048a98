#pragma once

#include <string>
#include <vector>

#include "game/state/GameTimer.h"

class DescWriter;

// When each outscored friend was last told of it (Id: the friend, Time: Unix seconds), so that no
// friend is told again within RemotePushCooldown hours. Saved in "settings.txt". One instance,
// RemotePushTimersInstance.
class RemotePushTimers {
 public:
  // One "<RemotePushTimer>" block per timer, in list order.
  void Write(DescWriter& writer) const;
  bool Contains(const std::string& id) const;
  // Drops the timers whose cooldown has run out; true when one went.
  bool ExpireOld();

  std::vector<GameTimerAndId> Timers;
};

// The outscored friends to be told now: the ids without a running timer stay in the list, and
// each gets a timer starting now. The settings are saved when a timer went or came.
void SelectFriendsToPush(std::vector<std::string>& friendIds);
