/*
 * Turns the VKontakte client's replies into the user, the friends and their pictures. The replies
 * are chained: OnLoggedIn asks for the profile and the friends, the friends' reply asks for the
 * app users, and the app users' reply asks the request server for its list. Friends are therefore
 * registered as not playing first, and those who play are added after them.
 */
#include "social/listeners/GameVKontakte.h"

#include <charconv>
#include <cstdint>
#include <ctime>

#include "game/GameServices.h"
#include "game/state/AnalyticsHub.h"
#include "game/state/SaturatedInt.h"
#include "meta/MetaServices.h"
#include "meta/statistics/StatisticsRecording.h"
#include "social/SocialServices.h"
#include "social/json/JsonReply.h"
#include "social/listeners/AvatarPicture.h"
#include "social/listeners/SocialPlayer.h"
#include "social/requests/RequestKindNames.h"
#include "social/requests/RequestServerUrls.h"
#include "social/services/SocialUser.h"
#include "social/services/WarningBox.h"

namespace {

constexpr int ProfileEvent = 56;
// The year a struct tm counts its years from.
constexpr int TmYearOrigin = 1900;

// The number after "vk"; 0 when there is none.
int UserNumber(const std::string& id) {
  std::string digits = VKontakteUserNumber(id);
  std::int64_t number = 0;
  // from_chars leaves number at 0 when there are no digits or the value does not fit 64 bits. A
  // number beyond the range of int, such as 5000000000, is then limited by SaturatedInt.
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return SaturatedInt(number);
}

int CurrentLocalYear() {
  std::time_t now = static_cast<std::time_t>(UnixTimeNow().Seconds);
  std::tm local{};
  // A time that cannot be converted gives year 0 instead of a date read from an empty struct.
  if (!localtime_r(&now, &local)) return 0;
  return local.tm_year + TmYearOrigin;
}

}  // namespace

void GameVKontakte::OnLoggedIn() {
  if (!Client) return;
  Client->RequestProfile();
  Client->RequestFriends();
}

void GameVKontakte::OnProfile(const std::string& json) {
  JsonReply reply(json);
  SocialUser user;
  // A deactivated profile has no picture and nothing to log.
  if (reply.Parsed() && ParseVKontakteUser(reply.Root().Element(0), user)) {
    RequestPicture(user);
    LogVKontakteProfile(user.Id, user.BirthDate, user.Sex);
  }
  PlayerRegistryInstance.LoginUser(user.Id, user.FirstName, user.LastName);
  // The Facebook listener sets the same field, so it stands for a connection to either network.
  StatisticsInstance.FBConnected = 1;
}

void GameVKontakte::OnFriends(const std::string& json) {
  JsonReply reply(json);
  JsonField items = reply.Root().Member("items");
  // The count is not taken from items itself; an index past its end gives an absent element, not a
  // read out of bounds.
  unsigned count = CountVKontakteFriends(reply.Root());
  for (unsigned i = 0; i < count; ++i) {
    SocialUser user;
    if (!ParseVKontakteUser(items.Element(i), user)) continue;
    PlayerRegistryInstance.AddPlayer(PlayerFromSocialUser(user), false);
    RequestPicture(user);
  }
  if (Client) Client->RequestAppUsers();
}

void GameVKontakte::OnAppUsers(const std::string& json) {
  JsonReply reply(json);
  JsonField users = reply.Root();
  // JSON null is accepted as an empty list: its size is 0 and the loop does not run.
  if (reply.Parsed() && (users.IsNull() || users.IsArray())) {
    for (unsigned i = 0; i < users.Size(); ++i) {
      std::int64_t number = 0;
      // An element that is not an integer is skipped, and the rest are still read.
      if (!users.Element(i).GetInt64(number)) continue;
      SocialUser user;
      // The reply holds bare numbers, so this record has an id (123 gives "vk123") but no names.
      user.Id = VKontakteIdOf(number);
      PlayerRegistryInstance.AddPlayer(PlayerFromSocialUser(user), true);
    }
  }
  SendToRequestServer(ComposeRequestListUrl(PlayerRegistryInstance.UserId()));
}

void GameVKontakte::OnPicture(const std::string& playerId, const std::uint8_t* bytes, std::size_t count) {
  SaveAvatarPicture(playerId, bytes, count);
}

void GameVKontakte::OnRequestSent(const std::string& kindName) { RecordRequestSent(RequestKindIndex(kindName)); }

void GameVKontakte::ShowJoinGroupPrompt(int /*reason*/) { ShowLocalizedWarning("vk_group_title", "vk_group_message"); }

void GameVKontakte::RequestPicture(const SocialUser& user) {
  if (Client) Client->RequestPicture(user.Id, user.PictureAddress, AvatarPictureSize);
}

void LogVKontakteProfile(const std::string& id, const std::string& birthDate, int sex) {
  // Any revenue above 0 marks the player as paying, whatever the amount.
  int payer = Settings.LifetimeRevenue > 0 ? 1 : 0;
  SendAnalyticsValues(ProfileEvent, {UserNumber(id), AgeFromBirthDate(birthDate, CurrentLocalYear()), sex, payer});
}
