#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameServices.h"
#include "game/state/AnalyticsListener.h"

// An analytics listener that keeps every call as a plain line a test can compare ("event 38 5
// 500", "text 21 '' ''", "values 23 {1, 2}", "init"), listening for its lifetime.
class RecordingAnalytics : public AnalyticsListener {
 public:
  RecordingAnalytics() { AnalyticsHubInstance.Listeners.push_back(this); }
  ~RecordingAnalytics() override {
    auto& listeners = AnalyticsHubInstance.Listeners;
    listeners.erase(std::remove(listeners.begin(), listeners.end(), this), listeners.end());
  }

  void Init() override { Events.push_back("init"); }
  void LogValues(int code, const std::vector<int>& values) override {
    std::string line = "values " + std::to_string(code) + " {";
    for (std::size_t i = 0; i < values.size(); ++i) line += (i ? ", " : "") + std::to_string(values[i]);
    Events.push_back(line + "}");
  }
  void LogEvent(int code, int a, int b) override {
    Events.push_back("event " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b));
  }
  void LogText(int code, const std::string& a, const std::string& b) override {
    Events.push_back("text " + std::to_string(code) + " '" + a + "' '" + b + "'");
  }

  // The calls after the listener's Init.
  std::vector<std::string> Events;
};
