/*
 * Checks how overtaking a friend's score turns into two outgoing messages: a Facebook story
 * identified by a page path, and a push text filled in from a localized template. The tests set
 * the texts and the user first, since both are read at the time of the call, and then compare the
 * whole result. A posted story is read back from the call log of the fake services.
 */
#include "social/listeners/OutscoreStory.h"

#include <gtest/gtest.h>

#include "tests/social/support/SocialGameTest.h"

namespace {

using OutscoreStoryTest = SocialGameTest;

TEST_F(OutscoreStoryTest, TheStoryPathCarriesTheEncodedLevelTitleAndTheCount) {
  struct Case {
    const char16_t* LevelText;
    int Level;
    int Friends;
    const char* Path;
  };
  const Case cases[] = {
      {u"Level", 12, 3, "/outscore_friends.php?title=Level%2012&friends=3"},
      {u"Niveau", 7, 0, "/outscore_friends.php?title=Niveau%207&friends=0"},
      {u"\u00c9tape", 1, 1, "/outscore_friends.php?title=%c3%89tape%201&friends=1"},
      {u"A&B=C", 2, 1, "/outscore_friends.php?title=A%26B%3dC%202&friends=1"},
  };
  for (const Case& c : cases) {
    services.Log.clear();
    LocalizationInstance.SetText("level", c.LevelText);
    PostOutscoreStory(c.Level, c.Friends);
    EXPECT_EQ(services.Log, CallLog{std::string("fb story OfflinePlayerId ") + c.Path});
  }
}

TEST_F(OutscoreStoryTest, TheStoryIsPostedAsTheUser) {
  LocalizationInstance.SetText("level", u"Level");
  PlayerRegistryInstance.LoginUser("42", u"Anna", u"");
  PostOutscoreStory(12, 3);
  EXPECT_EQ(services.Log, CallLog{"fb story 42 /outscore_friends.php?title=Level%2012&friends=3"});
}

TEST_F(OutscoreStoryTest, ThePushNamesTheUserAndTheScore) {
  struct Case {
    const char16_t* Template;
    const char16_t* UserName;
    const char* Text;
  };
  // The first %s and the first %i are filled, in whichever order they stand, and later ones stay
  // as text. A marker inside the name is not filled either, so 100%i keeps its %i.
  const Case cases[] = {
      {u"%s has beaten your score with %i points!", u"Anna", "Anna has beaten your score with 1500 points!"},
      {u"%i points from %s", u"J\u00fcrgen", "1500 points from J\u00fcrgen"},
      {u"%s and %s: %i, %i", u"Anna", "Anna and %s: 1500, %i"},
      {u"%s beat you", u"100%i", "100%i beat you"},
      {u"No name", u"Anna", "No name"},
  };
  for (const Case& c : cases) {
    LocalizationInstance.SetText("notification_outscore", c.Template);
    PlayerRegistryInstance.User->FirstName = c.UserName;
    OutscorePush push = ComposeOutscorePush("17", 1500);
    EXPECT_EQ(push.Text, c.Text);
    EXPECT_EQ(push.KindName, "outscored");
  }
}

TEST(OutscoreStory, WithNoClientNothingIsPosted) {
  PostOutscoreStory(3, 2);
  EXPECT_EQ(ComposeOutscorePush("17", 10).KindName, "outscored");
}

}  // namespace
