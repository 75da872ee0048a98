/*
 * Passes analytics calls to the hub's listeners in list order, after making sure that their Init
 * has run. The Log functions drop codes of 60 and above, while the Send functions filter nothing.
 * Listeners are called from within a loop over the vector, so none may add or remove listeners
 * during a call.
 */
#include "game/state/AnalyticsHub.h"

#include <algorithm>

#include "game/GameServices.h"
#include "game/state/AnalyticsListener.h"

namespace {

// Codes from here on are not the hub's; offers past the third would reach them.
constexpr int FirstDroppedCode = 60;
constexpr int PricePointsPerGold = 5;

constexpr int LevelStartEvent = 8;
constexpr int LevelWonEvent = 9;
struct FollowUp {
  int Event;
  int Level;
  int TextEvent;
};
constexpr FollowUp FollowUps[] = {{LevelStartEvent, 1, 21}, {LevelWonEvent, 6, 22}};

}  // namespace

void InitAnalytics() {
  // Listeners have to be in the list before the first event, as Init goes through it only once.
  if (AnalyticsHubInstance.Initialised) return;
  for (AnalyticsListener* listener : AnalyticsHubInstance.Listeners) listener->Init();
  AnalyticsHubInstance.Initialised = true;
}

void LogAnalyticsText(int code, const std::string& a, const std::string& b) {
  InitAnalytics();
  if (code >= FirstDroppedCode) return;
  for (AnalyticsListener* listener : AnalyticsHubInstance.Listeners) listener->LogText(code, a, b);
}

void LogAnalyticsEvent(int code, int a, int b) {
  // Runs even for a code that is then dropped, unlike in LogSpending, which checks the code first.
  InitAnalytics();
  if (code >= FirstDroppedCode) return;
  for (AnalyticsListener* listener : AnalyticsHubInstance.Listeners) {
    listener->LogEvent(code, a, b);
    for (const FollowUp& followUp : FollowUps) {
      // For these two codes a is the level: code 8 with a = 1 sends text event 21 to this listener
      // before the next one hears of the event.
      if (code == followUp.Event && a == followUp.Level) listener->LogText(followUp.TextEvent, "", "");
    }
  }
}

void SendAnalyticsEvent(int code, int a, int b) {
  InitAnalytics();
  for (AnalyticsListener* listener : AnalyticsHubInstance.Listeners) listener->LogEvent(code, a, b);
}

void SendAnalyticsValues(int code, const std::vector<int>& values) {
  InitAnalytics();
  for (AnalyticsListener* listener : AnalyticsHubInstance.Listeners) listener->LogValues(code, values);
}

void LogSpending(int code, int value, int price) {
  if (code >= FirstDroppedCode) return;
  int pricePoints = price <= 0 ? 0 : std::max(1, price * PricePointsPerGold);
  SendAnalyticsValues(code, {CurrentLevelId.Id, value, pricePoints});
}
