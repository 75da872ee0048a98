/*
 * Checks how user records from Facebook and VKontakte become a SocialUser, and the small helpers
 * for friend counts, ages and VKontakte ids. The JSON comes from outside, so many cases leave out
 * or mistype a field. A Facebook record is taken with defaults for what is unusable; a VKontakte
 * record can be refused, and then the user stays as it was. Both share one case table, which
 * ExpectUser compares field by field.
 */
#include "social/services/SocialUser.h"

#include <gtest/gtest.h>

#include "engine/text/StringUtilities.h"
#include "social/json/JsonReply.h"

namespace {

struct UserCase {
  const char* Label;
  const char* Json;
  bool Parsed;
  const char* Id;
  const char* FirstName;
  const char* LastName;
  bool Installed;
  const char* PictureAddress;
  const char* BirthDate;
  int Sex;
};

void ExpectUser(const UserCase& c, bool parsed, const SocialUser& user) {
  EXPECT_EQ(parsed, c.Parsed) << c.Label;
  EXPECT_EQ(user.Id, c.Id) << c.Label;
  EXPECT_EQ(WideToUtf8(user.FirstName), c.FirstName) << c.Label;
  EXPECT_EQ(WideToUtf8(user.LastName), c.LastName) << c.Label;
  EXPECT_EQ(user.Installed, c.Installed) << c.Label;
  EXPECT_EQ(user.PictureAddress, c.PictureAddress) << c.Label;
  EXPECT_EQ(user.BirthDate, c.BirthDate) << c.Label;
  EXPECT_EQ(user.Sex, c.Sex) << c.Label;
}

TEST(SocialUser, FacebookUsersReadWhatIsThereAndNothingElse) {
  const UserCase cases[] = {
      {"a whole record", R"({"id": "1001", "first_name": "J\u00fcrgen", "last_name": "Kim", "installed": true})",
       true, "1001", "J\xC3\xBC" "rgen", "Kim", true, "", "", -1},
      {"installed is no boolean", R"({"id": "1002", "installed": 1})", true, "1002", "", "", false, "", "", -1},
      {"mistyped fields", R"({"id": 1003, "first_name": ["A"], "last_name": {}})", true, "", "", "", false, "", "",
       -1},
      {"not an object", R"([1, 2])", true, "", "", "", false, "", "", -1},
  };
  for (const UserCase& c : cases) {
    JsonReply reply(c.Json);
    SocialUser user;
    // Preset to true so that a missing or mistyped installed has to reset it; with the default of
    // false a parser that skipped the field would pass too.
    user.Installed = true;
    ParseFacebookUser(reply.Root(), user);
    ExpectUser(c, true, user);
  }
}

// The id must be a number and the key deactivated must be absent; even a null value refuses the
// profile. In a refused case the preset values survive, while in an accepted one mistyped extras
// replace them with defaults: id 11 ends with an empty picture address and sex -1.
TEST(SocialUser, VKontakteUsersNeedAnIdAndAnActiveProfile) {
  const UserCase cases[] = {
      {"only the id", R"({"id": 42})", true, "vk42", "", "", false, "", "", -1},
      {"a whole record",
       R"({"id": 7, "first_name": "\u0418\u0432\u0430\u043d", "last_name": "Petrov", "photo_200": "http://p/7.jpg",)"
       R"( "bdate": "3.11.1990", "sex": 2})",
       true, "vk7", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", "Petrov", false, "http://p/7.jpg", "3.11.1990", 2},
      {"deactivated", R"({"id": 8, "first_name": "Del", "deactivated": "deleted"})", false, "kept", "", "", false,
       "kept", "kept", 5},
      {"deactivated null", R"({"id": 9, "deactivated": null})", false, "kept", "", "", false, "kept", "kept", 5},
      {"an id that is a string", R"({"id": "10"})", false, "kept", "", "", false, "kept", "kept", 5},
      {"no id", R"({"first_name": "Nobody"})", false, "kept", "", "", false, "kept", "kept", 5},
      {"mistyped extras", R"({"id": 11, "photo_200": 5, "bdate": 1990, "sex": "m"})", true, "vk11", "", "", false,
       "", "", -1},
  };
  for (const UserCase& c : cases) {
    JsonReply reply(c.Json);
    SocialUser user;
    user.Id = user.PictureAddress = user.BirthDate = "kept";
    user.Sex = 5;
    // ExpectUser takes user by reference, so it sees the parsed fields in whichever order the
    // arguments are evaluated.
    ExpectUser(c, ParseVKontakteUser(reply.Root(), user), user);
  }
}

// The result is the smaller of count and the length of items: 5 with two items gives 2, 1 with two
// items gives 1. It is 0 when either is missing or mistyped, and -4 must not turn into a huge
// unsigned number.
TEST(SocialUser, AFriendsReplyHoldsNoMoreFriendsThanItsItems) {
  struct Case {
    const char* Label;
    const char* Json;
    unsigned Count;
  };
  const Case cases[] = {
      {"count and items agree", R"({"count": 2, "items": [{}, {}]})", 2},
      {"count beyond the items", R"({"count": 5, "items": [{}, {}]})", 2},
      {"count below the items", R"({"count": 1, "items": [{}, {}]})", 1},
      {"no items", R"({"count": 3})", 0},
      {"items not an array", R"({"count": 3, "items": {"0": {}}})", 0},
      {"no count", R"({"items": [{}]})", 0},
      {"a negative count", R"({"count": -4, "items": [{}]})", 0},
      {"a count that is a string", R"({"count": "2", "items": [{}, {}]})", 0},
  };
  for (const Case& c : cases) {
    JsonReply reply(c.Json);
    EXPECT_EQ(CountVKontakteFriends(reply.Root()), c.Count) << c.Label;
  }
}

// Only the years are subtracted, 2025 - 1990 = 35, without looking at day or month. -1 stands for
// unknown: the part after the second dot must be exactly four digits and not later than the given
// year.
TEST(SocialUser, AnAgeComesOnlyFromAFourDigitYear) {
  struct Case {
    const char* BirthDate;
    int Age;
  };
  const Case cases[] = {
      {"3.11.1990", 35}, {"31.12.2025", 0}, {"3.11", -1},    {"", -1},         {"1990", -1},
      {"3.11.90", -1},   {"3.11.19x0", -1}, {"3.11.19900", -1}, {"3.11.2031", -1}, {"12.3.", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(AgeFromBirthDate(c.BirthDate, 2025), c.Age) << c.BirthDate;
}

}  // namespace

namespace {

TEST(SocialUser, AVKontakteIdIsVkAndTheUserNumber) {
  EXPECT_EQ(VKontakteIdOf(42), "vk42");
  struct Case {
    const char* Id;
    const char* Number;
  };
  // An empty result means that the id lacks the vk prefix or has nothing after it. The prefix is
  // case-sensitive.
  const Case cases[] = {{"vk42", "42"}, {"vk", ""}, {"42", ""}, {"v", ""}, {"", ""}, {"VK42", ""}};
  for (const Case& c : cases) EXPECT_EQ(VKontakteUserNumber(c.Id), c.Number) << "\"" << c.Id << "\"";
}

}  // namespace
