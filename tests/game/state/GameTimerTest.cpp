#include "game/state/GameTimer.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/platform/headless/FakeClock.h"

namespace {

TEST(GameTimer, StampsTheInstalledClock) {
  FakeClock clock;
  clock.Set(4102444800, 250000);
  GameClock = &clock;
  GameTimer timer;
  timer.Update();
  EXPECT_EQ(timer.Now.Seconds, 4102444800);
  EXPECT_EQ(UnixTimeNow().Microseconds, 250000);
}

TEST(GameTimer, TimersWithIdsSaveAndLoadBoth) {
  GameTimerAndId timer;
  timer.Time = 4102444800;
  timer.Id = "vk42";
  DescWriter writer;
  timer.Save(writer);
  EXPECT_EQ(writer.Text(), "Time=4102444800\nId=vk42\n");
  GameTimerAndId reread;
  reread.StartMicroseconds = 7;
  reread.Load(DescDocument(writer.Text()));
  EXPECT_EQ(reread.Time, 4102444800);
  EXPECT_EQ(reread.Id, "vk42");
  EXPECT_EQ(reread.StartMicroseconds, 0);
}

TEST(GameTimer, MissingOrEmptyTimeIsIdle) {
  for (const char* text : {"", "Time=\n", "Other=5\n"}) {
    GameTimer timer;
    timer.Time = 99;
    timer.Load(DescDocument(text));
    EXPECT_EQ(timer.Time, 0) << text;
  }
  GameTimerAndId keepsId;
  keepsId.Id = "kept";
  keepsId.Load(DescDocument("Time=5\n"));
  EXPECT_EQ(keepsId.Id, "kept");
}

}  // namespace
