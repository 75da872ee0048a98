/*
 * Checks the gate in front of actions that need the internet: IsNetworkAvailable asks the attached
 * network layer and, when there is none, answers no and shows a localized warning box. The box
 * recorder takes part just by existing in the test. The last test replaces the made-up texts with
 * the game's own.
 */
#include "social/services/NetworkCheck.h"

#include <gtest/gtest.h>

#include "engine/EngineServices.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/social/support/FakeServices.h"
#include "tests/social/support/RecordingWarningBox.h"

namespace {

TEST(NetworkCheck, TheNetworkIsNeverAvailableAndTheWarningSaysSo) {
  RecordingWarningBox boxes;
  LocalizationInstance.SetText("nonetwork_title", u"No connection");
  LocalizationInstance.SetText("nonetwork_message", u"Connect to the internet and try again.");
  EXPECT_FALSE(IsNetworkAvailable());
  // A second call shows the box again; nothing remembers that the user was already warned.
  EXPECT_FALSE(IsNetworkAvailable());
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"No connection: Connect to the internet and try again.",
                                                   "No connection: Connect to the internet and try again."}));
}

TEST(NetworkCheck, AnAttachedNetworkLayerThatReportsTheNetworkUsableLetsTheActionRun) {
  RecordingWarningBox boxes;
  NetworkLayerInstance = std::make_unique<AvailableNetwork>();
  EXPECT_TRUE(IsNetworkAvailable());
  EXPECT_TRUE(boxes.Boxes.empty());
}

}  // namespace

namespace {

TEST(NetworkCheck, TheGamesOwnTextsSayWhatIsWrong) {
  DataFolderPath = GLOWSTONETREK_RUN_DATA_DIR;
  TemporaryFolder user;
  UserFolderPath = user.Path();
  // Mount takes no arguments, so both folder paths have to be set before it, and the texts are
  // loaded after it.
  FileSystemInstance.Mount();
  LocalizationInstance.LoadFile("strings.txt");
  RecordingWarningBox boxes;
  IsNetworkAvailable();
  GameAdHostInstance.ShowNoVideoMessage(0);
  // These are the words in strings.txt, so rewording them there means changing them here.
  EXPECT_EQ(boxes.Boxes,
            (std::vector<std::string>{
                "No connection: GlowstoneTrek can't reach the internet, so this isn't available right now.",
                "No video: There is no video to watch right now. Please try again later."}));
}

}  // namespace
