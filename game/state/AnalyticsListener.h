#pragma once

#include <string>
#include <vector>

// A receiver of the game's analytics events: an outside analytics service. None is part of the
// game; what a listener does with the codes is its own affair.
class AnalyticsListener {
 public:
  virtual void Init() = 0;
  virtual void LogValues(int code, const std::vector<int>& values) = 0;
  virtual void LogEvent(int code, int a, int b) = 0;
  virtual void LogText(int code, const std::string& a, const std::string& b) = 0;
  virtual ~AnalyticsListener() = default;
};
