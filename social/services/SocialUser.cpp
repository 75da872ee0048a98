/*
 * Turns user records of both social networks into one SocialUser form, and converts between a
 * VKontakte user number and the player id made from it. The prefix on that id marks which network
 * it belongs to. Small helpers read the text members, and names are widened from UTF-8.
 */
#include "social/services/SocialUser.h"

#include <algorithm>

#include "engine/text/StringUtilities.h"
#include "social/json/JsonField.h"

namespace {

const std::string VKontakteIdPrefix = "vk";
constexpr std::size_t YearDigits = 4;

std::u16string Utf8Member(const JsonField& record, const char* name) {
  std::string text;
  record.Member(name).GetString(text);
  return Utf8ToWide(text);
}

std::string StringMember(const JsonField& record, const char* name) {
  std::string text;
  record.Member(name).GetString(text);
  return text;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

}  // namespace

// User number 123 becomes "vk123"; VKontakteUserNumber turns it back into "123".
std::string VKontakteIdOf(std::int64_t userNumber) { return VKontakteIdPrefix + std::to_string(userNumber); }

std::string VKontakteUserNumber(const std::string& playerId) {
  // An id shorter than the prefix simply compares unequal, so it gives an empty string too.
  if (playerId.compare(0, VKontakteIdPrefix.size(), VKontakteIdPrefix) != 0) return {};
  return playerId.substr(VKontakteIdPrefix.size());
}

void ParseFacebookUser(const JsonField& record, SocialUser& user) {
  user.Id = StringMember(record, "id");
  user.FirstName = Utf8Member(record, "first_name");
  user.LastName = Utf8Member(record, "last_name");
  // Cleared before the read, so a reused user does not keep an old flag.
  user.Installed = false;
  record.Member("installed").GetBool(user.Installed);
}

bool ParseVKontakteUser(const JsonField& record, SocialUser& user) {
  std::int64_t number = 0;
  // Both checks come before the first write, so a refused record leaves the user unchanged.
  if (record.HasMember("deactivated") || !record.Member("id").GetInt64(number)) return false;
  user.Id = VKontakteIdOf(number);
  user.FirstName = Utf8Member(record, "first_name");
  user.LastName = Utf8Member(record, "last_name");
  user.PictureAddress = StringMember(record, "photo_200");
  user.BirthDate = StringMember(record, "bdate");
  user.Sex = -1;
  record.Member("sex").GetInt(user.Sex);
  return true;
}

unsigned CountVKontakteFriends(const JsonField& reply) {
  int count = 0;
  // A negative count must go before the unsigned cast, which would make it huge. A count of 5 with
  // 3 items then gives 3, keeping indexes inside the array.
  if (!reply.Member("count").GetInt(count) || count <= 0) return 0;
  return std::min(static_cast<unsigned>(count), reply.Member("items").Size());
}

int AgeFromBirthDate(const std::string& birthDate, int currentYear) {
  std::size_t dot = birthDate.rfind('.');
  if (dot == std::string::npos) return -1;
  std::string year = birthDate.substr(dot + 1);
  // "3.7.1990" passes with "1990", while "3.7" leaves "7" and gives -1. Four plain digits also
  // mean that stoi can neither throw nor overflow.
  if (year.size() != YearDigits || !std::all_of(year.begin(), year.end(), IsDigit)) return -1;
  // Only the years are compared: 1990 in 2020 gives 30, even before the birthday. A year still to
  // come gives -1.
  int age = currentYear - std::stoi(year);
  return age >= 0 ? age : -1;
}
