#pragma once

#include <cstdint>
#include <string>

class JsonField;

// A user record of a social network's reply, as the game reads it.
struct SocialUser {
  std::string Id;
  std::u16string FirstName;
  std::u16string LastName;
  // Facebook: the friend has the game.
  bool Installed = false;
  // VKontakte only.
  std::string PictureAddress;
  std::string BirthDate;
  int Sex = -1;
};

// VKontakte users are players of the id "vk" and the user number.
std::string VKontakteIdOf(std::int64_t userNumber);
// The user number of a VKontakte player id ("vk42" gives "42"); empty for any other id.
std::string VKontakteUserNumber(const std::string& playerId);

// "id" (a string; empty when it is none), "first_name" and "last_name" from UTF-8, and "installed"
// when it is a boolean (else false).
void ParseFacebookUser(const JsonField& record, SocialUser& user);
// False, and the user left as it was, for a deactivated profile (a "deactivated" member) or a
// record without an integer "id". Otherwise the id is "vk" and the number; the names; "photo_200"
// and "bdate" when they are strings, else empty; "sex" when an integer, else -1.
bool ParseVKontakteUser(const JsonField& record, SocialUser& user);

// The number of friend records a VKontakte friends reply holds: its "count", but never more than
// its "items" array has.
unsigned CountVKontakteFriends(const JsonField& reply);
// The age from a VKontakte birth date "D.M.YYYY" in the given year; -1 when the date holds no
// four-digit year ("D.M", empty, or anything else).
int AgeFromBirthDate(const std::string& birthDate, int currentYear);
