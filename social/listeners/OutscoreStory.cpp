/*
 * Composes the two messages about outscored friends: a story path posted through the Facebook
 * client, and a push text returned to the caller. Both start from localized texts held as UTF-16
 * and are converted to UTF-8 at the end.
 */
#include "social/listeners/OutscoreStory.h"

#include "engine/EngineServices.h"
#include "engine/text/StringUtilities.h"
#include "social/SocialServices.h"
#include "social/listeners/GameNotifications.h"

namespace {

constexpr const char* StoryPath = "/outscore_friends.php?title=";
constexpr const char* FriendsParameter = "&friends=";
constexpr const char* LevelKey = "level";
constexpr const char* PushTextKey = "notification_outscore";

// The first occurrence only; nothing when the pattern is absent.
void ReplaceFirst(std::u16string& text, const std::u16string& pattern, const std::u16string& replacement) {
  std::size_t at = text.find(pattern);
  if (at != std::u16string::npos) text.replace(at, pattern.size(), replacement);
}

}  // namespace

std::string BuildOutscoreStoryPath(const std::string& encodedTitle, int outscoredFriends) {
  // The title goes in unchanged, so the caller must have encoded it. "A" with 3 friends gives
  // "/outscore_friends.php?title=A&friends=3".
  return StoryPath + encodedTitle + FriendsParameter + std::to_string(outscoredFriends);
}

void PostOutscoreStory(int levelNumber, int outscoredFriends) {
  std::u16string title = LocalizationInstance.GetText(LevelKey) + u" " + WidenString(std::to_string(levelNumber));
  // Encoded before it is joined to the path: a blank or "&" in a translated title would otherwise
  // break the query.
  std::string path = BuildOutscoreStoryPath(UrlEncode(WideToUtf8(title)), outscoredFriends);
  FacebookClient* client = GameFacebookInstance.Client.get();
  if (client) client->PostStory(PlayerRegistryInstance.UserId(), path);
}

OutscorePush ComposeOutscorePush(const std::string& /*friendId*/, int score) {
  std::u16string text = LocalizationInstance.GetText(PushTextKey);
  // The score first: a name could hold "%i" itself.
  ReplaceFirst(text, u"%i", WidenString(std::to_string(score)));
  ReplaceFirst(text, u"%s", PlayerRegistryInstance.GetUserFirstName());
  return {WideToUtf8(text), NotificationKindNames[OutscoredNotification]};
}
