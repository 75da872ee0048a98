#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/Clock.h"

class DescDocument;
class DescWriter;

// The wall clock the game's timers read: the installed clock (tests install a fake one).
TimeValue UnixTimeNow();

// A timer that survives the game: the Unix second at which its running period started, 0 or less
// while idle. Update stamps the current time, and a period that would start later starts then; the
// owner decides what a period means.
class GameTimer {
 public:
  virtual ~GameTimer() = default;
  // "Time", 0 when missing or empty.
  virtual void Load(const DescDocument& block);
  virtual void Save(DescWriter& writer) const;
  virtual void Update();

  std::int64_t Time = 0;
  int StartMicroseconds = 0;
  TimeValue Now;
};

// A timer with the id of what it times (a friend's player id for the remote-push timers).
class GameTimerAndId : public GameTimer {
 public:
  // Also "Id" when present.
  void Load(const DescDocument& block) override;
  void Save(DescWriter& writer) const override;

  std::string Id;
};

// The timer's Save as the body of a block with the tag.
void WriteTimerBlock(DescWriter& writer, const std::string& tag, const GameTimer& timer);
