#pragma once

#include <string>
#include <vector>

class AnalyticsListener;

// The listeners every analytics event goes to. One instance, `AnalyticsHubInstance`; nothing in
// the game adds a listener, so every event may go nowhere.
struct AnalyticsHub {
  // Not owned: whoever adds a listener removes it before it goes.
  std::vector<AnalyticsListener*> Listeners;
  bool Initialised = false;
};

// The listeners' Init, on the first call only.
void InitAnalytics();
// To every listener, for codes below 60 only.
void LogAnalyticsText(int code, const std::string& a, const std::string& b);
// To every listener, for codes below 60 only. A level start of level 1 (code 8) is followed by text
// event 21, a won level 6 (code 9) by text event 22.
void LogAnalyticsEvent(int code, int a, int b);
// Straight to every listener, whatever the code: the events that the helpers above do not filter.
void SendAnalyticsEvent(int code, int a, int b);
// Values straight to every listener, whatever the code. What they carry (a profile's age and sex
// among them) is the listeners' affair: the game itself never logs an analytics event.
void SendAnalyticsValues(int code, const std::vector<int>& values);
// A purchase, for codes below 60 only: the values {current level id, value, the price x 5 (0 for
// a price of 0 or less, at least 1)}.
void LogSpending(int code, int value, int price);
