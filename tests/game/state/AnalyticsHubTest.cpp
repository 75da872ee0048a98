/*
 * Sends events, texts and value lists through the global analytics hub and compares what recording
 * listeners write down. A listener hears the hub from its construction on, with no further call.
 * The Log functions filter by id and may add a follow-up text, while the Send functions pass on
 * what they get.
 */
#include "game/state/AnalyticsHub.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/GameServices.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

using Events = std::vector<std::string>;

// Initialising needs no listener: the hub still marks itself as initialised.
TEST(AnalyticsHub, WithoutListenersEverythingGoesNowhere) {
  InitAnalytics();
  LogAnalyticsEvent(8, 1, 0);
  LogAnalyticsText(32, "", "");
  SendAnalyticsEvent(30, 4, 500);
  EXPECT_TRUE(AnalyticsHubInstance.Initialised);
}

// The first event sets off the initialisation itself, so "init" leads the list. The explicit
// InitAnalytics at the end adds no second "init".
TEST(AnalyticsHub, ListenersAreInitialisedOnceBeforeTheFirstEvent) {
  RecordingAnalytics listener;
  LogAnalyticsEvent(52, 3, 0);
  LogAnalyticsText(34, "", "");
  InitAnalytics();
  EXPECT_EQ(listener.Events, (Events{"init", "event 52 3 0", "text 34 '' ''"}));
}

// Ids from 60 up are dropped by the Log functions: 59 passes and 60 does not. Follow-ups depend on
// both the id and the first value: event 8 with 1 adds text 21, event 9 with 6 adds text 22, and
// event 8 with 2 or event 9 with 1 adds nothing.
TEST(AnalyticsHub, WhatReachesAListener) {
  struct Case {
    const char* Label;
    std::function<void()> Send;
    Events Received;
  };
  const Case cases[] = {
      {"an event below 60", [] { LogAnalyticsEvent(59, 2, 7); }, {"event 59 2 7"}},
      {"an event of 60 is dropped", [] { LogAnalyticsEvent(60, 2, 7); }, {}},
      {"a text of 60 is dropped", [] { LogAnalyticsText(60, "a", "b"); }, {}},
      {"a text below 60", [] { LogAnalyticsText(37, "a", "b"); }, {"text 37 'a' 'b'"}},
      {"a direct event is never dropped", [] { SendAnalyticsEvent(61, 1, 2); }, {"event 61 1 2"}},
      {"level 1 starts", [] { LogAnalyticsEvent(8, 1, 0); }, {"event 8 1 0", "text 21 '' ''"}},
      {"level 2 starts", [] { LogAnalyticsEvent(8, 2, 0); }, {"event 8 2 0"}},
      {"level 6 is won", [] { LogAnalyticsEvent(9, 6, 0); }, {"event 9 6 0", "text 22 '' ''"}},
      {"level 1 is won", [] { LogAnalyticsEvent(9, 1, 0); }, {"event 9 1 0"}},
      {"a direct level start has no follow-up", [] { SendAnalyticsEvent(8, 1, 0); }, {"event 8 1 0"}},
      {"values are never dropped", [] { SendAnalyticsValues(61, {56, -1}); }, {"values 61 {56, -1}"}},
  };
  for (const Case& c : cases) {
    RecordingAnalytics listener;
    // Initialising and then clearing keeps "init" out of the list, so that it holds only what Send
    // caused.
    InitAnalytics();
    listener.Events.clear();
    c.Send();
    EXPECT_EQ(listener.Events, c.Received) << c.Label;
  }
}

TEST(AnalyticsHub, EachListenerHearsTheEventBeforeItsFollowUp) {
  RecordingAnalytics first;
  RecordingAnalytics second;
  InitAnalytics();
  first.Events.clear();
  second.Events.clear();
  LogAnalyticsEvent(8, 1, 0);
  EXPECT_EQ(first.Events, (Events{"event 8 1 0", "text 21 '' ''"}));
  EXPECT_EQ(second.Events, (Events{"event 8 1 0", "text 21 '' ''"}));
}

TEST(AnalyticsHub, AProfilesPrivateValuesGoToTheListenersOnlyAndAreNeverLogged) {
  RecordingAnalytics listener;
  InitAnalytics();
  listener.Events.clear();
  // Capturing starts after the initialisation, so that only output of the send itself can fail the
  // test.
  testing::internal::CaptureStderr();
  // A user number, an age, a sex and the payer flag.
  SendAnalyticsValues(56, {4711, 34, 2, 1});
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(listener.Events, (Events{"values 56 {4711, 34, 2, 1}"}));
}

}  // namespace
