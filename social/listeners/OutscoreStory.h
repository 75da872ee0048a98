#pragma once

#include <string>

// The story of friends outscored on a level, and the push text for an outscored friend.

// "/outscore_friends.php?title=" with the title as it stands, then "&friends=" and the count.
std::string BuildOutscoreStoryPath(const std::string& encodedTitle, int outscoredFriends);
// Posts the story as the user (the offline player when no one is logged in): the title is the
// localized "level", a blank and the level number, in UTF-8 and URL-encoded. Nothing without a
// Facebook client.
void PostOutscoreStory(int levelNumber, int outscoredFriends);

// A push text and the notification kind it goes out as.
struct OutscorePush {
  std::string Text;  // UTF-8
  std::string KindName;
};
// The localized "notification_outscore" with its first "%s" replaced by the user's first name and
// its first "%i" by the score. No channel delivers it in this game.
OutscorePush ComposeOutscorePush(const std::string& friendId, int score);
