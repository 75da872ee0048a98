/*
 * Checks the addresses built for listing, adding and deleting requests, and their hand-over to the
 * attached client. Ids and names are percent-encoded with lower-case hex digits, so a slash,
 * ampersand or hash inside one cannot start a new path part or parameter.
 */
#include "social/requests/RequestServerUrls.h"

#include <gtest/gtest.h>

#include "social/SocialServices.h"
#include "social/requests/GameRequest.h"
#include "tests/social/support/FakeServices.h"

namespace {

TEST(RequestServerUrls, IdsAndNamesGoInEncodedOnTheServersAddress) {
  RequestServerHost = "requests.example";
  struct Case {
    std::string Url;
    const char* Expected;
  };
  // Deleting uses only the id of the request; its sender and data do not appear in the address.
  const Case cases[] = {
      {ComposeRequestListUrl("vk42"), "requests.example:456/request/all/vk42"},
      {ComposeRequestListUrl("a/../b c"), "requests.example:456/request/all/a%2f..%2fb%20c"},
      {ComposeAddRequestUrl("42", "17", "sendenergy"),
       "requests.example:456/request/add?from=42&to=17&data=sendenergy"},
      {ComposeAddRequestUrl("4&to=9", "17#", "a=b"),
       "requests.example:456/request/add?from=4%26to%3d9&to=17%23&data=a%3db"},
      {ComposeDeleteRequestUrl({"r1?x", "17", "", "sendenergy"}), "requests.example:456/request/delete/r1%3fx"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.Url, c.Expected);
}

TEST(RequestServerUrls, AUrlGoesToTheClientWhenOneIsAttached) {
  SendToRequestServer(ComposeRequestListUrl("42"));
  CallLog log;
  RequestServerClientInstance = std::make_unique<FakeRequestServerClient>(log);
  SendToRequestServer(ComposeRequestListUrl("42"));
  // The call made before the client existed left no trace. The address begins at the port because
  // no host is set here, so the host from the test above must not carry over.
  EXPECT_EQ(log, CallLog{"server :456/request/all/42"});
}

}  // namespace
