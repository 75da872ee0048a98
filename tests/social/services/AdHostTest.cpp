/*
 * Checks how the ad host picks among its providers, using fakes that write their calls to a shared
 * log. For a video, an interstitial or a passed value it uses the first provider in the list that
 * has what is needed, so list order is priority; updates go to all of them. A separate call shows
 * the localized box for a missing video.
 */
#include "social/services/AdHost.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/RecordingWarningBox.h"

namespace {

struct ProviderFlags {
  bool Video;
  bool Interstitial;
};

class AdHostTest : public testing::Test {
 protected:
  // Names the fakes a, b, c in list order, starting again at a on each call.
  void Attach(std::initializer_list<ProviderFlags> providers) {
    char name = 'a';
    for (const ProviderFlags& flags : providers) {
      host.Providers.push_back(std::make_unique<FakeAdProvider>(log, std::string(1, name++), flags.Video, flags.Interstitial));
    }
  }

  // Declared before host, so it outlives the providers that write to it.
  CallLog log;
  AdHost host;
};

TEST_F(AdHostTest, OnlyTheFirstReadyProviderShowsAnAd) {
  struct Case {
    const char* Label;
    std::initializer_list<ProviderFlags> Providers;
    CallLog Expected;
  };
  const Case cases[] = {
      {"the second has both", {{false, false}, {true, true}, {true, true}}, {"b video", "b interstitial"}},
      {"each kind its own first", {{true, false}, {false, true}}, {"a video", "b interstitial"}},
      {"none ready", {{false, false}, {false, false}}, {}},
      {"no provider", {}, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    host.Providers.clear();
    Attach(c.Providers);
    host.ShowRewardedVideo();
    host.ShowInterstitial();
    EXPECT_EQ(log, c.Expected) << c.Label;
  }
}

TEST_F(AdHostTest, AValueGoesToTheFirstProviderWithAVideo) {
  // a has only an interstitial and is passed over; c also has a video but comes after b.
  Attach({{false, true}, {true, false}, {true, false}});
  host.PassToVideoProvider(7);
  EXPECT_EQ(log, (CallLog{"b value 7"}));
}

TEST_F(AdHostTest, EveryProviderIsUpdatedInListOrder) {
  Attach({{false, false}, {true, true}});
  host.UpdateProviders(16.0f);
  EXPECT_EQ(log, (CallLog{"a update 16", "b update 16"}));
}

TEST_F(AdHostTest, NoVideoShowsItsWarningBox) {
  RecordingWarningBox boxes;
  LocalizationInstance.SetText("no_video_title", u"No video");
  LocalizationInstance.SetText("no_video_message", u"Try later");
  host.ShowNoVideoMessage(0);
  // Finishing a video adds no box, so the two calls together give one.
  host.OnRewardedVideoCompleted(1);
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"No video: Try later"}));
}

}  // namespace
