/*
 * Checks how a timer takes its time from the installed clock and how its fields go out to the save
 * text and come back. Loading runs through DescDocument, and the cases feed it missing, empty,
 * oversized and negative times to see which value the timer ends up with.
 */
#include "game/state/GameTimer.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "engine/files/DescDocument.h"
#include "engine/files/DescWriter.h"
#include "engine/platform/headless/FakeClock.h"
#include "game/state/DescGetters.h"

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
  // The saved text holds no such key, so the 7 is there to show that Load sets the field back to
  // 0.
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

TEST(GameTimer, ATimeIsHeldBetween1970AndTheYear9999) {
  struct Case {
    const char* Text;
    std::int64_t Time;
  };
  // 253402300799 is the last second of the year 9999 and passes unchanged, while the twenty-digit
  // number does not even fit 64 bits and must still end at that limit.
  const Case cases[] = {
      {"Time=9223372036854775807\n", LatestTimeStamp},
      {"Time=99999999999999999999\n", LatestTimeStamp},
      {"Time=-9223372036854775808\n", 0},
      {"Time=-5\n", 0},
      {"Time=253402300799\n", LatestTimeStamp},
      {"Time=4102444800\n", 4102444800},
  };
  for (const Case& c : cases) {
    GameTimer timer;
    timer.Load(DescDocument(c.Text));
    EXPECT_EQ(timer.Time, c.Time) << c.Text;
  }
}

TEST(GameTimer, AnIdTheFileCouldNotGiveBackIsCleaned) {
  GameTimerAndId timer;
  testing::internal::CaptureStderr();
  // The logged value has already lost its leading space and the part from the slashes on, so just
  // the braces are left to drop.
  timer.Load(DescDocument("Time=5\nId= vk{42}//x\n"));
  EXPECT_EQ(timer.Id, "vk42");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Saves: the Id value \"vk{42}\" is read as \"vk42\"\n")
      << "logged once, with what the reader saw";
}

}  // namespace
